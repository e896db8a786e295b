#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/RewardAdapterFactory.h"
#include "ads/RewardVideo.h"
#include "ads/fronts/Banner.h"
#include "ads/fronts/Interstitial.h"
#include "ads/fronts/NativeAd.h"
#include "ads/fronts/Splash.h"
#include "sdk/ports/AdPorts.h"

namespace services::gma {
class GoogleAdsService;
}
namespace services::max {
class MaxService;
}

// The ad manager: starts the ad network the configuration chooses ("ADType": 2 Google Mobile Ads, anything else
// AppLovin MAX), makes the app-open, banner and native fronts at the first preLoadAds that passes its gate and
// the rewarded pool and the interstitial front "PreLoadVideoDelayTime" seconds later, and is the single entry
// of every rewarded video (ShowRewardVideo). No front is ever replaced. Main thread only.
namespace ads {

// The ad services behind the adapters; either may be null (that service is then not started).
struct AdNetworks {
  services::gma::GoogleAdsService* google = nullptr;
  services::max::MaxService* max = nullptr;
};

class Ad final : public sdk::ports::Ad {
 public:
  Ad(AdNetworks networks, std::shared_ptr<RewardAdapterFactory> factory);
  ~Ad() override;

  // Once: with "IsOpenAds" on and the player verified, starts the chosen service, reports "pb_setup_ads".
  void init() override;
  // With "IsOpenAds" on and the player verified: the app-open, banner and native fronts now (each once), the
  // rewarded pool and the interstitial front after "PreLoadVideoDelayTime" seconds.
  void preLoadAds() override;
  // Stores the placement's name under "RWAD_LP", sends its report, then hands over to the pool, or (ads off,
  // no pool yet, or the skip mode without isNotSkipVideoAds) grants the reward 1 second later: "SHOW_AD_CT" and
  // today's "DAILY_SHOW_REWARDAD_COUNT" + 1, "UPDATE_DAILY_ADCT", cb(true). One grant per call.
  void ShowRewardVideo(const std::optional<std::string>& id, sdk::ports::AD_FROM from, std::function<void(bool)> cb,
                       bool isNotSkipVideoAds) override;
  bool IsRewardVideoReady() const override;
  void ShowInterstitial() override;
  sdk::ports::ADType Type() const override;
  void OpenAdInspector() override;

  sdk::ports::RewardVideo* rewardVideo() override { return RewardVideo.get(); }
  sdk::ports::Interstitial* interstitial() override { return Interstitial.get(); }
  sdk::ports::Banner* banner() override { return Banner.get(); }
  sdk::ports::NativeAd* nativeAd() override { return NativeAd.get(); }

  // The fronts themselves (none until made).
  ads::RewardVideo* pool() { return RewardVideo.get(); }
  ads::Interstitial* interstitialFront() { return Interstitial.get(); }
  ads::Banner* bannerFront() { return Banner.get(); }
  ads::Splash* splashFront() { return Splash.get(); }
  ads::NativeAd* nativeFront() { return NativeAd.get(); }
  bool isInit() const { return _isInit; }

 private:
  void InitializeGoogleMobileAdsSDK();
  void createDelayedFronts();

  AdNetworks networks_;
  std::shared_ptr<RewardAdapterFactory> factory_;
  std::unique_ptr<ads::RewardVideo> RewardVideo;
  std::unique_ptr<ads::Splash> Splash;
  std::unique_ptr<ads::Banner> Banner;
  std::unique_ptr<ads::NativeAd> NativeAd;
  std::unique_ptr<ads::Interstitial> Interstitial;
  bool _isInit = false;
  std::shared_ptr<Ad*> life_;
};

// Makes the program's ad manager over the simulated networks (the scenario of the settings file's "adScenario"
// section, else the shipped assets/config/ad-scenario.json) with their adapters (NetworkAdapters), installs it
// as the SDK's ad port and registers the ad components' template types. Each frame the networks run and the
// Google network hears of the app going to the background or the foreground (engine::applicationPaused).
// Full-screen ads play on the windowed game's modal panel when `windowed`, else they end at once as their
// script says. engine::reset() drops it. settingsFile may be empty.
void install(const std::string& settingsFile = {}, bool windowed = false);
// The installed manager, or nullptr.
Ad* installedAd();

}  // namespace ads
