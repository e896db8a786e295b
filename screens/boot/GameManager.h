#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/engine/Math.h"

// Three static services of the HUD.
class GameManager {
 public:
  // Plays the key as a sound, whatever the profile's switch says.
  static void PlaySound(std::string_view key);
  // Sends "refreshItemStateAdd" with the booster type num times: each button of that type adds one per event.
  static void AddProp(int type, int num);
  // The world position the booster button of that type recorded at its start; the zero vector before that.
  static engine::Vec3 GetPropPos(int type);
};

// Booster type to the world position of its button, written by the booster buttons when they start; cleared by
// engine::reset().
std::unordered_map<int, engine::Vec3>& SkillPosDict();
