#include "platform/motion/AnimatedComponent.h"

#include <vector>

#include "platform/engine/Frame.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"
#include "platform/motion/EngineTweens.h"

namespace motion {
namespace {

std::vector<engine::Handle<AnimatedComponent>>& animated() {
  static std::vector<engine::Handle<AnimatedComponent>> list;
  return list;
}

void advanceAnimated() {
  auto& list = animated();
  const float scaled = engine::time::deltaTime();
  const float unscaled = engine::time::unscaledDeltaTime();
  // Components added while this runs begin next frame; gone ones are dropped afterwards.
  const std::size_t count = list.size();
  bool anyGone = false;
  for (std::size_t i = 0; i < count; ++i) {
    AnimatedComponent* c = list[i].get();
    if (!c) {
      anyGone = true;
      continue;
    }
    if (c->isActiveAndEnabled()) c->animate(c->useUnscaledTime ? unscaled : scaled);
  }
  if (anyGone) std::erase_if(list, [](const auto& h) { return !h.alive(); });
}

}  // namespace

AnimatedComponent::AnimatedComponent() {
  ensureMotionFrameHook();
  animated().push_back(engine::Handle<AnimatedComponent>(this));
}

void ensureMotionFrameHook() {
  static const bool added = [] {
    engine::addFrameHook(engine::FramePhase::Animation, "motion", [] {
      engineTweens().advance(engine::time::deltaTime(), engine::time::unscaledDeltaTime());
      advanceAnimated();
    });
    return true;
  }();
  (void)added;
}

}  // namespace motion
