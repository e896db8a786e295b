#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The daily rewarded-video limits and the eCPM level, as pure rules over plain numbers. CommFun's
// IsVideoLimit, IsVideoClickLimit and GetEcpmLv read today's counters and the configuration and call these.
namespace sdk::rules {

// The show limit: refused once today's shown videos exceed the limit (so limit + 1 videos play).
bool videoLimitReached(int shownToday, int dailyLimit);

struct ClickLimit {
  int l1 = 0;
  int l2 = 0;
};
// The click limit: never while l1 or l2 is 0; otherwise at l2 clicks, or past l1 clicks with fewer than
// half as many shows as clicks. No overflow for any counts.
bool clickLimitReached(const ClickLimit& limit, int clicksToday, int shownToday);
// "DailyVideoClickLimit": an array whose first two members are whole numbers (or texts of them). Anything else
// gives none and, when `why` is given, the reason.
std::optional<ClickLimit> readClickLimit(const nlohmann::ordered_json& value, std::string* why = nullptr);

// The eCPM level: the 1-based position of the first threshold t with ecpmPro / 100 x ecpm >= t (exact,
// in 64 bits), -1 when none is reached; none for an eCPM of -1 or no thresholds list. Each threshold is
// parsed as a whole number (0 when it does not parse).
std::optional<int> ecpmLevel(std::int32_t ecpm, std::int32_t ecpmPro,
                             const std::optional<std::vector<std::string>>& thresholds);
// "level" + the level, or "-1" when there is none.
std::string ecpmLevelText(std::int32_t ecpm, std::int32_t ecpmPro,
                          const std::optional<std::vector<std::string>>& thresholds);

}  // namespace sdk::rules
