/*
 * Supplies rewarded adapters bound to the front that asks, returning null when the network is
 * absent.
 */
#include "ads/NetworkAdapters.h"

#include "ads/google/GGRewardVideo.h"
#include "ads/max/MaxRewardVideo.h"

namespace ads {

NetworkAdapters::NetworkAdapters(services::gma::GoogleAdsService* google, services::max::MaxService* max)
    : google_(google), max_(max) {}

NetworkAdapters::~NetworkAdapters() = default;

std::shared_ptr<ADBase> NetworkAdapters::createGoogle(const std::string& resId, IADListener& front) {
  if (!google_) return nullptr;
  return std::make_shared<GGRewardVideo>(resId, *google_, front);
}

std::shared_ptr<ADBase> NetworkAdapters::createMax(IADListener& front) {
  if (!max_) return nullptr;
  if (!maxRewarded_) maxRewarded_ = std::make_shared<MaxRewardVideo>(*max_);
  // Done on each request, as the kept adapter may still report to the front of an earlier request.
  maxRewarded_->setFront(front);
  return maxRewarded_;
}

}  // namespace ads
