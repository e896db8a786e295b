/*
 * Makes and loads the Google interstitial when the configuration allows, passes show requests to
 * it and reports the ad's events. The adapter notifies this object, whose stored eCPM and level go
 * into each report.
 */
#include "ads/fronts/Interstitial.h"

#include "ads/AdConfig.h"
#include "ads/AdHooks.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"

namespace ads {

using sdk::ports::AD_TYPE;

Interstitial::Interstitial(services::gma::GoogleAdsService* google) {
  const bool open = adConfig().IsOpenInterstitialAds();
  CommFun::Log(std::string("Interstitial,newUser:") + (adHooks().isNewUser() ? "True" : "False") +
               ",IsOpenInterstitialAds:" + (open ? "True" : "False"));
  // Leaving here keeps the adapter null, which show() checks for.
  if (!open || !google) return;
  interstitial = std::make_unique<GGInterstitial>(*google, *this);
  interstitial->Load();
  submitAD(AD_TYPE::INTERSTITIAL, "rv_ad_load", _ecpm, _ecpmLv);
}

void Interstitial::show() {
  if (interstitial) interstitial->Show();
  submitAD(AD_TYPE::INTERSTITIAL, "rv_ad_show", _ecpm, _ecpmLv);
}

void Interstitial::OnAdLoaded(ADBase* target) {
  // Without a target the values of the previous load stay in use for this and later reports.
  if (target) {
    _ecpm = target->eCPM;
    _ecpmLv = target->eCPM_Lv;
  }
  submitAD(AD_TYPE::INTERSTITIAL, "rv_ad_loaded", _ecpm, _ecpmLv);
}

void Interstitial::OnAdClicked() {
  submitAD(AD_TYPE::INTERSTITIAL, "rv_ad_click", _ecpm, _ecpmLv);
}

}  // namespace ads
