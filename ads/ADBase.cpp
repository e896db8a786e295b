/*
 * Turns a filling network's name into an origin code kept on the adapter; a missing name logs as
 * empty text.
 */
#include "ads/ADBase.h"

#include "ads/rules/OriginType.h"
#include "sdk/CommFun.h"

namespace ads {

std::string ADBase::parseOriginType(const std::optional<std::string>& adNetWorkName) {
  OriginType = originCodeOf(adNetWorkName);
  CommFun::Log("parseOriginType: " + adNetWorkName.value_or("") + " -> " + OriginType);
  return OriginType;
}

}  // namespace ads
