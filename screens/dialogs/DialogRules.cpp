/*
 * Turns goal strings, configuration lists and stored numbers into the values the dialogs show and
 * charge. Nothing here reads storage or the scene: callers pass everything in and store the
 * results themselves.
 */
#include "screens/dialogs/DialogRules.h"

#include <algorithm>

#include "sdk/CommFun.h"

namespace screens::dialogs {
namespace {

// Keeps empty parts, so "a,,b" gives three and an empty text gives one. The result is never empty.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type from = 0;
  while (true) {
    const auto at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

std::int64_t entry(const std::vector<int>& list, std::size_t index) {
  return index < list.size() ? list[index] : 0;
}

DiamondPrice priceFrom(const std::vector<int>& config, std::int64_t price) {
  // A list without its cap would drop the next price to 0: the price then stays where it is.
  return {price, entry(config, 1), config.size() > 2 ? entry(config, 2) : price, true};
}

}  // namespace

std::vector<GoalEntry> parseGoals(const std::string& conditionTarget) {
  std::vector<GoalEntry> goals;
  if (conditionTarget.empty()) return goals;
  for (const std::string& item : split(conditionTarget, '_')) {
    std::vector<std::string> parts = split(item, ',');
    // From "3,20_0,5_7.1,12" the goals "3" with 20 and "7.1" with 12 remain; the middle item is
    // dropped for its key "0".
    if (parts.size() != 2 || parts[0].empty() || parts[0] == "0") continue;
    goals.push_back({parts[0], CommFun::Str2Int(parts[1])});
  }
  return goals;
}

// "7.1" and "7" both give 7, so variants of an element share one id.
int goalIdOf(const std::string& key) {
  const auto dot = key.find('.');
  return CommFun::Str2Int(dot == std::string::npos ? key : key.substr(0, dot));
}

int remainingCount(const GoalEntry& goal, const std::vector<PanelGame::GoalItem>& hudGoals) {
  const int id = goalIdOf(goal.key);
  int count = goal.count;
  // The loop does not stop at a match, which is why the last entry with the id decides.
  for (const PanelGame::GoalItem& item : hudGoals)
    if (item.goalId == id) count = item.tempGoalNum;
  return count;
}

float popScale(std::size_t entries) {
  if (entries == 1) return 0.2f;
  if (entries == 2) return 0.1f;
  return 0;
}

std::string priceLabel(std::int64_t price) {
  // Integer division: 250 shows as "x2", and a price below 100 shows as "x0".
  return "x" + std::to_string(price / 100);
}

DiamondPrice revivePrice(const std::optional<std::vector<int>>& config, std::int64_t stored) {
  if (!config) return {};
  // A stored 0 counts as a real price; only a negative value selects the start price.
  return priceFrom(*config, stored < 0 ? entry(*config, 0) : stored);
}

DiamondPrice boosterPrice(const std::optional<std::vector<int>>& config, std::int64_t stored) {
  if (!config) return {};
  return priceFrom(*config, stored);
}

// With the list [500, 200, 1000] the price goes 500, 700, 900, 1000 and then stays. A stored price
// already above the cap comes down to it.
std::int64_t raisedPrice(const DiamondPrice& price) {
  return std::min(price.price + price.increase, price.cap);
}

std::int64_t winPayment(int shown, bool doubled) {
  // Widened before the multiplication, so a large reward does not overflow int. A shown 30 pays
  // 3000, or 6000 doubled.
  return static_cast<std::int64_t>(shown) * (doubled ? 200 : 100);
}

}  // namespace screens::dialogs
