/*
 * Keeps named parameters and runs the clock of one looping state. play() restarts the clock, and
 * each advance() adds time scaled by the speed, then reports every loop that has ended.
 */
#include "platform/motion/Animator.h"

namespace motion {
namespace {
constexpr int kMaxLoopsPerStep = 1000;
}

void Animator::setInteger(std::string_view name, int value) {
  integers_.insert_or_assign(std::string(name), value);
}

int Animator::getInteger(std::string_view name) const {
  const auto it = integers_.find(name);
  return it == integers_.end() ? 0 : it->second;
}

void Animator::setBool(std::string_view name, bool value) {
  bools_.insert_or_assign(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
  const auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::play(std::string_view state, float loopSeconds) {
  ++generation_;
  state_ = state;
  loopLength_ = loopSeconds > 0.0f ? loopSeconds : 0.0;
  time_ = 0.0;
  loops_ = 0;
  if (wake_) wake_();
}

void Animator::advance(double dt) {
  if (state_.empty() || !(dt > 0.0)) return;
  time_ += dt * speed_;
  if (!(loopLength_ > 0.0)) return;
  const unsigned generation = generation_;
  // With a 0.5 s loop and time_ at 1.2, two notices go out and 0.2 stays. Loops beyond the cap
  // stay in time_ for the next step.
  for (int i = 0; i < kMaxLoopsPerStep && time_ >= loopLength_; ++i) {
    time_ -= loopLength_;
    ++loops_;
    // A copy, because a listener may call play(), which overwrites state_.
    const std::string name = state_;
    onLoop_.notify(name, loops_);
    // play() ran inside the notice, so the time and loop count now belong to the new state.
    if (generation_ != generation) return;
  }
}

}  // namespace motion
