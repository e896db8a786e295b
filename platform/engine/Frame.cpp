/*
 * Drives the frame: stepFrame advances time and then runs hooks, component callbacks, routines,
 * destroys and scene loads in a fixed order. runFrame picks the delta from the clock mode and
 * calls stepFrame, and runLoop repeats runFrame until quit or a frame limit. All of them share one
 * FrameState, which holds the hook lists, the clock and the flags. Hook lists may change while
 * they are being run, so a phase works from a snapshot, and removed entries stay alive until it
 * ends.
 */
#include "platform/engine/Frame.h"

#include <array>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/EngineState.h"
#include "platform/engine/detail/NeverDestroyed.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct HookEntry {
  std::string key;
  FrameHook hook;
  bool removed = false;
};

// EndOfFrame must stay the last enumerator: its value 6 plus 1 gives the 7 hook lists.
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

struct FrameState {
  std::array<std::vector<std::shared_ptr<HookEntry>>, kPhaseCount> hooks;
  ClockMode mode = ClockMode::Headless;
  float headlessDelta = 1.0f / 60.0f;
  std::optional<SteadyClock::time_point> lastFrame;
  // Entries removed or replaced while a phase runs its hooks; kept until no phase runs, so that the phase's
  // list of the hooks it began with stays good.
  std::vector<std::shared_ptr<HookEntry>> retired;
  int runningPhases = 0;
  bool inFrame = false;
  bool quit = false;
  bool paused = false;
};

// Every phase of every frame asks for it.
constinit detail::NeverDestroyed<FrameState> frameState;
inline FrameState& state() {
  return frameState.get();
}

std::vector<std::shared_ptr<HookEntry>>& hooksOf(FramePhase phase) {
  return state().hooks[static_cast<std::size_t>(phase)];
}

// Runs a phase's hooks; the list is not empty.
[[gnu::noinline]] void runHookList(FrameState& s, const std::vector<std::shared_ptr<HookEntry>>& list) {
  // A hook may add or remove hooks; this frame runs the ones present when the phase began.
  constexpr std::size_t kInPlace = 8;
  std::array<HookEntry*, kInPlace> inPlace;
  std::vector<HookEntry*> onHeap;
  // Up to 8 hooks fit the array on the stack; a ninth moves the snapshot to the heap.
  HookEntry** begun = inPlace.data();
  const std::size_t count = list.size();
  if (count > kInPlace) {
    onHeap.resize(count);
    begun = onHeap.data();
  }
  // The snapshot holds entry addresses, not positions, because a hook that adds another can
  // reallocate the list. The entries themselves do not move.
  for (std::size_t i = 0; i < count; ++i) begun[i] = list[i].get();
  ++s.runningPhases;
  for (std::size_t i = 0; i < count; ++i)
    if (!begun[i]->removed) detail::guarded(begun[i]->key.c_str(), nullptr, begun[i]->hook);
  // A hook may remove itself while its own function is running, so retired entries are freed only
  // now, after the last hook has returned.
  if (--s.runningPhases == 0) s.retired.clear();
}

// Most phases of most frames have no hooks: that is told in the frame itself, without a call.
inline void runHooks(FrameState& s, FramePhase phase) {
  const auto& list = s.hooks[static_cast<std::size_t>(phase)];
  if (!list.empty()) runHookList(s, list);
}

// The same for the components' per-frame hooks: most lists (fixedUpdate, lateUpdate) are empty.
template <void (Component::*Hook)()>
inline void runComponentHook(std::vector<Component*>& list, const char* hookName) {
  if (!list.empty()) detail::runComponentHook<Hook>(list, hookName);
}

// Marks an entry gone; while a phase runs it stays alive for that phase's list.
void retire(std::shared_ptr<HookEntry> entry) {
  // The mark makes a running phase skip this entry if its turn has not come yet.
  entry->removed = true;
  if (state().runningPhases > 0) state().retired.push_back(std::move(entry));
}

}  // namespace

void addFrameHook(FramePhase phase, std::string key, FrameHook hook) {
  auto& list = hooksOf(phase);
  for (auto& entry : list) {
    if (entry->key == key) {
      // A new entry is made instead of overwriting the function, which may be the one now running.
      // The replacement takes the same place in the list, but a phase already under way does not
      // have it in its snapshot and runs it only the next time.
      auto replacement = std::make_shared<HookEntry>(HookEntry{std::move(key), std::move(hook)});
      retire(std::exchange(entry, std::move(replacement)));
      return;
    }
  }
  list.push_back(std::make_shared<HookEntry>(HookEntry{std::move(key), std::move(hook)}));
}

void removeFrameHook(FramePhase phase, std::string_view key) {
  auto& list = hooksOf(phase);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->key == key) {
      retire(std::move(*it));
      list.erase(it);
      return;
    }
  }
}

bool hasFrameHook(FramePhase phase, std::string_view key) {
  for (const auto& entry : hooksOf(phase))
    if (entry->key == key) return true;
  return false;
}

void stepFrame(float unscaledDelta) {
  FrameState& s = state();
  if (s.inFrame) {
    logError("A frame was started inside a frame; ignored");
    return;
  }
  detail::World& w = detail::world();
  s.inFrame = true;
  {
    // Clears the flag however the scope is left, so that an exception cannot make every later
    // frame be refused.
    struct FrameEnd {
      ~FrameEnd() { state().inFrame = false; }
    } frameEnd;
    detail::BusyScope busy;
    detail::beginFrameTime(unscaledDelta);
    runHooks(s, FramePhase::Input);
    if (!w.startQueue.empty()) detail::runStarts();
    while (detail::takeFixedStep()) {
      detail::beginFixedStep();
      runComponentHook<&Component::fixedUpdate>(w.fixedUpdaters, "fixedUpdate");
      runHooks(s, FramePhase::FixedStep);
      detail::resumeRoutines(true);
      detail::endFixedStep();
    }
    runComponentHook<&Component::update>(w.updaters, "update");
    runComponentHook<&Component::lateUpdate>(w.lateUpdaters, "lateUpdate");
    runHooks(s, FramePhase::LateUpdate);
    runHooks(s, FramePhase::BeforeRoutines);
    detail::resumeRoutines(false);
    runHooks(s, FramePhase::Animation);
    detail::processDestroys();
    detail::processSceneLoad();
    runHooks(s, FramePhase::Render);
    runHooks(s, FramePhase::EndOfFrame);
  }
  // Runs once the block has closed, when inFrame() is false again and the BusyScope has ended.
  detail::collect();
}

void setClockMode(ClockMode mode) {
  state().mode = mode;
  // Forgetting the last frame keeps the time spent before the switch out of the next real-time
  // delta.
  state().lastFrame.reset();
}
ClockMode clockMode() {
  return state().mode;
}
void setHeadlessDelta(float seconds) {
  // Zero, negative and NaN values fail this test and leave the delta unchanged.
  if (seconds > 0) state().headlessDelta = seconds;
}
float headlessDelta() {
  return state().headlessDelta;
}

void runFrame() {
  FrameState& s = state();
  if (s.mode == ClockMode::Headless) {
    stepFrame(s.headlessDelta);
    return;
  }
  SteadyClock::time_point now = SteadyClock::now();
  // The first real-time frame has no earlier one to measure from, so it takes the headless delta.
  float delta = s.lastFrame ? std::chrono::duration<float>(now - *s.lastFrame).count() : s.headlessDelta;
  s.lastFrame = now;
  stepFrame(delta);
}

void runLoop(std::optional<std::int64_t> maxFrames) {
  FrameState& s = state();
  // Quit is checked only between frames: a frame that calls quit() still finishes. A limit of 0
  // runs nothing, and no limit runs until quit.
  for (std::int64_t n = 0; !s.quit && (!maxFrames || n < *maxFrames); ++n) {
    // Taken before the frame, so the wait covers only what is left: at 60 fps a 10 ms frame sleeps
    // about 6.7 ms, and a 20 ms frame does not sleep.
    SteadyClock::time_point begin = SteadyClock::now();
    runFrame();
    int fps = time::targetFrameRate();
    if (s.mode == ClockMode::RealTime && fps > 0)
      std::this_thread::sleep_until(
          begin + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / fps)));
  }
}

void quit() {
  state().quit = true;
}
bool quitRequested() {
  return state().quit;
}
bool inFrame() {
  return state().inFrame;
}

void setApplicationPaused(bool paused) {
  FrameState& s = state();
  if (s.paused == paused) return;
  // Stored before the hooks run, so applicationPaused() gives them the new value.
  s.paused = paused;
  detail::BusyScope busy;
  auto& comps = detail::world().components;
  // The count is fixed at the start, so components appended by a hook are not told of this change.
  // Indexing stays valid if the list reallocates.
  for (std::size_t i = 0, n = comps.size(); i < n; ++i) {
    Component* c = comps[i];
    if (c && !c->isDestroyed() && EngineAccess::awoken(*c))
      detail::guarded("onApplicationPause", c, [&] { c->onApplicationPause(paused); });
  }
}

bool applicationPaused() {
  return state().paused;
}

namespace detail {

// Hooks and the clock mode are kept; only the timing, quit and pause values go back to their
// defaults.
void resetFrame() {
  FrameState& s = state();
  s.lastFrame.reset();
  s.quit = false;
  s.paused = false;
  s.headlessDelta = 1.0f / 60.0f;
}

}  // namespace detail
}  // namespace engine
