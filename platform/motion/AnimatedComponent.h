#pragma once

#include "platform/engine/Component.h"

namespace motion {

// Base of the components that the engine's animation phase advances: skeletons, clips,
// particles and animators. Each frame, after the tweens, every live one that is enabled and
// active is advanced in creation order by the frame's scaled delta, or the real delta when
// useUnscaledTime is set.
class AnimatedComponent : public engine::Component {
 public:
  AnimatedComponent();

  bool useUnscaledTime = false;

  // Called by the animation phase only.
  virtual void animate(float dt) = 0;
};

// Adds the motion layer's hook to the animation phase of the frame (tweens, then animated
// components). Idempotent; called by everything that needs it.
void ensureMotionFrameHook();

}  // namespace motion
