#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ads {

class ADBase;

// "VideoCfg": load tasks, target amount, gap time, most adapters in the pool.
struct VideoCfg {
  std::int32_t loadTaskCount = 1;
  std::int32_t loadTargetAmount = 0;
  std::int32_t loadGapTime = 0;
  std::int32_t loadMaxCount = 1;
};
// "VideoRewardCfg": seconds from a close to the payment, and whether every close pays.
struct VideoRewardCfg {
  std::int32_t rewardDelayTime = 1;
  bool forcedReward = false;
};

// Comma-separated whole numbers, blanks around each allowed; none for an empty text, a piece that is no
// whole number or a value outside 0 .. 100000.
std::optional<std::vector<std::int32_t>> readCountList(std::string_view text);
// The readers: absent (empty) text gives the defaults; a missing position keeps its default; a malformed text
// keeps all of them and, when `why` is given, says so.
VideoCfg readVideoCfg(std::string_view text, std::string* why = nullptr);
VideoRewardCfg readVideoRewardCfg(std::string_view text, std::string* why = nullptr);

// The wait before the retry after the n-th failure in a row (n from 0): 3, 5, 7, ... 59 seconds, then 60.
int retryDelaySeconds(int failuresBefore);

// The busy window: a started video counts as playing for 4 seconds of monotonic time unless it ends sooner.
inline constexpr double kBusyWindowSeconds = 4.0;
// The resume reload: at least this many seconds since the app went to the background.
inline constexpr std::int64_t kResumeReloadSeconds = 300;

// The choice among a pool: drops (from the list) empty entries and dead adapters (not loaded and timed out,
// or loaded and no longer valid); among loaded ones the first with the strictly greatest eCPM wins (an eCPM of
// -1 still beats none); loading ones are skipped. `ecpmText` gets each loaded eCPM followed by ",".
ADBase* topEcpmVideo(std::vector<std::shared_ptr<ADBase>>& list, std::string* ecpmText = nullptr);
// Not loaded and timed out, or loaded and no longer valid.
bool isDeadAdapter(const ADBase& adapter);

}  // namespace ads
