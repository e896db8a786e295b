#pragma once

#include <optional>
#include <string>
#include <string_view>

// The level record of a level file: {"LevelDB": {...}} whose members are all texts.
// Members the game does not act on are carried as read.
class LevelDB {
 public:
  std::string ID, Movement, CaptainSearch, ChangeFood, CaptainLock, Cats;
  std::string Star1Time, Star2Time, Star3Time;
  std::string Star1AwardID, Star1AwardNum, Star2AwardID, Star2AwardNum, Star3AwardID, Star3AwardNum;
  std::string ConditionType;
  std::string ConditionTargetFoodID0, ConditionComplete0;
  std::string ConditionTargetFoodID1, ConditionComplete1;
  std::string ConditionTargetFoodID2, ConditionComplete2;
  std::string MapValue;
  std::string FoodMaxCount, Value1, Value2, IceMaxCount, StoneMaxCount, JieMi, MapHeight, guideIndex, guideCsbName,
      itemImage, SkillItemNum, zh_GoalText, en_GoalText, cat_pos, AppendMapValue, Value3, Value4, Value5, Value6,
      choice1_moves, choice1_target, choice1_Morethan, choice1_useDropId, choice2_moves, choice2_target,
      choice2_Morethan, choice2_useDropId;
  std::string dropconfig1, dropconfig2, dropconfig3, dropconfig4, dropconfig5;
  std::string showMaxCountId, showMaxCountNum;

  // The goals as one text "key,count" joined by "_"; goals whose key is empty or "-1" are left
  // out, and every item after the first goal slot is preceded by "_" (so a skipped first goal
  // gives a leading "_").
  std::string ConditionTarget() const;

  // Member of that name, or nothing (for generic readers and tools).
  const std::string* member(std::string_view name) const;
  std::string* member(std::string_view name);
};

class levelBean {
 public:
  ::LevelDB LevelDB;
};

struct LevelParseResult {
  std::optional<levelBean> level;
  std::string error;  // set when level is empty
};

// Maps a level file's JSON text onto a record. Texts, numbers and null are accepted for members
// (numbers keep their JSON text, null is empty); unknown members are ignored; anything else is an
// error, never an exception.
LevelParseResult parseLevelFile(std::string_view jsonText);

// One goal read from ConditionTarget.
struct LevelGoal {
  int id = 0;
  int count = 0;
};
