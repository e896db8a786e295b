#pragma once

#include <memory>
#include <string>

#include "ads/ADBase.h"
#include "ads/IADListener.h"
#include "platform/services/SimMax.h"

namespace ads {

// The AppLovin MAX rewarded adapter: one per network for the run (NetworkAdapters keeps it), driven by the
// rewarded pool, which forwards its loads and shows here. Every notice of the network, from whatever thread,
// is moved to the main thread through QuorbisSDK::ExecuteInUpdate (dropped while there is no facade), then
// reaches the pool: loaded (then cached), failures, shown, clicked, closed, rewarded; the revenue sets the
// eCPM. A load before the network is initialised is sent once the initialised notice came; a load while an
// ad is ready asks nothing. A show while no ad is ready is carried out at the next loaded notice.
class MaxRewardVideo final : public ADBase {
 public:
  explicit MaxRewardVideo(services::max::MaxService& service);
  ~MaxRewardVideo() override;
  MaxRewardVideo(const MaxRewardVideo&) = delete;
  MaxRewardVideo& operator=(const MaxRewardVideo&) = delete;

  // The front the notices go to (the pool that uses this adapter).
  void setFront(IADListener& front) { front_ = FrontRef(front); }

  void Load(const std::string& resId);
  void Load() override;
  void Show() override;
  // The network has a rewarded ad ready for ResId.
  bool IsAdValid() const;
  // The pool's readiness question of this adapter: IsAdValid (a MAX ad is loaded when the network has it ready).
  bool GetIsLoaded() const override { return IsAdValid(); }
  void ShowRewardedAd();

  bool isShowInLoaded() const { return _isShowInLoaded; }

 private:
  void attach();
  void onLoaded(const services::max::AdInfo& info);
  void onRevenue(const services::max::AdInfo& info);

  services::max::MaxService& service_;
  FrontRef front_;
  bool _isShowInLoaded = false;
  double beginLoadTime = 0;
  int listener_ = 0;
  int initListener_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// The AppLovin MAX interstitial adapter ("MaxInterstitialADId"): its notices go to the interstitial front
// through QuorbisSDK::ExecuteInUpdate; after a failure or a close its handlers are detached until the next
// Load(). Nothing makes one in this game.
class MaxInterstitial final : public ADBase {
 public:
  MaxInterstitial(services::max::MaxService& service, IADListener& front);
  ~MaxInterstitial() override;
  MaxInterstitial(const MaxInterstitial&) = delete;
  MaxInterstitial& operator=(const MaxInterstitial&) = delete;

  void Load() override;
  void Show() override;
  void Close();

  bool isClosed() const { return _isClosed; }
  bool isSetCallback() const { return _isSetCallback; }

 private:
  services::max::MaxService& service_;
  FrontRef front_;
  bool _isClosed = false;
  bool _isSetCallback = false;
  int listener_ = 0;
  int initListener_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ads
