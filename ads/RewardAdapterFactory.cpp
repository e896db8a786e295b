/*
 * Holds a process-wide default factory that can be swapped and is dropped at engine reset.
 */
#include "ads/RewardAdapterFactory.h"

#include "platform/engine/Reset.h"

namespace ads {
namespace {

std::shared_ptr<RewardAdapterFactory>& stored() {
  static std::shared_ptr<RewardAdapterFactory> factory;
  return factory;
}

const engine::ResetHook resetFactory{"ads.RewardAdapterFactory", engine::ResetLayer::Sdk, [] { stored().reset(); }};

}  // namespace

std::shared_ptr<RewardAdapterFactory> defaultRewardAdapterFactory() {
  // Storing null has the same effect as a reset: the next request makes a NoRewardAdapters and
  // keeps it.
  if (!stored()) stored() = std::make_shared<NoRewardAdapters>();
  return stored();
}

void setDefaultRewardAdapterFactory(std::shared_ptr<RewardAdapterFactory> factory) {
  stored() = std::move(factory);
}

}  // namespace ads
