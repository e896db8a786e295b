#include "platform/engine/Routine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/BlockPool.h"
#include "platform/engine/detail/EngineState.h"
#include "platform/engine/detail/NeverDestroyed.h"

namespace engine {
namespace {

using Kind = detail::RoutineWait::Kind;

// When a suspended routine may go on, copied from its promise when it suspends (with the kind of its wait, which
// the entry keeps beside its flags), so that a walk can tell which routines may go on without reaching into
// their frames. A wait for the next frame after another one copies only the frame.
struct Wake {
  std::int64_t frame = 0;
  std::int64_t fixedStep = 0;
  double until = 0;
};

// None: not suspended yet. A running routine keeps the queue it waited in (and its place in the counts) until it
// is parked again or ends: nothing looks at the queue or the counts of a running routine, and most routines go on
// waiting as they did.
enum class Queue : std::uint8_t { None, Polled, Fixed, Timed };

Queue queueOf(Kind kind) {
  switch (kind) {
    case Kind::FixedStep:
      return Queue::Fixed;
    case Kind::ScaledTime:
    case Kind::UnscaledTime:
      return Queue::Timed;
    case Kind::None:
    case Kind::NextFrame:
    case Kind::Condition:
    case Kind::Operation:
      break;
  }
  return Queue::Polled;
}

constexpr std::uint32_t kNoCall = UINT32_MAX;

// What Component::callAfterSeconds calls.
struct TimedCall {
  TimedCall(Callback<>&& c, Handle<EngineObject> a) : call(std::move(c)), alsoAlive(a) {}
  Callback<> call;
  Handle<EngineObject> alsoAlive;
};

// The places of the timed calls, in blocks that never move, so that a call keeps its address while it runs (it
// may add calls); a place is found by two shifts instead of a deque's arithmetic. Blocks are kept once made.
class CallPlaces {
 public:
  std::optional<TimedCall>& operator[](std::uint32_t place) { return (*blocks_[place >> kShift])[place & kMask]; }
  std::uint32_t size() const { return count_; }
  // One more place, empty.
  void grow() {
    if ((count_ >> kShift) == blocks_.size()) blocks_.push_back(std::make_unique<Block>());
    ++count_;
  }
  // Every place is empty by then.
  void forget() { count_ = 0; }

 private:
  static constexpr std::uint32_t kShift = 6;
  static constexpr std::uint32_t kMask = (1u << kShift) - 1;
  using Block = std::array<std::optional<TimedCall>, 1u << kShift>;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::uint32_t count_ = 0;
};

// A routine, or a timed call that stands in for one: then `call` is its place in the list of calls and there is
// no coroutine.
struct Entry {
  Routine::CoroutineHandle handle;
  Handle<Component> owner;
  Component* ownerPointer;  // identity only, to end the owner's routines while it is being destroyed
  RoutineId id;
  bool running = false;
  bool cancelled = false;
  Queue queue = Queue::None;
  Kind kind = Kind::None;  // of the wait it is parked in
  std::uint32_t call = kNoCall;
  Wake wake;
};
// A walk steps over an entry for every routine, one cache line each.
static_assert(sizeof(Entry) <= 64);

// Not ended yet.
bool live(const Entry& e) {
  return e.handle || e.call != kNoCall;
}

// The walks skip what cannot go on: a fixed-step walk without routines waiting for a fixed step, and a frame
// walk in which no routine waits for a frame, a condition or an operation and no wake time has come. The
// earliest wake times are lower bounds: an ended routine may leave one behind, which costs one walk.
struct Routines {
  std::vector<Entry> entries;  // start order, so ordered by id; ended entries linger until compacted
  std::size_t polled = 0;      // suspended routines waiting for a frame, a condition or an operation
  std::size_t fixed = 0;       // ... for a fixed step
  double earliestScaled = INFINITY;
  double earliestUnscaled = INFINITY;
  std::size_t ended = 0;  // entries emptied since the last compaction
  RoutineId nextId = 1;
  int walking = 0;
  // Each call keeps its address while it runs (it may add calls); places are reused, freeCalls lists the empty
  // ones. A call is made in its place and destroyed there when its entry ends.
  CallPlaces calls;
  std::vector<std::uint32_t> freeCalls;
};

// Every resume asks for it.
constinit detail::NeverDestroyed<Routines> routineList;
inline Routines& routines() {
  return routineList.get();
}

Entry* entryOf(RoutineId id) {
  auto& entries = routines().entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), id, [](const Entry& e, RoutineId v) { return e.id < v; });
  return it != entries.end() && it->id == id ? &*it : nullptr;
}

// The helpers below take the list from their caller: they run once or twice for every resume.
void noteWakeTime(Routines& r, Kind kind, double until) {
  double& earliest = kind == Kind::ScaledTime ? r.earliestScaled : r.earliestUnscaled;
  if (until < earliest) earliest = until;  // a wake time that is not a number never comes
}

// Takes a suspended routine's wait from its promise.
void park(Routines& r, Entry& e) {
  const detail::RoutineWait& w = e.handle.promise().wait;
  e.kind = w.kind;
  e.wake = {w.frame, w.fixedStep, w.until};
  e.queue = queueOf(w.kind);
  if (e.queue == Queue::Polled) ++r.polled;
  if (e.queue == Queue::Fixed) ++r.fixed;
  if (e.queue == Queue::Timed) noteWakeTime(r, w.kind, w.until);
}

void unpark(Routines& r, Entry& e) {
  if (e.queue == Queue::Polled) --r.polled;
  if (e.queue == Queue::Fixed) --r.fixed;
  e.queue = Queue::None;
}

[[gnu::noinline]] void moveToQueue(Routines& r, Entry& e) {
  unpark(r, e);
  park(r, e);
}

// Parks a routine that ran and goes on waiting. One that waits for the next frame again, the commonest, stays in
// its queue and keeps its count; its wake needs only the frame, the one part a frame walk reads of it. Inline in
// the walk, as the resume is.
[[gnu::always_inline]] inline void parkAgain(Routines& r, Entry& e) {
  const detail::RoutineWait& w = e.handle.promise().wait;
  if (w.kind == Kind::NextFrame && e.queue == Queue::Polled) {
    e.kind = Kind::NextFrame;
    e.wake.frame = w.frame;
    return;
  }
  moveToQueue(r, e);
}

// Ends the entry: after the bookkeeping a routine's frame is destroyed, or a timed call's callback goes and its
// place becomes free.
void endEntry(Routines& r, Entry& e, Component* owner) {
  unpark(r, e);
  ++r.ended;
  if (owner) --EngineAccess::routineCount(*owner);
  if (e.call == kNoCall) {
    std::exchange(e.handle, {}).destroy();
    return;
  }
  const std::uint32_t place = std::exchange(e.call, kNoCall);
  r.freeCalls.push_back(place);
  r.calls[place].reset();
}

void finish(Routines& r, Entry& e) {
  if (!live(e)) return;
  endEntry(r, e, e.owner.get());
}

void compact() {
  Routines& r = routines();
  if (r.walking > 0 || r.ended == 0) return;
  std::erase_if(r.entries, [](const Entry& e) { return !live(e); });
  r.ended = 0;
}

// Walks and lookups step over ended entries; they are swept once they make up half the list.
void compactIfSparse() {
  Routines& r = routines();
  if (r.ended * 2 >= r.entries.size()) compact();
}

// What a timed call's routine body would do: call once, and end. The call may add entries, so the entry is
// looked up again after it.
[[gnu::noinline]] void runTimedCall(Routines& r, std::size_t i) {
  const TimedCall& timed = *r.calls[r.entries[i].call];
  try {
    if (timed.alsoAlive.alive()) timed.call.call();
  } catch (...) {
    logError("A routine ended with an exception");
  }
  Entry& e = r.entries[i];
  e.running = false;
  finish(r, e);
}

// Resumes the routine at index i; entries may be added meanwhile, so it is looked up again after (the index
// holds: the list is compacted only outside walks and resumes). One that goes on waiting is parked again; one
// that ends leaves its queue then.
// Inline in the walk, which resumes a routine for nearly every entry it does not pass over.
[[gnu::always_inline]] inline void resumeAt(Routines& r, std::size_t i) {
  auto& entries = r.entries;
  entries[i].running = true;
  if (entries[i].call != kNoCall) {
    runTimedCall(r, i);
    return;
  }
  entries[i].handle.resume();
  Entry& e = entries[i];
  e.running = false;
  if (e.cancelled || e.handle.done())
    finish(r, e);
  else
    parkAgain(r, e);
}

// The clock during a walk; it stands still while routines run.
struct Now {
  std::int64_t frame = time::frameCount();
  std::int64_t fixedStep = time::fixedStepCount();
  double scaled = time::time();
  double unscaled = time::unscaledTime();
};

// A time wait's time has come, on a later frame than the one it started in.
bool timeHasCome(Kind kind, const Wake& w, const Now& now) {
  const double clock = kind == Kind::ScaledTime ? now.scaled : now.unscaled;
  return clock + 1e-6 >= w.until && now.frame > w.frame;
}

// Whether a polled routine (one that waits for a frame, a condition or an operation) may go on in a frame walk.
bool polledReady(const Entry& e, const Now& now) {
  const bool laterFrame = now.frame > e.wake.frame;
  switch (e.kind) {
    case Kind::Operation: {
      const auto& operation = e.handle.promise().wait.operation;
      return !operation || operation->done();
    }
    case Kind::Condition: {
      if (!laterFrame) return false;
      const auto& condition = e.handle.promise().wait.condition;
      return !condition || condition();
    }
    case Kind::None:
    case Kind::NextFrame:
      return laterFrame;
    case Kind::ScaledTime:
    case Kind::UnscaledTime:
    case Kind::FixedStep:
      break;
  }
  return false;
}

// Whether a frame walk resumes the entry; a time wait that stays notes its wake time. A walk in which no wake
// time has come (TimesDue false) keeps the earliest wake times as they are and passes over every time wait.
// Routines parked for a fixed step wait for a fixed-step walk.
template <bool TimesDue>
bool goesOnInFrame(Routines& r, const Entry& e, const Now& now) {
  if (e.queue == Queue::Polled) {
    // Most polled routines wait for the next frame.
    if (e.kind == Kind::NextFrame) return now.frame > e.wake.frame;
    return polledReady(e, now);
  }
  if constexpr (!TimesDue) {
    return false;
  } else {
    if (e.queue != Queue::Timed) return false;
    if (timeHasCome(e.kind, e.wake, now)) return true;
    noteWakeTime(r, e.kind, e.wake.until);
    return false;
  }
}

// A fixed-step walk resumes only the routines parked for a fixed step before it.
bool goesOnInFixedStep(const Entry& e, const Now& now) {
  return e.queue == Queue::Fixed && now.fixedStep > e.wake.fixedStep;
}

enum class WalkKind : std::uint8_t { FixedStep, Frame, FrameWithTimesDue };

// A walk of one kind: every routine that may go on, in start order. Only parked routines can go on (parked: it
// has a frame and is not running). Entries started during the walk wait for the next one.
// The list's storage is looked up again only after a routine ran or ended (either may add entries), so that
// passing over an entry costs no more than its test.
template <WalkKind Walk>
void walk(Routines& r, const Now& now) {
  ++r.walking;
  Entry* entries = r.entries.data();
  const std::size_t n = r.entries.size();
  for (Entry *e = entries, *end = entries + n; e != end; ++e) {
    if constexpr (Walk == WalkKind::FixedStep) {
      if (!goesOnInFixedStep(*e, now)) continue;
    } else {
      if (!goesOnInFrame<Walk == WalkKind::FrameWithTimesDue>(r, *e, now)) continue;
    }
    const auto i = static_cast<std::size_t>(e - entries);
    if (!e->owner.alive())
      finish(r, *e);
    else
      resumeAt(r, i);
    entries = r.entries.data();
    e = entries + i;
    end = entries + n;
  }
  --r.walking;
}

// The walks and what follows them, apart from the tests for "nothing to do" in resumeRoutines, so that a step
// without a walk does not pay for setting up the walk.
[[gnu::noinline]] void walkFixedStep(Routines& r, const Now& now) {
  walk<WalkKind::FixedStep>(r, now);
  compactIfSparse();
}

[[gnu::noinline]] void walkFrame(Routines& r, bool timesDue, const Now& now) {
  // A frame walk in which a wake time has come sees every time wait that stays, and routines parked meanwhile
  // add theirs; in any other walk the earliest wake times stay lower bounds.
  if (timesDue) {
    r.earliestScaled = r.earliestUnscaled = INFINITY;
    walk<WalkKind::FrameWithTimesDue>(r, now);
  } else {
    walk<WalkKind::Frame>(r, now);
  }
  compactIfSparse();
}

}  // namespace

// ---- Routine --------------------------------------------------------------------------------------------

void* Routine::promise_type::operator new(std::size_t size) {
  return detail::takeBlock(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  detail::giveBlock(frame, size);
}

void Routine::promise_type::unhandled_exception() {
  logError("A routine ended with an exception");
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
  r.entries.push_back({h, this, this, id, false, false, Queue::None, Kind::None, kNoCall, {}});
  ++routineCount_;
  ++r.walking;
  resumeAt(r, r.entries.size() - 1);
  --r.walking;
  return id;
}

RoutineId Component::callAfterSeconds(float seconds, Callback<>&& call, Handle<EngineObject> alsoAlive) {
  if (isDestroyed()) return 0;
  Routines& r = routines();
  std::uint32_t place;
  if (r.freeCalls.empty()) {
    place = r.calls.size();
    r.calls.grow();
  } else {
    place = r.freeCalls.back();
    r.freeCalls.pop_back();
  }
  r.calls[place].emplace(std::move(call), alsoAlive);
  // Parked as a routine's waitSeconds(seconds) would park it.
  const double until = time::time() + static_cast<double>(seconds);
  const RoutineId id = r.nextId++;
  const Wake wake{time::frameCount(), time::fixedStepCount(), until};
  r.entries.push_back({{}, this, this, id, false, false, Queue::Timed, Kind::ScaledTime, place, wake});
  noteWakeTime(r, Kind::ScaledTime, until);
  ++routineCount_;
  return id;
}

void Component::stopRoutine(RoutineId id) {
  Entry* e = entryOf(id);
  if (!e || !live(*e) || e->ownerPointer != this) return;
  if (e->running)
    e->cancelled = true;
  else
    finish(routines(), *e);
  compactIfSparse();
}

void Component::stopAllRoutines() {
  detail::endRoutinesOf(*this);
}

bool isRoutineRunning(RoutineId id) {
  const Entry* e = entryOf(id);
  return e && live(*e) && !e->cancelled;
}

namespace detail {

void endRoutinesOf(Component& component) {
  if (EngineAccess::routineCount(component) == 0) return;
  Routines& r = routines();
  for (std::size_t i = 0; i < r.entries.size(); ++i) {
    Entry& e = r.entries[i];
    if (e.ownerPointer != &component || !live(e)) continue;
    if (e.running)
      e.cancelled = true;
    else
      endEntry(r, e, &component);
  }
  compactIfSparse();
}

void resumeRoutines(bool fixedStep) {
  Routines& r = routines();
  // Most fixed steps have no routine waiting for them: told before the clock is read.
  if (fixedStep) {
    if (r.fixed > 0) walkFixedStep(r, Now{});
    return;
  }
  const Now now;
  // A time wait whose wake time is not below the earliest one that has come cannot go on.
  const bool timesDue = now.scaled + 1e-6 >= r.earliestScaled || now.unscaled + 1e-6 >= r.earliestUnscaled;
  if (r.polled > 0 || timesDue) walkFrame(r, timesDue, now);
}

void resetRoutines() {
  Routines& r = routines();
  for (Entry& e : r.entries) {
    if (e.handle) e.handle.destroy();
    if (e.call != kNoCall) r.calls[e.call].reset();
  }
  r.entries.clear();
  r.calls.forget();
  r.freeCalls.clear();
  r.polled = r.fixed = 0;
  r.earliestScaled = r.earliestUnscaled = INFINITY;
  r.ended = 0;
}

}  // namespace detail
}  // namespace engine
