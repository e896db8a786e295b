/*
 * Feeds today's ad counters and the current configuration into the pure rules of sdk::rules. Both
 * are looked up at each call and nothing is remembered between calls, so a changed setting or a
 * new day's counters take effect at once.
 */
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/rules/AdLimits.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"

namespace {

// The run's configuration, or an empty one (every key at its default) before the store exists.
const ConfigData& config() {
  // Static, so the reference returned without a configuration stays valid.
  static const ConfigData empty;
  const ConfigData* current = sdk::config::currentConfig();
  return current ? *current : empty;
}

}  // namespace

bool CommFun::IsVideoLimit() {
  return sdk::rules::videoLimitReached(RingStorage::day().getInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 0),
                                       config().DailyVideoLimit());
}

bool CommFun::IsVideoClickLimit() {
  // Starts at 0 and 0, which clickLimitReached takes as no limit, so an absent or unreadable
  // setting refuses nothing.
  sdk::rules::ClickLimit limit;
  if (const std::optional<nlohmann::ordered_json> value = config().DailyVideoClickLimit()) {
    std::string why;
    if (const auto read = sdk::rules::readClickLimit(*value, &why)) {
      limit = *read;
    } else {
      LogErr("DailyVideoClickLimit " + why + ": no click limit");
    }
  }
  const int clicks = RingStorage::day().getInt(LOCALKEY::ZR_DAILY_CLICK_AD_CT, 0);
  const int shows = RingStorage::day().getInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 0);
  const bool reached = sdk::rules::clickLimitReached(limit, clicks, shows);
  // Used only for the log line. It leaves out the exemption for zero limits: with both limits and
  // all counts 0 the log says True while the method returns false.
  const bool raw = clicks >= limit.l2 || (clicks > limit.l1 && 2LL * shows < clicks);
  Log("L1:" + std::to_string(limit.l1) + ",L2:" + std::to_string(limit.l2) + ",cc:" + std::to_string(clicks) +
      ",cs:" + std::to_string(shows) + ",rst:" + (raw ? "True" : "False"));
  return reached;
}

std::string CommFun::GetEcpmLv(std::int32_t ecpm) {
  return sdk::rules::ecpmLevelText(ecpm, config().EcpmPro(), config().EcpmLvMap());
}

std::string CommFun::GetEcpmLv(std::string_view ecpm, bool withPrefix) {
  const std::optional<int> level = sdk::rules::ecpmLevel(Str2Int(ecpm), config().EcpmPro(), config().EcpmLvMap());
  // Level 2 gives "level2" or, without the prefix, "2". Unprefixed, "-1" can also mean that no
  // threshold was reached.
  if (!level) return "-1";
  return (withPrefix ? "level" : "") + std::to_string(*level);
}
