#pragma once

#include <memory>
#include <string>

#include "ads/ADBase.h"
#include "ads/IADListener.h"

namespace ads {

// Makes the rewarded pool's adapters: NetworkAdapters over the ad networks; tests hand in scripted doubles.
class RewardAdapterFactory {
 public:
  virtual ~RewardAdapterFactory() = default;
  // A new Google Mobile Ads rewarded adapter for the unit, reporting to `front`; it starts loading at once.
  // nullptr: no adapter can be made.
  virtual std::shared_ptr<ADBase> createGoogle(const std::string& resId, IADListener& front) = 0;
  // The AppLovin MAX rewarded adapter (one per pool), reporting to `front`; nullptr: none.
  virtual std::shared_ptr<ADBase> createMax(IADListener& front) = 0;
};

// Makes no adapter at all.
class NoRewardAdapters final : public RewardAdapterFactory {
 public:
  std::shared_ptr<ADBase> createGoogle(const std::string&, IADListener&) override { return nullptr; }
  std::shared_ptr<ADBase> createMax(IADListener&) override { return nullptr; }
};

}  // namespace ads
