#include "platform/engine/Routine.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/EngineState.h"

namespace engine {
namespace {

using Kind = detail::RoutineWait::Kind;

struct Entry {
  Routine::CoroutineHandle handle;
  Handle<Component> owner;
  Component* ownerPointer;  // identity only, to end the owner's routines while it is being destroyed
  RoutineId id;
  bool running = false;
  bool cancelled = false;
};

struct Routines {
  std::vector<Entry> entries;  // start order; emptied entries are dropped between walks
  RoutineId nextId = 1;
  int walking = 0;
};

Routines& routines() {
  static Routines& r = *new Routines;
  return r;
}

void finish(Entry& e) {
  if (!e.handle) return;
  Routine::CoroutineHandle h = std::exchange(e.handle, {});
  if (Component* owner = e.owner.get()) --EngineAccess::routineCount(*owner);
  h.destroy();
}

void compact() {
  Routines& r = routines();
  if (r.walking > 0) return;
  r.entries.erase(std::remove_if(r.entries.begin(), r.entries.end(), [](const Entry& e) { return !e.handle; }),
                  r.entries.end());
}

// Resumes the entry at index i; the vector may grow meanwhile, so it is looked up again after.
void resumeAt(std::size_t i) {
  Routines& r = routines();
  r.entries[i].running = true;
  r.entries[i].handle.resume();
  Entry& e = r.entries[i];
  e.running = false;
  if (e.cancelled || e.handle.done()) finish(e);
}

bool ready(const detail::RoutineWait& w, bool fixedStep) {
  const bool laterFrame = time::frameCount() > w.frame;
  switch (w.kind) {
    case Kind::FixedStep:
      return fixedStep && time::fixedStepCount() > w.fixedStep;
    case Kind::Operation:
      return !fixedStep && (!w.operation || w.operation->done());
    case Kind::None:
    case Kind::NextFrame:
      return !fixedStep && laterFrame;
    case Kind::ScaledTime:
      return !fixedStep && laterFrame && time::time() + 1e-6 >= w.until;
    case Kind::UnscaledTime:
      return !fixedStep && laterFrame && time::unscaledTime() + 1e-6 >= w.until;
    case Kind::Condition:
      return !fixedStep && laterFrame && (!w.condition || w.condition());
  }
  return false;
}

}  // namespace

// ---- Routine --------------------------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
  logError("A routine ended with an exception");
}

detail::RoutineWait& Routine::promise_type::suspend(detail::RoutineWait::Kind kind) {
  wait = {};
  wait.kind = kind;
  wait.frame = time::frameCount();
  wait.fixedStep = time::fixedStepCount();
  return wait;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitAwaitable::await_suspend(Routine::CoroutineHandle h) {
  detail::RoutineWait& w = h.promise().suspend(kind);
  if (kind == Kind::ScaledTime) w.until = time::time() + amount;
  if (kind == Kind::UnscaledTime) w.until = time::unscaledTime() + amount;
  if (kind == Kind::Condition) w.condition = std::move(condition);
}

WaitAwaitable nextFrame() {
  return {Kind::NextFrame, 0, {}};
}
WaitAwaitable waitSeconds(float seconds) {
  return {Kind::ScaledTime, seconds, {}};
}
WaitAwaitable waitSecondsUnscaled(float seconds) {
  return {Kind::UnscaledTime, seconds, {}};
}
WaitAwaitable nextFixedStep() {
  return {Kind::FixedStep, 0, {}};
}
WaitAwaitable waitUntil(std::function<bool()> condition) {
  return {Kind::Condition, 0, std::move(condition)};
}

// ---- Component's routines -------------------------------------------------------------------------------

RoutineId Component::startRoutine(Routine routine) {
  Routine::CoroutineHandle h = routine.release();
  if (!h) return 0;
  if (isDestroyed()) {
    h.destroy();
    return 0;
  }
  Routines& r = routines();
  RoutineId id = r.nextId++;
  r.entries.push_back({h, this, this, id});
  ++routineCount_;
  ++r.walking;
  resumeAt(r.entries.size() - 1);
  --r.walking;
  return id;
}

void Component::stopRoutine(RoutineId id) {
  for (Entry& e : routines().entries) {
    if (e.id != id || !e.handle || e.ownerPointer != this) continue;
    if (e.running)
      e.cancelled = true;
    else
      finish(e);
  }
  compact();
}

void Component::stopAllRoutines() {
  detail::endRoutinesOf(*this);
}

bool isRoutineRunning(RoutineId id) {
  for (const Entry& e : routines().entries)
    if (e.id == id && e.handle && !e.cancelled) return true;
  return false;
}

namespace detail {

void endRoutinesOf(Component& component) {
  if (EngineAccess::routineCount(component) == 0) return;
  for (Entry& e : routines().entries) {
    if (e.ownerPointer != &component || !e.handle) continue;
    if (e.running) {
      e.cancelled = true;
    } else {
      Routine::CoroutineHandle h = std::exchange(e.handle, {});
      --EngineAccess::routineCount(component);
      h.destroy();
    }
  }
  compact();
}

void resumeRoutines(bool fixedStep) {
  Routines& r = routines();
  ++r.walking;
  for (std::size_t i = 0, n = r.entries.size(); i < n; ++i) {
    Entry& e = r.entries[i];
    if (!e.handle || e.running || !ready(e.handle.promise().wait, fixedStep)) continue;
    if (!e.owner.alive()) {
      finish(e);
      continue;
    }
    resumeAt(i);
  }
  --r.walking;
  compact();
}

void resetRoutines() {
  Routines& r = routines();
  for (Entry& e : r.entries)
    if (e.handle) e.handle.destroy();
  r.entries.clear();
}

}  // namespace detail
}  // namespace engine
