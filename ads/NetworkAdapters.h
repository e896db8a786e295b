#pragma once

#include <memory>
#include <string>

#include "ads/RewardAdapterFactory.h"

namespace services::gma {
class GoogleAdsService;
}
namespace services::max {
class MaxService;
}

namespace ads {

class MaxRewardVideo;

// The rewarded pool's adapters over the ad networks: a new GGRewardVideo per fill for Google Mobile Ads, and
// the one MaxRewardVideo of the AppLovin MAX network (made on first use, kept for the factory's life). Either
// network may be null: then no adapter of it is made.
class NetworkAdapters final : public RewardAdapterFactory {
 public:
  NetworkAdapters(services::gma::GoogleAdsService* google, services::max::MaxService* max);
  ~NetworkAdapters() override;

  std::shared_ptr<ADBase> createGoogle(const std::string& resId, IADListener& front) override;
  std::shared_ptr<ADBase> createMax(IADListener& front) override;

 private:
  services::gma::GoogleAdsService* google_;
  services::max::MaxService* max_;
  std::shared_ptr<MaxRewardVideo> maxRewarded_;
};

}  // namespace ads
