/*
 * Makes and loads the app-open ad once, at construction, if the gates allow it, then reports its
 * load and click events with the stored eCPM and level.
 */
#include "ads/fronts/Splash.h"

#include "ads/AdConfig.h"
#include "ads/AdHooks.h"
#include "sdk/config/ConfigData.h"

namespace ads {

using sdk::ports::AD_TYPE;

Splash::Splash(services::gma::GoogleAdsService* google) {
  if (adHooks().isNewUser() || !adConfig().IsOpenSplashAds() || !google) return;
  // Stored before Load(), so a notice arriving during that call finds the adapter set and passes
  // the check in OnAdLoaded.
  splash = std::make_unique<GGSplash>(*google, *this);
  splash->Load();
  submitAD(AD_TYPE::SPLASH, "rv_ad_load", _ecpm, _ecpmLv);
}

void Splash::OnAdLoaded(ADBase* target) {
  if (!splash) return;
  if (target) {
    _ecpm = target->eCPM;
    _ecpmLv = target->eCPM_Lv;
  }
  submitAD(AD_TYPE::SPLASH, "rv_ad_loaded", _ecpm, _ecpmLv);
}

void Splash::OnAdClicked() {
  submitAD(AD_TYPE::SPLASH, "rv_ad_click", _ecpm, _ecpmLv);
}

}  // namespace ads
