/*
 * Turns the JSON of a level file into a record of plain strings and gives access to those strings
 * by name. parseLevelFile walks the "LevelDB" object and asks member() for the slot of each name;
 * member() relies on fieldOf, which searches the kMembers table of names and member pointers. That
 * table is the only link between a JSON name and a member, so a member added to the class stays
 * empty after parsing until it has an entry there too. Values are stored without checking what
 * they mean, and ConditionTarget joins some of them on request.
 */
#include "board/data/LevelDB.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace {

using Field = std::string LevelDB::*;

// Every member in declaration order.
constexpr std::pair<std::string_view, Field> kMembers[] = {
    {"ID", &LevelDB::ID},
    {"Movement", &LevelDB::Movement},
    {"CaptainSearch", &LevelDB::CaptainSearch},
    {"ChangeFood", &LevelDB::ChangeFood},
    {"CaptainLock", &LevelDB::CaptainLock},
    {"Cats", &LevelDB::Cats},
    {"Star1Time", &LevelDB::Star1Time},
    {"Star2Time", &LevelDB::Star2Time},
    {"Star3Time", &LevelDB::Star3Time},
    {"Star1AwardID", &LevelDB::Star1AwardID},
    {"Star1AwardNum", &LevelDB::Star1AwardNum},
    {"Star2AwardID", &LevelDB::Star2AwardID},
    {"Star2AwardNum", &LevelDB::Star2AwardNum},
    {"Star3AwardID", &LevelDB::Star3AwardID},
    {"Star3AwardNum", &LevelDB::Star3AwardNum},
    {"ConditionType", &LevelDB::ConditionType},
    {"ConditionTargetFoodID0", &LevelDB::ConditionTargetFoodID0},
    {"ConditionComplete0", &LevelDB::ConditionComplete0},
    {"ConditionTargetFoodID1", &LevelDB::ConditionTargetFoodID1},
    {"ConditionComplete1", &LevelDB::ConditionComplete1},
    {"ConditionTargetFoodID2", &LevelDB::ConditionTargetFoodID2},
    {"ConditionComplete2", &LevelDB::ConditionComplete2},
    {"MapValue", &LevelDB::MapValue},
    {"FoodMaxCount", &LevelDB::FoodMaxCount},
    {"Value1", &LevelDB::Value1},
    {"Value2", &LevelDB::Value2},
    {"IceMaxCount", &LevelDB::IceMaxCount},
    {"StoneMaxCount", &LevelDB::StoneMaxCount},
    {"JieMi", &LevelDB::JieMi},
    {"MapHeight", &LevelDB::MapHeight},
    {"guideIndex", &LevelDB::guideIndex},
    {"guideCsbName", &LevelDB::guideCsbName},
    {"itemImage", &LevelDB::itemImage},
    {"SkillItemNum", &LevelDB::SkillItemNum},
    {"zh_GoalText", &LevelDB::zh_GoalText},
    {"en_GoalText", &LevelDB::en_GoalText},
    {"cat_pos", &LevelDB::cat_pos},
    {"AppendMapValue", &LevelDB::AppendMapValue},
    {"Value3", &LevelDB::Value3},
    {"Value4", &LevelDB::Value4},
    {"Value5", &LevelDB::Value5},
    {"Value6", &LevelDB::Value6},
    {"choice1_moves", &LevelDB::choice1_moves},
    {"choice1_target", &LevelDB::choice1_target},
    {"choice1_Morethan", &LevelDB::choice1_Morethan},
    {"choice1_useDropId", &LevelDB::choice1_useDropId},
    {"choice2_moves", &LevelDB::choice2_moves},
    {"choice2_target", &LevelDB::choice2_target},
    {"choice2_Morethan", &LevelDB::choice2_Morethan},
    {"choice2_useDropId", &LevelDB::choice2_useDropId},
    {"dropconfig1", &LevelDB::dropconfig1},
    {"dropconfig2", &LevelDB::dropconfig2},
    {"dropconfig3", &LevelDB::dropconfig3},
    {"dropconfig4", &LevelDB::dropconfig4},
    {"dropconfig5", &LevelDB::dropconfig5},
    {"showMaxCountId", &LevelDB::showMaxCountId},
    {"showMaxCountNum", &LevelDB::showMaxCountNum},
};

// Names are compared exactly, so "id" does not find "ID". A null member pointer stands for an
// unknown name and must be tested before it is applied to an object.
Field fieldOf(std::string_view name) {
  for (const auto& [memberName, field] : kMembers)
    if (memberName == name) return field;
  return nullptr;
}

}  // namespace

const std::string* LevelDB::member(std::string_view name) const {
  Field field = fieldOf(name);
  return field ? &(this->*field) : nullptr;
}

// The pointer leads into this object: writing through it changes the member itself, and it must
// not outlive the record.
std::string* LevelDB::member(std::string_view name) {
  Field field = fieldOf(name);
  return field ? &(this->*field) : nullptr;
}

std::string LevelDB::ConditionTarget() const {
  const std::pair<const std::string*, const std::string*> goals[] = {
      {&ConditionTargetFoodID0, &ConditionComplete0},
      {&ConditionTargetFoodID1, &ConditionComplete1},
      {&ConditionTargetFoodID2, &ConditionComplete2},
  };
  std::string text;
  // Keys "3", "-1", "7" with counts "10", "0", "4" give "3,10_7,4". The separator depends on the
  // slot number, not on whether text already holds a goal.
  for (int i = 0; i < 3; ++i) {
    const std::string& key = *goals[i].first;
    if (key.empty() || key == "-1") continue;
    if (i > 0) text += '_';
    text += key + "," + *goals[i].second;
  }
  return text;
}

LevelParseResult parseLevelFile(std::string_view jsonText) {
  // With exceptions off, malformed text comes back as a discarded value, which is ruled out before
  // the root is searched.
  nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return {std::nullopt, "not JSON"};
  if (!root.is_object()) return {std::nullopt, "the root is no object"};
  auto record = root.find("LevelDB");
  if (record == root.end() || !record->is_object()) return {std::nullopt, "no \"LevelDB\" object"};
  levelBean bean;
  for (const auto& [name, value] : record->items()) {
    std::string* target = bean.LevelDB.member(name);
    // The name is looked up before the type is checked, so an unknown member may hold an array or
    // object without failing the file.
    if (!target) continue;
    // A number is printed back by the JSON library: 12 becomes "12" and 1.50 becomes "1.5".
    if (value.is_string()) {
      *target = value.get<std::string>();
    } else if (value.is_number()) {
      *target = value.dump();
    } else if (!value.is_null()) {
      // Booleans, arrays and objects end here, and the members filled so far are dropped with the
      // bean.
      return {std::nullopt, "member \"" + name + "\" is no text"};
    }
  }
  return {std::move(bean), {}};
}
