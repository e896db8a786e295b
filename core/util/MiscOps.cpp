/*
 * Keeps flags and named callbacks unique in lists the caller owns, compares numbers by a chosen
 * relation, and reports device state. The device queries ask utilityEnv anew on each call and turn
 * its answers into this module's own enums and scales.
 */
#include "core/util/MiscOps.h"

#include <algorithm>

#include "core/util/NumberParse.h"
#include "core/util/TextForm.h"
#include "core/util/UtilityEnv.h"

void MiscOps::SetListFlag(std::string_view flag, std::vector<std::string>& list) {
  if (!IsListFlag(flag, list)) list.emplace_back(flag);
}

bool MiscOps::IsListFlag(std::string_view flag, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), flag) != list.end();
}

// Tests and sets in one call: the first call for a flag gives false and stores it, later ones give
// true, which suits work to be done once.
bool MiscOps::IsSetListFlag(std::string_view flag, std::vector<std::string>& list) {
  if (IsListFlag(flag, list)) return true;
  list.emplace_back(flag);
  return false;
}

void MiscOps::AddAction(std::function<void()> callback, std::string_view name, std::vector<NamedAction>& list) {
  // A name already in the list keeps its first callback, and the new one is dropped; to replace
  // it, call RemoveAction first.
  if (std::any_of(list.begin(), list.end(), [&](const NamedAction& a) { return a.name == name; })) return;
  list.push_back({std::string(name), std::move(callback)});
}

void MiscOps::RemoveAction(std::string_view name, std::vector<NamedAction>& list) {
  std::erase_if(list, [&](const NamedAction& a) { return a.name == name; });
}

bool MiscOps::HehaviorTreeCompare(CompareType kind, float current, float target) {
  switch (kind) {
    case CompareType::Greater:
      return current > target;
    case CompareType::Less:
      return current < target;
    case CompareType::Equal:
      return current == target;
    case CompareType::GreaterEqual:
      return current >= target;
    case CompareType::LessEqual:
      return current <= target;
    case CompareType::NotEqual:
      return current != target;
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return false;
}

EnumNetWorkState MiscOps::GetNetWorkState() {
  switch (utilityEnv().reachability()) {
    case Reachability::NotReachable:
      return EnumNetWorkState::No;
    case Reachability::LocalNetwork:
      return EnumNetWorkState::Wif;
    case Reachability::CarrierData:
      return EnumNetWorkState::Mobile;
  }
  return EnumNetWorkState::None;
}

bool MiscOps::GetNetWorkIsOpen() {
  const auto state = GetNetWorkState();
  // Both None and No count as closed.
  return state == EnumNetWorkState::Wif || state == EnumNetWorkState::Mobile;
}

// The result is scaled by 100, so a level of 0.5 gives 50. A text that does not parse gives 0.
float MiscOps::GetBatteryLevel() {
  // The level goes through its text form and back, as the platform's value is read elsewhere.
  return parseFloat(toText(utilityEnv().batteryLevel())).value_or(0) * 100;
}

bool MiscOps::GetUserAuthorization(UserAuthorization kind) {
  return utilityEnv().userAuthorized(kind == UserAuthorization::WebCam);
}
