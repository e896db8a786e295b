#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The fields every event report carries: a snapshot of the player taken when the event is sent. Plain data and
// pure functions; Report gathers the snapshot from the live modules.
using ReportParams = std::vector<std::pair<std::string, std::string>>;

struct ReportSnapshot {
  std::string userId;
  std::optional<std::int32_t> groupId;  // none before the configuration exists
  std::int64_t balanceFen = 0;
  double apprenticeBalance = 0;  // yuan
  std::int64_t diamond = 0;
  std::int64_t registerDays = 0;
  int maxLevel = 0;
  int dailyReq = 0, dailyFill = 0, dailyShow = 0, dailyReward = 0, dailyClose = 0, dailyClick = 0;
  int req = 0, fill = 0, show = 0, reward = 0, close = 0, click = 0;
  std::string ecpm = "-1";
  std::string ecpmLv = "-1";
};

// The twenty keys, in the order they are added.
const std::vector<std::string>& reportSnapshotKeys();

// The twenty (key, text) pairs of the snapshot, in that order ("GroupId" is "" when none).
ReportParams reportSnapshotFields(const ReportSnapshot& snapshot);

// The caller's fields followed by the twenty; none (with the key in why) when a caller's key is one of them
// or appears twice.
std::optional<ReportParams> enrichReport(const ReportParams& callerFields, const ReportSnapshot& snapshot,
                                         std::string* why);

// What the first analytics service gets: with no caller key, the twenty; otherwise the caller's first key and
// the twenty. callerKeys is the number of caller fields at the front of enriched.
ReportParams firstServiceParams(const ReportParams& enriched, std::size_t callerKeys);
