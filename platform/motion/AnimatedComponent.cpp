#include "platform/motion/AnimatedComponent.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/Frame.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"
#include "platform/motion/EngineTweens.h"

namespace motion {

// The components the phase visits, by creation order. Most animated components sit idle most
// of the time (a clip that played once, a finished effect), so the phase walks only these
// instead of every live one.
struct AwakeAccess {
  struct Entry {
    std::uint64_t order;
    engine::Handle<AnimatedComponent> component;  // reset once it drops out
  };

  struct State {
    std::vector<Entry> entries;
    std::uint64_t nextOrder = 0;
    std::size_t cursor = 0;  // the entry being advanced while the phase runs
    bool advancing = false;
    bool holes = false;  // entries that dropped out or went, erased after the phase
  };

  static State& state() {
    static State s;
    return s;
  }

  static void add(AnimatedComponent& c) {
    State& s = state();
    c.order_ = s.nextOrder++;
    c.awake_ = true;
    s.entries.push_back({c.order_, engine::Handle<AnimatedComponent>(&c)});
  }

  static void wake(AnimatedComponent& c) {
    if (c.awake_) return;
    c.awake_ = true;
    State& s = state();
    const auto at = std::upper_bound(s.entries.begin(), s.entries.end(), c.order_,
                                     [](std::uint64_t order, const Entry& e) { return order < e.order; });
    const auto index = static_cast<std::size_t>(at - s.entries.begin());
    s.entries.insert(at, {c.order_, engine::Handle<AnimatedComponent>(&c)});
    // Woken behind the cursor: the plain walk already passed it this frame, so it waits for
    // the next one; the cursor stays on the entry being advanced.
    if (s.advancing && index <= s.cursor) ++s.cursor;
  }

  static void drop(State& s, AnimatedComponent* c) {
    if (c) c->awake_ = false;
    s.entries[s.cursor].component.reset();
    s.holes = true;
  }

  static void advance() {
    State& s = state();
    const float scaled = engine::time::deltaTime();
    const float unscaled = engine::time::unscaledDeltaTime();
    // Components created from here on begin next frame.
    const std::uint64_t end = s.nextOrder;
    struct Done {
      State& s;
      ~Done() {
        s.advancing = false;
        if (s.holes) std::erase_if(s.entries, [](const Entry& e) { return !e.component.alive(); });
        s.holes = false;
      }
    } done{s};
    s.advancing = true;
    for (s.cursor = 0; s.cursor < s.entries.size(); ++s.cursor) {
      if (s.entries[s.cursor].order >= end) break;
      AnimatedComponent* c = s.entries[s.cursor].component.get();
      if (!c) {
        drop(s, nullptr);
        continue;
      }
      if (c->isActiveAndEnabled()) {
        c->animate(c->useUnscaledTime ? unscaled : scaled);
        // Wakes during the step may have moved the entries; the cursor follows its entry.
        c = s.entries[s.cursor].component.get();
        if (!c) {
          drop(s, nullptr);
          continue;
        }
      }
      if (!c->hasWork()) drop(s, c);
    }
  }
};

AnimatedComponent::AnimatedComponent() {
  ensureMotionFrameHook();
  AwakeAccess::add(*this);
}

void AnimatedComponent::wakeUp() {
  AwakeAccess::wake(*this);
}

void ensureMotionFrameHook() {
  static const bool added = [] {
    engine::addFrameHook(engine::FramePhase::Animation, "motion", [] {
      engineTweens().advance(engine::time::deltaTime(), engine::time::unscaledDeltaTime());
      AwakeAccess::advance();
    });
    return true;
  }();
  (void)added;
}

}  // namespace motion
