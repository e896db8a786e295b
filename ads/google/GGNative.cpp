/*
 * Keeps the unit id of a native slot in both its id fields and logs resumes.
 */
#include "ads/google/GGNative.h"

#include "sdk/CommFun.h"

namespace ads {

GGNative::GGNative(std::string adId) : AdIdStr(std::move(adId)) {
  ResId = AdIdStr;
  IsCanShow = false;
}

void GGNative::OnResume() {
  CommFun::Log("GGNative,OnResume:" + AdIdStr);
}

}  // namespace ads
