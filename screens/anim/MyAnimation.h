#pragma once

#include <string_view>

#include "core/schedule/DelayDelegates.h"

namespace engine {
class SceneObject;
}
namespace motion {
class ClipComponent;
}

// Plays catalogue animation clips on scene objects: the clip is added to the object's clip player under its id
// and played by that id; the callback comes once the clip has had time to finish.
class MyAnimation {
 public:
  // Plays clip `id` on go and calls callBack after clip length / speed seconds of scaled time (speed 0 or
  // below counts as 1; the clip itself plays at its own rate), when go still exists. A missing object: nothing,
  // and no callback. An id no clip answers to: one log line, and the callback on the scheduler's next run.
  static void Play(engine::SceneObject* go, std::string_view id, float speed,
                   const DelayDelegates::VoidDelegate& callBack);

  // The object's clip player: the one remembered for it, else the one it carries, else a new one.
  static motion::ClipComponent& GetAnimation(engine::SceneObject& go);
};
