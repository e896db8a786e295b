/*
 * Joins the panels' banner requests to the Google adapter and reports the banner's show, load and
 * click events. The adapter calls back into this object, which keeps the last loaded eCPM and
 * level for later reports.
 */
#include "ads/fronts/Banner.h"

#include "ads/AdConfig.h"
#include "ads/AdHooks.h"
#include "sdk/config/ConfigData.h"

namespace ads {

using sdk::ports::AD_TYPE;

Banner::Banner(services::gma::GoogleAdsService* google) {
  if (adConfig().IsOpenBannerAds() && google) banner = std::make_unique<GGBanner>(*google, *this);
}

void Banner::show() {
  if (banner) banner->Show();
  submitAD(AD_TYPE::BANNER, "rv_ad_show", _ecpm, _ecpmLv);
}

void Banner::hide() {
  if (banner) banner->Close();
}

void Banner::OnAdLoaded(ADBase* target) {
  // A null target keeps the earlier values, and the report still goes out.
  if (target) {
    _ecpm = target->eCPM;
    _ecpmLv = target->eCPM_Lv;
  }
  submitAD(AD_TYPE::BANNER, "rv_ad_loaded", _ecpm, _ecpmLv);
}

void Banner::OnAdClicked() {
  submitAD(AD_TYPE::BANNER, "rv_ad_click", _ecpm, _ecpmLv);
}

}  // namespace ads
