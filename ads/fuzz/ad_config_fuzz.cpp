// The ad layer's configuration readers over any bytes: "VideoCfg" and "VideoRewardCfg" as texts, and
// "DailyVideoClickLimit" as JSON. None may crash; a read value must be in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ads/rules/PoolConfig.h"
#include "sdk/rules/AdLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ads::VideoCfg video = ads::readVideoCfg(text);
  const ads::VideoRewardCfg reward = ads::readVideoRewardCfg(text);
  if (video.loadMaxCount < 0 || video.loadTaskCount < 0 || reward.rewardDelayTime < 0) std::abort();
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!json.is_discarded()) {
    if (const auto limit = sdk::rules::readClickLimit(json)) {
      (void)sdk::rules::clickLimitReached(*limit, limit->l1, limit->l2);
    }
  }
  return 0;
}
