#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/ports/PanelGame.h"

// The level-flow dialogs' rules as pure functions over plain data; the dialogs call them.
namespace screens::dialogs {

// One goal of a level record's goal list ("key,count" items joined by "_").
struct GoalEntry {
  std::string key;
  int count = 0;
};

// The goals of the list: items that do not split into exactly two parts, and keys that are empty or "0",
// are left out; a count that is not a number reads 0.
std::vector<GoalEntry> parseGoals(const std::string& conditionTarget);
// The element id of a goal key: the part before the first ".", else the whole key, as an integer (0 when it
// is not one).
int goalIdOf(const std::string& key);
// The count to show: the remaining count of the last HUD entry with the goal's id, else the record's count.
int remainingCount(const GoalEntry& goal, const std::vector<PanelGame::GoalItem>& hudGoals);

// The intro's extra pop of its goal entries by how many there are: 1 → 0.2, 2 → 0.1, else 0.
float popScale(std::size_t entries);

// A price in wallet units as the dialogs show it: "x" and the price / 100, the fraction dropped.
std::string priceLabel(std::int64_t price);

// A rising diamond price from its configuration list [start, increase, cap] and the stored current price.
struct DiamondPrice {
  std::int64_t price = 0;
  std::int64_t increase = 0;
  std::int64_t cap = 0;
  bool configured = false;  // false: no list; the price stays 0 and the label keeps its template text
};
// The revive's price: the stored price, or the start price when the stored one is negative (absent). Missing
// entries of the list read 0, except a missing cap, which keeps the price from changing.
DiamondPrice revivePrice(const std::optional<std::vector<int>>& config, std::int64_t stored);
// The booster's price: the stored price as it is.
DiamondPrice boosterPrice(const std::optional<std::vector<int>>& config, std::int64_t stored);
// The price stored after a purchase: min(price + increase, cap).
std::int64_t raisedPrice(const DiamondPrice& price);

// The win dialog's payment in wallet units for a reward shown as `shown`: 100 per unit, 200 doubled.
std::int64_t winPayment(int shown, bool doubled);

}  // namespace screens::dialogs
