#include "platform/motion/AnimatedComponent.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Frame.h"
#include "platform/engine/Time.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/MotionComponents.h"

namespace motion {

// The components the phase visits, by creation order. Most animated components sit idle most
// of the time (a clip that played once, a finished effect), so the phase walks only these
// instead of every live one. Entries hold plain pointers, which saves the slot table a visit
// per component: a component leaves the list in its destructor, and while it lives, "gone"
// reads as isDestroyed(), which within the phase is exactly when its handle no longer resolves.
struct AwakeAccess {
  struct Entry {
    std::uint64_t order;
    AnimatedComponent* component;  // null once it dropped out or went
  };

  // The clip players timing clips of one length that took the same steps since their start share one clock: a
  // frame steps the clock once instead of each player, and the clip ends on it for all of them together. A player
  // joins a clock after a step of the walk, so its time equals the clock's. It leaves the clock when the clip ends
  // on it, when its component is switched off or goes (ClipComponent::onDisable: it goes back to the walk, which
  // skips or drops it as ever), when anyone plays, stops, steps or replaces its clip (ClipPlayer::followClock),
  // and when its component is freed. A clock keeps the players that left it until it ends; those it skips.
  // The clocks only step in a frame whose walk calls nothing (every awake component times a clip of a length
  // only, and the scaled delta equals the real one, so no player's choice of delta matters); in any other frame
  // every player goes back to the walk first, with its time, so the walk steps each in its place, where a call
  // may look at it.
  struct Member {
    AnimatedComponent* component;  // a ClipComponent
    ClipPlayer* player;
  };
  struct Clock {
    double time = 0.0;
    double length = 0.0;  // of its players' clips
    std::vector<Member> members;
  };

  struct State {
    std::vector<Entry> entries;
    std::vector<std::unique_ptr<Clock>> clocks;  // the players' clocks hold their addresses
    std::vector<std::unique_ptr<Clock>> spareClocks;
    std::uint64_t nextOrder = 0;
    std::size_t cursor = 0;  // the entry being advanced while the phase runs
    bool advancing = false;
    bool holes = false;  // entries that dropped out or went, erased after the phase
    std::uint64_t edits = 0;  // wakes and departures, so that a step that made none needs no second look
  };

  static State& state() {
    static State& s = *new State;  // never destroyed: components may outlive static destruction order
    return s;
  }

  static void add(AnimatedComponent& c) {
    State& s = state();
    c.order_ = s.nextOrder++;
    c.awake_ = true;
    s.entries.push_back({c.order_, &c});
  }

  static void wake(AnimatedComponent& c) {
    if (c.awake_) return;
    c.awake_ = true;
    State& s = state();
    if (s.entries.empty() || s.entries.back().order < c.order_) {
      // After every entry, so after the cursor too.
      s.entries.push_back({c.order_, &c});
      ++s.edits;
      return;
    }
    const auto at = std::upper_bound(s.entries.begin(), s.entries.end(), c.order_,
                                     [](std::uint64_t order, const Entry& e) { return order < e.order; });
    const auto index = static_cast<std::size_t>(at - s.entries.begin());
    s.entries.insert(at, {c.order_, &c});
    ++s.edits;
    // Woken behind the cursor: the plain walk already passed it this frame, so it waits for
    // the next one; the cursor stays on the entry being advanced.
    if (s.advancing && index <= s.cursor) ++s.cursor;
  }

  static void forget(AnimatedComponent& c) {
    if (c.clockRecords_) leaveClocks(c);
    if (!c.awake_) return;
    State& s = state();
    ++s.edits;
    auto [from, to] = std::equal_range(s.entries.begin(), s.entries.end(), Entry{c.order_, nullptr},
                                       [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (auto it = from; it != to; ++it) {
      if (it->component != &c) continue;
      // While the phase runs the entries keep their places, so the cursor keeps its entry.
      if (s.advancing) {
        it->component = nullptr;
        s.holes = true;
      } else {
        s.entries.erase(it);
      }
      return;
    }
  }

  static ClipPlayer& playerOf(AnimatedComponent& c) { return static_cast<ClipComponent&>(c).player(); }

  // A freed component's place among the clocks' players.
  static void leaveClocks(AnimatedComponent& c) {
    c.clockRecords_ = 0;
    for (const std::unique_ptr<Clock>& clock : state().clocks)
      std::erase_if(clock->members, [&c](const Member& m) { return m.component == &c; });
  }

  // Whether a step of every awake component calls nothing: each times a clip of a length only (or plays none).
  static bool walkCallsNothing(const State& s) {
    for (const Entry& e : s.entries) {
      AnimatedComponent* c = e.component;
      if (!c) continue;
      if (c->kind_ != AnimatedComponent::Kind::Clip) return false;
      const ClipPlayer& player = playerOf(*c);
      if (player.isPlaying() && !player.onlyTimes()) return false;
    }
    return true;
  }

  // Ends the clock at the index: each player still following it stops (with stop, the player's own step's end)
  // or, with `stopping` false, goes back to the walk with the clock's time.
  static void endClock(State& s, std::size_t at, bool stopping) {
    Clock& clock = *s.clocks[at];
    for (const Member& m : clock.members) {
      --m.component->clockRecords_;
      if (!m.player->follows(&clock.time)) continue;
      if (stopping) {
        m.player->stop();
      } else {
        m.player->leaveClock();
      }
    }
    clock.members.clear();
    s.spareClocks.push_back(std::move(s.clocks[at]));
    s.clocks[at] = std::move(s.clocks.back());
    s.clocks.pop_back();
  }

  // One step of every clock by dt: a clip that ends there stops, as the players' own steps would stop it.
  static void stepClocks(State& s, double dt) {
    for (std::size_t k = 0; k < s.clocks.size();) {
      Clock& clock = *s.clocks[k];
      const double next = clock.time + dt;
      if (next >= clock.length) {
        endClock(s, k, true);
        continue;
      }
      clock.time = next;
      ++k;
    }
  }

  // Hands a player just stepped by the walk to the clock at its time and length (one made this frame or before).
  static void join(State& s, AnimatedComponent& c, ClipPlayer& player) {
    const double time = player.time();
    const double length = player.playingLength();
    Clock* clock = nullptr;
    for (auto it = s.clocks.rbegin(); it != s.clocks.rend(); ++it) {
      if ((*it)->time == time && (*it)->length == length) {
        clock = it->get();
        break;
      }
    }
    if (!clock) {
      if (s.spareClocks.empty()) {
        s.clocks.push_back(std::make_unique<Clock>());
      } else {
        s.clocks.push_back(std::move(s.spareClocks.back()));
        s.spareClocks.pop_back();
      }
      clock = s.clocks.back().get();
      clock->time = time;
      clock->length = length;
    }
    clock->members.push_back({&c, &player});
    player.followClock(&clock->time);
    ++c.clockRecords_;
  }

  static void drop(State& s, std::size_t at, AnimatedComponent* c) {
    if (c) c->awake_ = false;
    s.entries[at].component = nullptr;
    s.holes = true;
  }

  static void advance() {
    State& s = state();
    if (s.entries.empty() && s.clocks.empty()) return;  // a frame without animated work (the board between moves)
    const float scaled = engine::time::deltaTime();
    const float unscaled = engine::time::unscaledDeltaTime();
    const bool shared = scaled == unscaled && walkCallsNothing(s);
    if (shared) {
      stepClocks(s, scaled > 0.0f ? static_cast<double>(scaled) : 0.0);
    } else {
      while (!s.clocks.empty()) endClock(s, s.clocks.size() - 1, false);
    }
    // Components created from here on begin next frame.
    const std::uint64_t end = s.nextOrder;
    struct Done {
      State& s;
      ~Done() {
        s.advancing = false;
        if (s.holes) std::erase_if(s.entries, [](const Entry& e) { return !e.component; });
        s.holes = false;
      }
    } done{s};
    s.advancing = true;
    // The walk keeps its place, the entries and how many of them it visits in locals; s.cursor holds the place while
    // a step may wake others, and the entries are read back after any step that may have added some. Components
    // created meanwhile are added at the end, after every other (they begin next frame): the walk stops before them.
    std::vector<Entry>& entries = s.entries;
    Entry* list = entries.data();
    std::size_t size = entries.size();
    std::size_t count = size;
    for (std::size_t i = 0; i < count; ++i) {
      AnimatedComponent* c = list[i].component;
      if (!c) continue;
      if (c->isDestroyed()) {
        drop(s, i, c);
        continue;
      }
      if (!c->isActiveAndEnabled()) {
        if (!c->hasWork()) drop(s, i, c);
        continue;
      }
      const float dt = c->useUnscaledTime ? unscaled : scaled;
      // Most awake components are clip players timing a clip of a length only: that step calls nothing, so it
      // wakes, creates and destroys nothing, and needs neither the virtual call nor the second look after it.
      if (c->kind_ == AnimatedComponent::Kind::Clip) {
        ClipPlayer& player = static_cast<ClipComponent*>(c)->player();
        if (player.onlyTimes()) {
          player.advance(dt);
          if (!player.isPlaying()) {
            drop(s, i, c);
          } else if (shared) {
            drop(s, i, c);
            join(s, *c, player);
          }
          continue;
        }
      }
      s.cursor = i;
      // What hasWork() answers right after the step; a step that destroys its component drops it below.
      const std::uint64_t edits = s.edits;
      const bool work = c->animateThenHasWork(dt);
      list = entries.data();
      if (entries.size() != size) {
        size = entries.size();
        for (count = size; count > 0 && list[count - 1].order >= end;) --count;
      }
      // Wakes during the step may have moved the entries; the cursor follows its entry.
      if (s.edits != edits) {
        i = s.cursor;
        c = list[i].component;
        if (!c) continue;
      }
      if (c->isDestroyed() || !work) drop(s, i, c);
    }
  }
};

AnimatedComponent::AnimatedComponent() : AnimatedComponent(Kind::Other) {}

AnimatedComponent::AnimatedComponent(Kind kind) : kind_(kind) {
  ensureMotionFrameHook();
  AwakeAccess::add(*this);
}

AnimatedComponent::~AnimatedComponent() {
  AwakeAccess::forget(*this);
}

void AnimatedComponent::wakeUp() {
  AwakeAccess::wake(*this);
}

void ensureMotionFrameHook() {
  static const bool added = [] {
    engine::addFrameHook(engine::FramePhase::Animation, "motion", [] {
      // Taken at the first frame (engineTweens() adds this hook, so not while adding it).
      static TweenRunner& tweens = engineTweens();
      tweens.advance(engine::time::deltaTime(), engine::time::unscaledDeltaTime());
      AwakeAccess::advance();
    });
    return true;
  }();
  (void)added;
}

}  // namespace motion
