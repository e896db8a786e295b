#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/ADBase.h"
#include "ads/IADListener.h"
#include "platform/services/SimGoogleAds.h"

namespace ads {

// One Google Mobile Ads rewarded ad for one unit, made by the rewarded pool per fill; it starts loading at
// construction. It tells the pool of its load (loaded, then cached), the show (shown, rewarded, closed), its
// failures (OnError with the network's code, or kCannotShowCode when the network says the ad cannot be shown),
// and learns its eCPM from the paid event. The network's notices arrive on the main thread through its
// dispatcher; the paid event is moved through QuorbisSDK::ExecuteInUpdate and dropped while there is no facade.
//
// A successful load marks the adapter loaded in both "FromLoaded" modes; a show asked before that is carried
// out at that moment. A load older than 60 s (monotonic clock) has timed out.
class GGRewardVideo final : public ADBase {
 public:
  static constexpr int kCannotShowCode = 4016;
  static constexpr double kLoadTimeoutSeconds = 60;

  GGRewardVideo(std::string resId, services::gma::GoogleAdsService& service, IADListener& front);
  ~GGRewardVideo() override;
  GGRewardVideo(const GGRewardVideo&) = delete;
  GGRewardVideo& operator=(const GGRewardVideo&) = delete;

  void Show() override;
  void Load() override;
  bool GetIsLoaded() const override;
  bool GetIsAdValid() const override;
  bool GetIsLoadTimeOut() const override;

  bool IsLoaded() const { return _isLoaded; }
  // Logs and stores the value; becoming loaded carries out a show that waited for the load.
  void setIsLoaded(bool value);
  bool isShowInLoaded() const { return _isShowInLoaded; }

 private:
  void onLoadAnswer(const std::shared_ptr<services::gma::FullScreenAd>& ad,
                    const std::optional<services::gma::AdError>& error);
  void onPaid(const services::gma::AdValue& value);
  void onError(int code, const std::string& message);
  void onClosed();
  // Wraps a handler of this adapter: it does nothing once the adapter is gone.
  template <class... Args, class F>
  auto guarded(F handler);

  services::gma::GoogleAdsService& service_;
  FrontRef front_;
  bool _isLoaded = false;
  double _loadTimeout = kLoadTimeoutSeconds;
  std::shared_ptr<services::gma::FullScreenAd> rewardVideoAd;
  bool _isShowInLoaded = false;
  double beginLoadTime = 0;
  int loadNumber_ = 0;  // answers of an earlier load are ignored
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ads
