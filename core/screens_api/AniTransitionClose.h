#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

// The closing transition of a pop-up panel. The screens provide it: they derive their transition from this
// class and install a factory that adds it to an object. Core code only adds one and starts it.
class AniTransitionClose : public engine::Component {
 public:
  // Shrinks the panel from currentValue to targetValue (factors of its scale) over duration seconds of
  // unscaled time while it fades out, then destroys the panel's object.
  virtual void Close(float currentValue, float targetValue, float duration) = 0;

  using Factory = std::function<AniTransitionClose&(engine::SceneObject&)>;
  // An empty factory uninstalls.
  static void SetFactory(Factory factory);
  // Adds a new transition to the object; nullptr, with an error log line, when none is installed.
  static AniTransitionClose* AddTo(engine::SceneObject& object);
};
