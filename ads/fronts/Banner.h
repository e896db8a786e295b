#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/fronts/FrontListener.h"
#include "ads/google/GGBanner.h"
#include "sdk/ports/AdPorts.h"

namespace ads {

// The banner front. With "IsOpenBannerAds" on at its construction (read alone, whatever "IsOpenAds" says) it
// makes the Google banner adapter, which loads nothing until show(). show() creates and loads the banner and
// reports "rv_ad_show"; hide(), called by the panels on every hide, destroys it.
class Banner final : public sdk::ports::Banner, public FrontListener {
 public:
  explicit Banner(services::gma::GoogleAdsService* google);

  void show() override;
  void hide() override;

  void OnAdLoaded(ADBase* target) override;
  void OnAdClicked() override;

  GGBanner* adapter() const { return banner.get(); }

 private:
  std::unique_ptr<GGBanner> banner;
  std::int32_t _ecpm = 0;
  std::string _ecpmLv;
};

}  // namespace ads
