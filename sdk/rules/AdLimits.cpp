/*
 * Decides the daily video limits and the eCPM level from the arguments alone, reading no storage
 * or configuration. The click limit takes two steps: readClickLimit turns the JSON setting into
 * two numbers, then clickLimitReached compares them with the counters. ecpmLevelText only formats
 * what ecpmLevel finds.
 */
#include "sdk/rules/AdLimits.h"

#include <charconv>
#include <climits>

#include "sdk/CommFun.h"

namespace sdk::rules {

bool videoLimitReached(int shownToday, int dailyLimit) {
  // With a limit of 5, five shown videos still allow another and six do not.
  return shownToday > dailyLimit;
}

bool clickLimitReached(const ClickLimit& limit, int clicksToday, int shownToday) {
  if (limit.l1 == 0 || limit.l2 == 0) return false;
  // Widened to 64 bits so that doubling the shows below cannot overflow. With l1 5, l2 20 and 8
  // clicks, 3 shows reach the limit (6 < 8) and 4 do not.
  const std::int64_t clicks = clicksToday;
  return clicks >= limit.l2 || (clicks > limit.l1 && 2 * static_cast<std::int64_t>(shownToday) < clicks);
}

namespace {

std::optional<int> wholeNumber(const nlohmann::ordered_json& member) {
  // Tested first because is_number_integer is also true for unsigned values, and a very large one
  // read as signed would change its value before the range check.
  if (member.is_number_unsigned()) {
    const auto value = member.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(INT32_MAX)) return {};
    return static_cast<int>(value);
  }
  if (member.is_number_integer()) {
    const auto value = member.get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return {};
    return static_cast<int>(value);
  }
  // A JSON number with a fraction part, even 5.0, is neither integer nor string and gives none.
  if (!member.is_string()) return {};
  std::string_view text = member.get_ref<const std::string&>();
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12a" is refused rather than read as 12.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

std::optional<ClickLimit> readClickLimit(const nlohmann::ordered_json& value, std::string* why) {
  const auto fail = [why](const char* reason) -> std::optional<ClickLimit> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (!value.is_array()) return fail("not an array");
  // Members after the second are ignored.
  if (value.size() < 2) return fail("fewer than two numbers");
  const std::optional<int> l1 = wholeNumber(value[0]);
  const std::optional<int> l2 = wholeNumber(value[1]);
  if (!l1 || !l2) return fail("a member is no whole number");
  return ClickLimit{*l1, *l2};
}

std::optional<int> ecpmLevel(std::int32_t ecpm, std::int32_t ecpmPro,
                             const std::optional<std::vector<std::string>>& thresholds) {
  if (ecpm == -1 || !thresholds) return std::nullopt;
  // The factor 100 is put on the threshold instead of dividing here, which keeps the comparison
  // exact. With ecpmPro 100, eCPM 35 and thresholds "50", "30", 3500 misses 5000 but reaches 3000:
  // level 2.
  const std::int64_t scaled = static_cast<std::int64_t>(ecpmPro) * ecpm;
  for (std::size_t i = 0; i < thresholds->size(); ++i) {
    const std::int64_t threshold = CommFun::Str2Int((*thresholds)[i]);
    // The first match wins, so the order of the list decides the level.
    if (scaled >= threshold * 100) return static_cast<int>(i + 1);
  }
  return -1;
}

std::string ecpmLevelText(std::int32_t ecpm, std::int32_t ecpmPro,
                          const std::optional<std::vector<std::string>>& thresholds) {
  const std::optional<int> level = ecpmLevel(ecpm, ecpmPro, thresholds);
  // Two different outcomes: "level-1" means no threshold was reached, "-1" that there was no eCPM
  // or no list to compare.
  return level ? "level" + std::to_string(*level) : "-1";
}

}  // namespace sdk::rules
