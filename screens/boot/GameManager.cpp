/*
 * Gives static access to key sounds, booster-added events and a shared table of booster button
 * positions that the engine reset clears.
 */
#include "screens/boot/GameManager.h"

#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Reset.h"
#include "screens/audio/AudioControl.h"

namespace {
const engine::ResetHook resetPositions{"screens.SkillPosDict", engine::ResetLayer::Screens,
                                       [] { SkillPosDict().clear(); }};
}

std::unordered_map<int, engine::Vec3>& SkillPosDict() {
  static std::unordered_map<int, engine::Vec3> positions;
  return positions;
}

void GameManager::PlaySound(std::string_view key) {
  screens::AudioControl::PlayAudioDic(key, false);
}

void GameManager::AddProp(int type, int num) {
  // AddProp(2, 3) sends three events, each carrying 2; a num of zero or below sends none.
  for (int i = 0; i < num; ++i) DispathMethod::dispathEvent(GameEvents::refreshItemStateAdd, type);
}

engine::Vec3 GameManager::GetPropPos(int type) {
  const auto& positions = SkillPosDict();
  // Uses find rather than the index operator, so asking for an unknown type does not add an entry.
  const auto it = positions.find(type);
  return it == positions.end() ? engine::Vec3{} : it->second;
}
