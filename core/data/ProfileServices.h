#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

// What the profile and its tools ask of the screens: the audio controller and the effect pools.
// The screens install their implementations; without them sounds are not played and objects
// handed back to a pool are left as they are.
class ProfileAudio {
 public:
  virtual ~ProfileAudio() = default;
  // Plays the entry of the audio key table as music or as a sound.
  virtual void PlayAudioDic(std::string_view key, bool isMusic) = 0;
  // Re-apply the stored music / sound switch.
  virtual void SetBGM() = 0;
  virtual void SetSound() = 0;

  static ProfileAudio* installed();
  static void install(ProfileAudio* audio);
};

class ProfileEffectPools {
 public:
  virtual ~ProfileEffectPools() = default;
  // Deactivates the object and keeps it in the named pool.
  virtual void addGameObjPool(std::string_view poolName, engine::SceneObject& object) = 0;

  static ProfileEffectPools* installed();
  static void install(ProfileEffectPools* pools);
};
