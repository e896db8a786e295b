#include "platform/motion/Motion.h"

#include <algorithm>
#include <limits>

namespace motion {
namespace {
constexpr int kMaxEndlessPassesPerStep = 1000;
}  // namespace

Motion& Motion::setDelay(double seconds) {
  delay_ = seconds > 0.0 ? seconds : 0.0;
  if (!begun_) delayLeft_ = delay_;
  return *this;
}

Motion& Motion::setLoops(int count, LoopType type) {
  loops_ = count == 0 ? 1 : (count < 0 ? kInfiniteLoops : count);
  loopType_ = type;
  return *this;
}

Motion& Motion::setEase(Ease ease) {
  ease_ = ease;
  linear_ = !easeCurve_ && ease_ == Ease::Linear;
  return *this;
}

Motion& Motion::setEaseCurve(std::shared_ptr<const Curve> curve) {
  easeCurve_ = std::move(curve);
  linear_ = !easeCurve_ && ease_ == Ease::Linear;
  return *this;
}

Motion& Motion::setId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Motion& Motion::setTarget(TargetKey target) {
  target_ = target;
  return *this;
}

Motion& Motion::setTimeSource(TimeSource source) {
  timeSource_ = source;
  return *this;
}

Motion& Motion::setTimeScale(double scale) {
  timeScale_ = scale > 0.0 ? scale : 0.0;
  return *this;
}

Motion& Motion::setAlive(std::function<bool()> alive) {
  alive_ = std::move(alive);
  aliveObject_.reset();
  aliveByObject_ = false;
  return *this;
}

Motion& Motion::setAliveWhile(const engine::EngineObject& object) {
  alive_ = nullptr;
  aliveObject_ = &object;
  aliveByObject_ = true;
  return *this;
}

Motion& Motion::onStart(std::function<void()> callback) {
  onStart_ = std::move(callback);
  return *this;
}

Motion& Motion::onStepComplete(std::function<void()> callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}

Motion& Motion::onComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Motion& Motion::setPaused(bool paused) {
  paused_ = paused;
  return *this;
}

double Motion::totalDuration() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + passDuration() * loops_;
}

void Motion::kill() {
  done_ = true;
  killed_ = true;
}

void Motion::startIfDue() {
  begun_ = true;
  delayLeft_ = 0.0;
  passFresh_ = true;
  begin();
  if (onStart_) onStart_();
}

double Motion::easedOnCurve(double position, double duration) const {
  if (!(duration > 0.0)) return position;
  if (easeCurve_) return duration * easeCurve_->evaluate(static_cast<float>(position / duration));
  return duration * applyEase(ease_, static_cast<float>(position / duration));
}

// Inlined into advance, which every running motion calls each frame. The pass limit of an endless loop is
// only asked once a pass ends, which most steps do not reach.
[[gnu::always_inline]] inline void Motion::run(double dt, bool endless, double passLength) {
  const double duration = std::max(passLength, 0.0);
  for (int passes = 0;;) {
    const bool forward = !(loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1);
    const double take = std::min(dt, duration - passPos_);
    const double next = passPos_ + take;
    // A pass that begins going forward counts what sits at its start; a yoyo's forward pass
    // after a backward one does not, since the backward pass already reached it.
    const bool includeStart = passFresh_ && forward && (loopsDone_ == 0 || loopType_ == LoopType::Restart);
    if (take > 0.0 || passFresh_) {
      if (forward) {
        sweep(sweepReadsFrom_ ? eased(passPos_, duration) : 0.0, eased(next, duration), true, includeStart);
      } else {
        sweep(sweepReadsFrom_ ? eased(duration - passPos_, duration) : 0.0, eased(duration - next, duration), false,
              includeStart);
      }
    }
    passFresh_ = false;
    if (done_) return;
    passPos_ = next;
    dt -= take;
    if (passPos_ < duration) return;

    ++loopsDone_;
    ++passes;
    if (onStepComplete_) {
      onStepComplete_();
      if (done_) return;
    }
    if (loops_ >= 0 && loopsDone_ >= loops_) {
      done_ = true;
      if (onComplete_) onComplete_();
      return;
    }
    passPos_ = 0.0;
    passFresh_ = true;
    if (!(dt > 0.0)) return;
    // An endless loop of very short passes must not spin a frame away, and one of passes of no length takes one
    // pass a step.
    if (endless && passes >= (duration > 0.0 ? kMaxEndlessPassesPerStep : 1)) return;
  }
}

void Motion::advance(double dt) {
  if (done_ || paused_) return;
  if (!targetAlive()) {
    kill();
    return;
  }
  dt = dt > 0.0 ? dt * timeScale_ : 0.0;  // negative or NaN deltas do not move anything
  if (!begun_) {
    if (delayLeft_ > dt) {
      delayLeft_ -= dt;
      return;
    }
    dt -= delayLeft_;
    startIfDue();
    if (done_) return;
  }
  // Most steps move within a forward pass already begun and stay in it: run's first round, with nothing to keep
  // across the sweep but where the playhead goes.
  if (!passFresh_ && !(loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1)) {
    const double duration = std::max(passLength_, 0.0);
    const double take = std::min(dt, duration - passPos_);
    const double next = passPos_ + take;
    if (next < duration) {
      if (take > 0.0) sweep(sweepReadsFrom_ ? eased(passPos_, duration) : 0.0, eased(next, duration), true, false);
      if (!done_) passPos_ = next;
      return;
    }
  }
  run(dt, loops_ < 0, passLength_);
}

void Motion::complete() {
  if (done_) return;
  if (!begun_) {
    startIfDue();
    if (done_) return;
  }
  if (loops_ < 0) loops_ = loopsDone_ + 1;
  run(std::numeric_limits<double>::infinity(), false, passLength_);
}

}  // namespace motion
