#pragma once

#include <string>

#include "ads/ADBase.h"

namespace ads {

// The Google Mobile Ads native adapter of one native slot. It requests and shows nothing: native ads are asked
// for by the panels but never displayed.
class GGNative final : public ADBase {
 public:
  explicit GGNative(std::string adId);

  void Load() override {}
  void Show() override {}
  void CloseNativeExpressAd() {}
  void OnResume();

  bool IsCanShow = false;
  bool IsClosed = false;
  bool IsReady = false;
  bool IsShowing = false;
  std::string AdIdStr;
};

}  // namespace ads
