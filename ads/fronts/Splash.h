#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/fronts/FrontListener.h"
#include "ads/google/GGSplash.h"

namespace ads {

// The app-open front. On the first run on the device, or with "IsOpenSplashAds" (and "IsOpenAds") off, it
// makes nothing; otherwise it makes the Google app-open adapter, loads it and reports "rv_ad_load". The
// adapter follows the app's foreground and background by itself.
class Splash final : public FrontListener {
 public:
  explicit Splash(services::gma::GoogleAdsService* google);

  void OnAdLoaded(ADBase* target) override;
  void OnAdClicked() override;

  GGSplash* adapter() const { return splash.get(); }

 private:
  std::unique_ptr<GGSplash> splash;
  std::int32_t _ecpm = 0;
  std::string _ecpmLv;
};

}  // namespace ads
