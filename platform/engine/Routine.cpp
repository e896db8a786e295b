#include "platform/engine/Routine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/EngineState.h"

#if defined(__SANITIZE_ADDRESS__)
#define MATCH3_ROUTINE_FRAME_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MATCH3_ROUTINE_FRAME_POOL 0
#endif
#endif
#ifndef MATCH3_ROUTINE_FRAME_POOL
#define MATCH3_ROUTINE_FRAME_POOL 1
#endif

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

struct Timed {
  double until;
  RoutineId id;
  bool operator>(const Timed& o) const { return until > o.until; }
};

// Every suspended routine stands in exactly one wait queue, chosen by what it waits for, so that a walk looks
// only at the routines that can go on: the time waits are heaps ordered by their wake time, and only the due
// ones are taken out. A queue may still name a routine that has ended since; the walk drops it then.
struct Routines {
  std::vector<Entry> entries;            // start order, so ordered by id; ended entries linger until compacted
  std::vector<RoutineId> polled;         // a frame, a condition or an operation: looked at in every frame walk
  std::vector<RoutineId> fixed;          // a fixed step
  std::vector<Timed> scaled, unscaled;   // heaps, earliest wake time on top
  std::vector<RoutineId> candidates;     // the current walk's routines; it trades buffers with the queues
  std::size_t ended = 0;                 // entries emptied since the last compaction
  RoutineId nextId = 1;
  int walking = 0;
};

Routines& routines() {
  static Routines& r = *new Routines;
  return r;
}

Entry* entryOf(RoutineId id) {
  auto& entries = routines().entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), id, [](const Entry& e, RoutineId v) { return e.id < v; });
  return it != entries.end() && it->id == id ? &*it : nullptr;
}

void finish(Entry& e) {
  if (!e.handle) return;
  Routine::CoroutineHandle h = std::exchange(e.handle, {});
  ++routines().ended;
  if (Component* owner = e.owner.get()) --EngineAccess::routineCount(*owner);
  h.destroy();
}

void compact() {
  Routines& r = routines();
  if (r.walking > 0 || r.ended == 0) return;
  std::erase_if(r.entries, [](const Entry& e) { return !e.handle; });
  r.ended = 0;
}

// Ended routines leave a hole each; outside the frame walk (which compacts as it ends) they are swept once
// they make up half of the list.
void compactIfSparse() {
  Routines& r = routines();
  if (r.ended * 2 >= r.entries.size()) compact();
}

void pushTimed(std::vector<Timed>& heap, double until, RoutineId id) {
  heap.push_back({until, id});
  std::push_heap(heap.begin(), heap.end(), std::greater<>{});
}

// Files a suspended routine under what it now waits for.
void park(const Entry& e) {
  Routines& r = routines();
  const detail::RoutineWait& w = e.handle.promise().wait;
  switch (w.kind) {
    case Kind::FixedStep:
      r.fixed.push_back(e.id);
      break;
    case Kind::ScaledTime:
    case Kind::UnscaledTime:
      // A wake time that is not a number never comes, and would break the heap's order.
      if (!std::isnan(w.until)) pushTimed(w.kind == Kind::ScaledTime ? r.scaled : r.unscaled, w.until, e.id);
      break;
    case Kind::None:
    case Kind::NextFrame:
    case Kind::Condition:
    case Kind::Operation:
      r.polled.push_back(e.id);
      break;
  }
}

// Resumes the routine; entries may be added meanwhile, so it is looked up again after. One that goes on
// waiting is parked again.
void resume(RoutineId id) {
  Entry* e = entryOf(id);
  e->running = true;
  e->handle.resume();
  e = entryOf(id);
  e->running = false;
  if (e->cancelled || e->handle.done())
    finish(*e);
  else
    park(*e);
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

// Moves the ids of the heap's routines whose wake time has come into out.
void takeDue(std::vector<Timed>& heap, double now, std::vector<RoutineId>& out) {
  while (!heap.empty() && now + 1e-6 >= heap.front().until) {
    out.push_back(heap.front().id);
    std::pop_heap(heap.begin(), heap.end(), std::greater<>{});
    heap.pop_back();
  }
}

// ---- frame pool -----------------------------------------------------------------------------------------

#if MATCH3_ROUTINE_FRAME_POOL
constexpr std::size_t kGrain = 64;
constexpr std::size_t kPooledClasses = 32;  // frames up to 2 KiB

struct FreeFrame {
  FreeFrame* next;
};
// Per thread, so that no lock is needed; a frame freed on another thread than the one that made it just
// joins that thread's list. The lists are never given back: they hold at most the peak of live routines.
thread_local FreeFrame* freeFrames[kPooledClasses];

std::size_t sizeClass(std::size_t size) {
  return (size + kGrain - 1) / kGrain - 1;
}
#endif

}  // namespace

// ---- Routine --------------------------------------------------------------------------------------------

void* Routine::promise_type::operator new(std::size_t size) {
#if MATCH3_ROUTINE_FRAME_POOL
  const std::size_t c = sizeClass(size);
  if (c < kPooledClasses) {
    if (FreeFrame* f = freeFrames[c]) {
      freeFrames[c] = f->next;
      return f;
    }
    return ::operator new((c + 1) * kGrain);
  }
#endif
  return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
#if MATCH3_ROUTINE_FRAME_POOL
  const std::size_t c = sizeClass(size);
  if (c < kPooledClasses) {
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = freeFrames[c];
    freeFrames[c] = f;
    return;
  }
#endif
  ::operator delete(frame, size);
}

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
  resume(id);
  --r.walking;
  return id;
}

void Component::stopRoutine(RoutineId id) {
  Entry* e = entryOf(id);
  if (!e || !e->handle || e->ownerPointer != this) return;
  if (e->running)
    e->cancelled = true;
  else
    finish(*e);
  compactIfSparse();
}

void Component::stopAllRoutines() {
  detail::endRoutinesOf(*this);
}

bool isRoutineRunning(RoutineId id) {
  const Entry* e = entryOf(id);
  return e && e->handle && !e->cancelled;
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
      ++routines().ended;
      --EngineAccess::routineCount(component);
      h.destroy();
    }
  }
  compactIfSparse();
}

// The routines that may go on are taken out of their queues and looked at in start order; the ones that go
// on waiting are parked again. Routines started or parked during the walk wait for the next one, as do the
// time waits not yet due (the clock stands still during a walk).
void resumeRoutines(bool fixedStep) {
  Routines& r = routines();
  std::vector<RoutineId>& candidates = r.candidates;
  candidates.clear();
  if (fixedStep) {
    candidates.swap(r.fixed);
  } else {
    candidates.swap(r.polled);
    takeDue(r.scaled, time::time(), candidates);
    takeDue(r.unscaled, time::unscaledTime(), candidates);
  }
  if (candidates.empty()) {
    if (!fixedStep) compact();
    return;
  }
  std::sort(candidates.begin(), candidates.end());
  ++r.walking;
  for (RoutineId id : candidates) {
    Entry* e = entryOf(id);
    if (!e || !e->handle || e->running) continue;
    if (!ready(e->handle.promise().wait, fixedStep)) {
      park(*e);
      continue;
    }
    if (!e->owner.alive()) {
      finish(*e);
      continue;
    }
    resume(id);
  }
  --r.walking;
  candidates.clear();
  compact();
}

void resetRoutines() {
  Routines& r = routines();
  for (Entry& e : r.entries)
    if (e.handle) e.handle.destroy();
  r.entries.clear();
  r.polled.clear();
  r.fixed.clear();
  r.scaled.clear();
  r.unscaled.clear();
  r.ended = 0;
}

}  // namespace detail
}  // namespace engine
