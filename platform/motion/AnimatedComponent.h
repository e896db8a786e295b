#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace motion {

// Base of the components that the engine's animation phase advances: skeletons, clips,
// particles and animators. Each frame, after the tweens, every live one that is enabled and
// active is advanced in creation order by the frame's scaled delta, or the real delta when
// useUnscaledTime is set.
//
// Only components with work are visited: a new component is visited on its first frame, and
// one left without work (hasWork() false after its step, or while it is skipped) drops out
// until wakeUp() is called. A component woken during the phase by an earlier one is advanced in
// the same frame; one woken by a later one, or created during the phase, begins next frame.
class AnimatedComponent : public engine::Component {
 public:
  AnimatedComponent();
  ~AnimatedComponent() override;
  AnimatedComponent(const AnimatedComponent&) = delete;
  AnimatedComponent& operator=(const AnimatedComponent&) = delete;

  bool useUnscaledTime = false;

  // Called by the animation phase only.
  virtual void animate(float dt) = 0;

  // Whether animate() would still change or report anything. A component that returns false
  // must call wakeUp() as soon as that changes. The default keeps the component always visited.
  virtual bool hasWork() const { return true; }

  // animate(dt), then hasWork(), in one call of the phase; a final type overrides it with both inlined.
  virtual bool animateThenHasWork(float dt) {
    animate(dt);
    return hasWork();
  }

 protected:
  // The final types whose step the phase knows and runs inline, without a virtual call.
  enum class Kind : std::uint8_t { Other, Clip };
  explicit AnimatedComponent(Kind kind);

  // Puts the component back among those the phase visits (idempotent).
  void wakeUp();

 private:
  friend struct AwakeAccess;

  std::uint64_t order_ = 0;  // creation order
  bool awake_ = false;
  std::uint32_t clockRecords_ = 0;  // how many of the phase's shared clocks hold it among their players
  Kind kind_ = Kind::Other;
};

// Adds the motion layer's hook to the animation phase of the frame (tweens, then animated
// components). Idempotent; called by everything that needs it.
void ensureMotionFrameHook();

}  // namespace motion
