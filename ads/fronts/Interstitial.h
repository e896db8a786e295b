#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/fronts/FrontListener.h"
#include "ads/google/GGInterstitial.h"
#include "sdk/ports/AdPorts.h"

namespace ads {

// The interstitial front. With "IsOpenInterstitialAds" (and "IsOpenAds") on at its construction it makes
// the Google interstitial, loads it and reports "rv_ad_load"; otherwise it has no adapter. show() shows the
// adapter's ad when it holds one and reports "rv_ad_show" in any case, with the eCPM and level of the last
// loaded ad (-1 and "-1" once one loaded; none before). Load and show errors change nothing here.
class Interstitial final : public sdk::ports::Interstitial, public FrontListener {
 public:
  explicit Interstitial(services::gma::GoogleAdsService* google);

  void show() override;

  void OnAdLoaded(ADBase* target) override;
  void OnAdClicked() override;

  GGInterstitial* adapter() const { return interstitial.get(); }

 private:
  std::unique_ptr<GGInterstitial> interstitial;
  std::int32_t _ecpm = 0;
  std::string _ecpmLv;
};

}  // namespace ads
