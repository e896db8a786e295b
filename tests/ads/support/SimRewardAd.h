#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ADBase.h"
#include "ads/IADListener.h"
#include "ads/RewardAdapterFactory.h"
#include "platform/services/SimGoogleAds.h"

namespace adstest {

// A rewarded adapter double over the simulated Google-like service: it loads through the service, reports
// the load (loaded, then cached) and the show's notices to its front when the service's notices arrive.
class SimRewardAd : public ads::ADBase {
 public:
  SimRewardAd(std::string resId, services::gma::GoogleAdsService& service, ads::IADListener& front);

  void Show() override;
  void Load() override;
  bool GetIsLoaded() const override { return static_cast<bool>(ad_); }

 private:
  services::gma::GoogleAdsService& service_;
  ads::IADListener& front_;
  std::shared_ptr<services::gma::FullScreenAd> ad_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class SimRewardAdapters : public ads::RewardAdapterFactory {
 public:
  explicit SimRewardAdapters(services::gma::GoogleAdsService& service) : service_(service) {}
  std::shared_ptr<ads::ADBase> createGoogle(const std::string& resId, ads::IADListener& front) override;
  std::shared_ptr<ads::ADBase> createMax(ads::IADListener&) override { return nullptr; }

 private:
  services::gma::GoogleAdsService& service_;
};

}  // namespace adstest
