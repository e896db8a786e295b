#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/motion/Curve.h"
#include "platform/motion/Ease.h"

namespace motion {

enum class LoopType : std::uint8_t {
  Restart,  // each pass runs from the start again
  Yoyo,     // every second pass runs backward
};

// Which clock advances a motion: the game's scaled time (stops when the time scale is 0) or
// real time (pop-up transitions that must run while the game is paused).
enum class TimeSource : std::uint8_t { Scaled, Unscaled };

// Identifies what a motion animates, so that every motion on one object can be killed together.
// 0 means "no target".
using TargetKey = std::uint64_t;

inline constexpr int kInfiniteLoops = -1;

// A weak reference to a motion handed to a TweenRunner. A never-set handle, or one whose
// motion has finished or been killed, reads as inactive.
struct TweenHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: never set

  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

// A timed motion with a playhead: an optional delay, then one or more passes of
// passDuration() seconds. The playhead only moves forward in time, by explicit deltas, so a run
// under a fixed delta is deterministic. Subclasses say what a position within a pass means.
class Motion {
 public:
  virtual ~Motion() = default;
  Motion(const Motion&) = delete;
  Motion& operator=(const Motion&) = delete;

  Motion& setDelay(double seconds);
  // count 0 counts as 1; a negative count loops for ever.
  Motion& setLoops(int count, LoopType type = LoopType::Restart);
  Motion& setEase(Ease ease);
  // Eases by a keyframe curve over 0..1 instead (a board timing curve); null goes back to the Ease.
  Motion& setEaseCurve(std::shared_ptr<const Curve> curve);
  Motion& setId(std::string id);
  Motion& setTarget(TargetKey target);
  Motion& setTimeSource(TimeSource source);
  Motion& setTimeScale(double scale);
  // A motion whose liveness test fails stops silently, without applying or calling anything.
  Motion& setAlive(std::function<bool()> alive);
  // The liveness test "the object is not destroyed", read through its handle (replaces a setAlive test).
  Motion& setAliveWhile(const engine::EngineObject& object);
  Motion& onStart(std::function<void()> callback);
  Motion& onStepComplete(std::function<void()> callback);  // after each pass, the last included
  Motion& onComplete(std::function<void()> callback);
  Motion& setPaused(bool paused);

  // Seconds of one pass; a subclass sets it as its length changes (every step reads it).
  double passDuration() const { return passLength_; }
  // Delay plus every pass; infinite for an endless loop.
  double totalDuration() const;

  const std::string& id() const { return id_; }
  TargetKey target() const { return target_; }
  TimeSource timeSource() const { return timeSource_; }
  double delay() const { return delay_; }
  Ease ease() const { return ease_; }
  const Curve* easeCurve() const { return easeCurve_.get(); }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  int completedLoops() const { return loopsDone_; }
  bool isPaused() const { return paused_; }
  bool isDone() const { return done_; }                  // finished or killed
  bool isComplete() const { return done_ && !killed_; }  // ran (or was completed) to its end
  bool isKilled() const { return killed_; }
  bool targetAlive() const { return aliveByObject_ ? aliveObject_.alive() : (!alive_ || alive_()); }
  TweenHandle handle() const { return handle_; }

  // Moves the playhead by dt seconds (times the motion's own time scale).
  void advance(double dt);
  // Jumps to the end: final values are applied, callbacks passed on the way and onComplete run.
  // An endless loop ends with its current pass.
  void complete();
  // Stops at once; nothing more is applied or called.
  void kill();

 protected:
  // `sweepReadsFrom` false: sweep() looks at `to` only, so `from` is not eased for it (and is 0).
  explicit Motion(Ease ease, bool sweepReadsFrom = true)
      : ease_(ease), sweepReadsFrom_(sweepReadsFrom), linear_(ease == Ease::Linear) {}

  void setPassDuration(double seconds) { passLength_ = seconds; }

  // The delay is over and the first pass begins: read start values here.
  virtual void begin() {}
  // Moves within one pass from position `from` to `to` (seconds into the pass, already eased;
  // `to` < `from` when a yoyo pass runs backward). `includeStart`: the pass has just begun, so
  // what sits exactly at `from` counts as reached.
  virtual void sweep(double from, double to, bool forward, bool includeStart) = 0;

  // A position within a pass of `duration` seconds, eased.
  double eased(double position, double duration) const { return linear_ ? position : easedOnCurve(position, duration); }

  bool hasOnComplete() const { return static_cast<bool>(onComplete_); }
  void fireOnComplete() {
    if (onComplete_) onComplete_();
  }

 private:
  friend class TweenRunner;
  friend class Sequence;
  void startIfDue();
  // eased() of a motion with an ease other than Linear or an ease curve.
  double easedOnCurve(double position, double duration) const;
  // passLength: passDuration(), asked by the caller. `endless`: the loop never ends (a few passes a step at most).
  void run(double dt, bool endless, double passLength);

  std::shared_ptr<const Curve> easeCurve_;
  std::function<bool()> alive_;
  engine::Handle<engine::EngineObject> aliveObject_;
  std::function<void()> onStart_;
  std::function<void()> onStepComplete_;
  std::function<void()> onComplete_;
  std::string id_;
  TargetKey target_ = 0;
  double delay_ = 0.0;
  double delayLeft_ = 0.0;
  double passPos_ = 0.0;
  double passLength_ = 0.0;
  double timeScale_ = 1.0;
  int loops_ = 1;
  int loopsDone_ = 0;
  TweenHandle handle_;
  Ease ease_;
  LoopType loopType_ = LoopType::Restart;
  TimeSource timeSource_ = TimeSource::Scaled;
  bool begun_ = false;
  bool passFresh_ = true;
  bool paused_ = false;
  bool done_ = false;
  bool killed_ = false;
  bool sweepReadsFrom_;
  bool aliveByObject_ = false;
  bool linear_;  // the Linear ease and no ease curve: eased() gives the position as it is
};

}  // namespace motion
