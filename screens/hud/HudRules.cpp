/*
 * Holds the HUD's parsing, layout and counting rules without any state of its own. The private
 * helpers split, trim and strictly parse text, and the public functions build on them to turn
 * configuration, SDK and developer input into plain values. Bad input leads to a fallback value or
 * an empty result.
 */
#include "screens/hud/HudRules.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/util/CommonFunction.h"

namespace screens::hud {
namespace {

// Empty parts are kept, so "a__b" split at "_" gives three parts and an empty text gives one. The
// parts are views into the input, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(separator, at)) != std::string_view::npos; at = next + 1)
    parts.push_back(text.substr(at, next - at));
  parts.push_back(text.substr(at));
  return parts;
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> wholeNumber(std::string_view text) {
  text = trimmed(text);
  // std::from_chars accepts a minus sign but no plus sign, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must consume the whole text: "12a" and a number too large for int both give no value.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

ArchSlot archPosition(int i, int n) {
  // k counts from the nearer end, which makes the arch symmetric: five buttons get 0, 1, 2, 1, 0.
  const int k = i <= (n - 1) / 2 ? i : n - 1 - i;
  // With n = 5, x runs from -360 to 360 in steps of 180, and y is 25, 40, 55, 40, 25.
  return {180.0f * static_cast<float>(i) - 180.0f * static_cast<float>(n - 1) / 2.0f,
          55.0f - 15.0f * static_cast<float>(n - 1) / 2.0f + 15.0f * static_cast<float>(k)};
}

std::vector<GoalText> parseGoalList(std::string_view text) {
  std::vector<GoalText> goals;
  for (std::string_view goal : split(text, '_')) {
    const std::vector<std::string_view> parts = split(goal, ',');
    if (parts.size() != 2) continue;
    if (parts[0].empty() || parts[0] == "0") continue;
    goals.push_back({std::string(parts[0]), CommonFunction::ConvertInt(parts[1])});
  }
  return goals;
}

int goalElementId(std::string_view key) {
  // Without a dot, find returns npos and substr keeps the whole key; "205.3" gives 205.
  return CommonFunction::ConvertInt(key.substr(0, key.find('.')));
}

int boosterTypeOfReward(int objectId) {
  return objectId >= 10 && objectId <= 13 ? objectId - 9 : -1;
}

int rewardCount(double amount) {
  // std::nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives
  // 4.
  return static_cast<int>(std::nearbyint(amount));
}

std::string_view sdkSoundKey(int code) {
  static constexpr std::array<std::string_view, 10> keys = {"转盘弹出", "转盘旋转", "hb气泡弹出", "hb气泡点击",
                                                            "通用点击", "错误音",   "关闭按钮",   "开始按钮",
                                                            "确定按钮", "次数增加"};
  // The bounds keep the index below within the ten entries; both must change together with the
  // table.
  if (code < 100 || code > 109) return {};
  return keys[static_cast<std::size_t>(code - 100)];
}

int defaultPropCount(const std::optional<std::vector<std::string>>& propCfg, int type, std::string* problem) {
  if (type == 0 || !propCfg) return 0;
  const std::size_t index = static_cast<std::size_t>(type - 1);
  // A negative type wraps to a huge index, but the test on type rejects it before the list is
  // read.
  if (type < 1 || index >= propCfg->size()) {
    if (problem) *problem = "PropCfg has no element for booster " + std::to_string(type);
    return 0;
  }
  const std::optional<int> count = wholeNumber((*propCfg)[index]);
  if (!count) {
    if (problem)
      *problem =
          "PropCfg element for booster " + std::to_string(type) + " is not an integer: \"" + (*propCfg)[index] + "\"";
    return 0;
  }
  return *count;
}

std::optional<int> jumpLevel(std::string_view text) {
  return wholeNumber(text);
}

bool isBlank(std::string_view text) {
  return trimmed(text).empty();
}

int stepToward(int shown, int target) {
  if (shown < target) return shown + 1;
  if (shown > target) return shown - 1;
  return shown;
}

}  // namespace screens::hud
