/*
 * Parses the two comma-separated pool settings, spaces out the retries after failures and picks
 * the adapter with the best eCPM. Both readers go through readCountList, which takes a text whole
 * or not at all, so a malformed text never leaves a config half filled. topEcpmVideo removes what
 * isDeadAdapter rejects while it searches, so a call can shorten the caller's list.
 */
#include "ads/rules/PoolConfig.h"

#include <algorithm>
#include <charconv>

#include "ads/ADBase.h"

namespace ads {

namespace {

constexpr std::int32_t kLargestCount = 100000;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::vector<std::int32_t>> readCountList(std::string_view text) {
  if (trimmed(text).empty()) return std::nullopt;
  std::vector<std::int32_t> values;
  std::size_t start = 0;
  // The bound is inclusive so that a trailing comma gets one more pass: "1,2," ends with an empty
  // piece and is refused.
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece =
        trimmed(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" reads as 12 without an
    // error; only the end check refuses it. A number too large for 32 bits sets the error.
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    if (value < 0 || value > kLargestCount) return std::nullopt;
    values.push_back(value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return values;
}

VideoCfg readVideoCfg(std::string_view text, std::string* why) {
  VideoCfg cfg;
  if (trimmed(text).empty()) return cfg;
  const auto values = readCountList(text);
  if (!values) {
    if (why) *why = "VideoCfg \"" + std::string(text.substr(0, 64)) + "\" is no list of counts; defaults kept";
    return cfg;
  }
  std::int32_t* fields[] = {&cfg.loadTaskCount, &cfg.loadTargetAmount, &cfg.loadGapTime, &cfg.loadMaxCount};
  // "2,5" sets loadTaskCount to 2 and loadTargetAmount to 5 and leaves the other two at their
  // defaults. Values after the fourth are ignored, though they must still parse.
  for (std::size_t i = 0; i < values->size() && i < 4; ++i) *fields[i] = (*values)[i];
  return cfg;
}

VideoRewardCfg readVideoRewardCfg(std::string_view text, std::string* why) {
  VideoRewardCfg cfg;
  if (trimmed(text).empty()) return cfg;
  const auto values = readCountList(text);
  if (!values) {
    if (why) *why = "VideoRewardCfg \"" + std::string(text.substr(0, 64)) + "\" is no list of counts; defaults kept";
    return cfg;
  }
  if (!values->empty()) cfg.rewardDelayTime = (*values)[0];
  if (values->size() > 1) cfg.forcedReward = (*values)[1] == 1;
  return cfg;
}

int retryDelaySeconds(int failuresBefore) {
  if (failuresBefore < 0) failuresBefore = 0;
  // 28 gives 59 and 29 would give 61, so the cap holds from here on; returning early also keeps
  // the doubling below from overflowing on a huge count.
  if (failuresBefore >= 29) return 60;
  return std::min(2 * failuresBefore + 3, 60);
}

bool isDeadAdapter(const ADBase& adapter) {
  const bool loaded = adapter.GetIsLoaded();
  return (!loaded && adapter.GetIsLoadTimeOut()) || (loaded && !adapter.GetIsAdValid());
}

ADBase* topEcpmVideo(std::vector<std::shared_ptr<ADBase>>& list, std::string* ecpmText) {
  ADBase* top = nullptr;
  for (std::size_t i = 0; i < list.size();) {
    ADBase* adapter = list[i].get();
    if (!adapter || isDeadAdapter(*adapter)) {
      // The next entry moves into position i, so i must not advance here. An adapter already held
      // in top stays alive, because its own entry remains in the list.
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (adapter->GetIsLoaded()) {
      if (ecpmText) *ecpmText += std::to_string(adapter->eCPM) + ",";
      if (!top || adapter->eCPM > top->eCPM) top = adapter;
    }
    ++i;
  }
  return top;
}

}  // namespace ads
