#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

// What the profile and its tools ask of the screens besides the audio service (core/util/AudioControl.h):
// the effect pools. The screens install their implementation; without one, objects handed back to a pool are
// left as they are.
class ProfileEffectPools {
 public:
  virtual ~ProfileEffectPools() = default;
  // Deactivates the object and keeps it in the named pool.
  virtual void addGameObjPool(std::string_view poolName, engine::SceneObject& object) = 0;

  static ProfileEffectPools* installed();
  static void install(ProfileEffectPools* pools);
};
