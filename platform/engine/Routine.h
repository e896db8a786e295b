#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/Time.h"

// Routines: C++20 coroutines that a component starts and the frame loop resumes.
//
//   engine::Routine Blink::flash() {
//     show();
//     co_await engine::waitSeconds(0.5f);   // scaled time: stops while the time scale is 0
//     hide();
//   }
//   ...
//   startRoutine(flash());                  // show() runs at once, hide() half a second later
//
// A routine's first segment runs inside startRoutine. A routine suspended in one frame is looked at again from
// the next frame on (fixed-step waits: from the next fixed step), in the frame's routine phase, in the order the
// routines were started. A routine ends when its body returns, when it is stopped, or when its component is
// destroyed; its locals are destroyed then.
namespace engine {

using RoutineId = std::uint64_t;

// Something a routine can wait for that another layer completes (an HTTP request, a download): done() is
// polled once per frame in the routine phase, after the BeforeRoutines frame hooks.
class PendingOperation {
 public:
  virtual ~PendingOperation() = default;
  virtual bool done() const = 0;
};

namespace detail {

struct RoutineWait {
  enum class Kind : std::uint8_t { None, NextFrame, ScaledTime, UnscaledTime, FixedStep, Condition, Operation };
  Kind kind = Kind::None;
  std::int64_t frame = 0;      // frame in which the routine suspended
  std::int64_t fixedStep = 0;  // fixed step count when it suspended
  double until = 0;
  std::function<bool()> condition;
  std::shared_ptr<const PendingOperation> operation;
};

template <class T>
struct IsOperationPtr : std::false_type {};
template <class T>
struct IsOperationPtr<std::shared_ptr<T>> : std::is_base_of<PendingOperation, std::remove_const_t<T>> {};

}  // namespace detail

// Waits until the operation is done; already done, it goes on at once.
struct WaitOperation {
  std::shared_ptr<const PendingOperation> operation;
  bool await_ready() const { return !operation || operation->done(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> h) const {
    h.promise().suspend(detail::RoutineWait::Kind::Operation).operation = operation;
  }
  void await_resume() const {}
};

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // `co_await request;` for any shared_ptr to a PendingOperation.
    template <class A>
    decltype(auto) await_transform(A&& awaitable) {
      if constexpr (detail::IsOperationPtr<std::remove_cvref_t<A>>::value) {
        return WaitOperation{std::forward<A>(awaitable)};
      } else {
        return std::forward<A>(awaitable);
      }
    }

    // Inline, as are the waits below: a routine that goes on every frame suspends every frame.
    detail::RoutineWait& suspend(detail::RoutineWait::Kind kind) {
      // Field by field: most waits carry neither a condition nor an operation, and then nothing is torn down.
      wait.kind = kind;
      wait.frame = time::frameCount();
      wait.fixedStep = time::fixedStepCount();
      wait.until = 0;
      if (wait.condition) wait.condition = nullptr;
      if (wait.operation) wait.operation.reset();
      return wait;
    }
    detail::RoutineWait wait;

    // Frames come from free lists of the engine, so that starting a routine seldom reaches the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  CoroutineHandle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(CoroutineHandle h) : handle_(h) {}
  CoroutineHandle handle_;
};

// The awaitables. Each one parks the routine in a wait state that the frame loop checks.
struct WaitAwaitable {
  detail::RoutineWait::Kind kind;
  double amount = 0;
  std::function<bool()> condition;

  bool await_ready() const { return false; }
  void await_suspend(Routine::CoroutineHandle h) {
    using Kind = detail::RoutineWait::Kind;
    detail::RoutineWait& w = h.promise().suspend(kind);
    if (kind == Kind::ScaledTime) w.until = time::time() + amount;
    if (kind == Kind::UnscaledTime) w.until = time::unscaledTime() + amount;
    if (kind == Kind::Condition) w.condition = std::move(condition);
  }
  void await_resume() const {}
};

// The wait for the next frame, the commonest: nothing to build or tear down. It converts to the general
// awaitable where one is stored.
struct NextFrameAwaitable {
  bool await_ready() const { return false; }
  void await_suspend(Routine::CoroutineHandle h) const { h.promise().suspend(detail::RoutineWait::Kind::NextFrame); }
  void await_resume() const {}
  operator WaitAwaitable() const { return {detail::RoutineWait::Kind::NextFrame, 0, {}}; }
};

// Resumes in the next frame.
inline NextFrameAwaitable nextFrame() {
  return {};
}
// Resumes in the first frame at which this many seconds of scaled time have passed (0 or less: next frame).
inline WaitAwaitable waitSeconds(float seconds) {
  return {detail::RoutineWait::Kind::ScaledTime, seconds, {}};
}
// The same in unscaled time, which runs on while the time scale is 0.
inline WaitAwaitable waitSecondsUnscaled(float seconds) {
  return {detail::RoutineWait::Kind::UnscaledTime, seconds, {}};
}
// Resumes right after the next fixed step.
inline WaitAwaitable nextFixedStep() {
  return {detail::RoutineWait::Kind::FixedStep, 0, {}};
}
// Resumes in the first frame, from the next one on, in which the condition holds.
inline WaitAwaitable waitUntil(std::function<bool()> condition) {
  return {detail::RoutineWait::Kind::Condition, 0, std::move(condition)};
}
inline WaitOperation waitFor(std::shared_ptr<const PendingOperation> operation) {
  return {std::move(operation)};
}

// Whether a started routine has not ended yet (0 and unknown ids: false).
bool isRoutineRunning(RoutineId id);
// Resumes in the first frame, from the next one on, in which that routine has ended.
inline WaitAwaitable waitForRoutine(RoutineId id) {
  return waitUntil([id] { return !isRoutineRunning(id); });
}

}  // namespace engine
