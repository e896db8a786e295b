#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The HUD's rules as pure functions over plain values; the HUD, the goal items and the booster buttons call
// them.
namespace screens::hud {

// Local position of side button i (from 0) of n visible ones: an arch whose middle buttons stand highest.
struct ArchSlot {
  float x = 0;
  float y = 0;
};
ArchSlot archPosition(int i, int n);

// One goal of a level's goal list: its key ("101" or "205.3") and its count.
struct GoalText {
  std::string key;
  int count = 0;
};
// "101,20_205.3,10_0,0": goals separated by "_", key and count by ","; a goal that does not split into exactly
// two parts, and a key that is empty or "0", makes no entry.
std::vector<GoalText> parseGoalList(std::string_view text);
// The element id of a goal key: the part before the first "." (the whole key without one), as an integer.
int goalElementId(std::string_view key);

// Booster type granted by a reward's object id: 10 to 13 give types 1 to 4; any other id gives -1.
int boosterTypeOfReward(int objectId);
// The granted count of a reward: the nearest integer, halves to even.
int rewardCount(double amount);

// The audio key of an SDK sound code (100 to 109); the empty key for any other code.
std::string_view sdkSoundKey(int code);

// The default count of a booster type: element type - 1 of the configuration's PropCfg list as an integer.
// 0 for ITEM_NONE, without a list, or when the element is missing or not an integer; in the last two cases
// problem (when given) tells why.
int defaultPropCount(const std::optional<std::vector<std::string>>& propCfg, int type, std::string* problem);

// The level of a developer jump text: a decimal integer (an optional sign, digits, surrounding blanks
// allowed); none for anything else.
std::optional<int> jumpLevel(std::string_view text);
// True for text that is empty or only blanks.
bool isBlank(std::string_view text);

// One step of a counter shown d toward its target: d + 1 below it, d - 1 above, d at it.
int stepToward(int shown, int target);

}  // namespace screens::hud
