/*
 * Plays one animation as a clock, reporting the events and completions it passes. play() and
 * clearTrack() change generation_, and advance() compares it after callbacks, because a listener
 * may replace the track in the middle of a step; the rest of that step is then dropped.
 */
#include "platform/motion/SkeletonPlayer.h"

namespace motion {
namespace {
// Bounds one step: a 0.01 s loop given 20 s would need 2000 passes, but stops after 1000 and drops
// the remaining time.
constexpr int kMaxLoopsPerStep = 1000;
}

void SkeletonPlayer::setData(std::shared_ptr<const SkeletonData> data, std::string_view skin) {
  data_ = std::move(data);
  skin_.clear();
  if (data_ && !data_->skins.empty()) skin_ = data_->hasSkin(skin) ? std::string(skin) : data_->skins.front();
  // current_ may point into the data just released, so the track has to be cleared with it.
  clearTrack();
  inSetupPose_ = true;
}

bool SkeletonPlayer::setSkin(std::string_view skin) {
  if (!data_ || !data_->hasSkin(skin)) return false;
  skin_ = skin;
  return true;
}

bool SkeletonPlayer::play(int track, std::string_view animation, bool loop) {
  if (track != kTrack) return false;
  ++generation_;
  // Drops the former entry's notice, so onEntryComplete() has to be called after play().
  entryComplete_ = nullptr;
  current_ = data_ ? data_->findAnimation(animation) : nullptr;
  animation_ = animation;
  duration_ = current_ ? current_->duration : 0.0;
  time_ = 0.0;
  loop_ = loop;
  active_ = true;
  finished_ = false;
  // Marks the start of a pass, so that an event at time 0 is reported.
  passFresh_ = true;
  if (wake_) wake_();
  return current_ != nullptr;
}

void SkeletonPlayer::clearTrack() {
  ++generation_;
  entryComplete_ = nullptr;
  current_ = nullptr;
  animation_.clear();
  duration_ = 0.0;
  time_ = 0.0;
  active_ = false;
  finished_ = false;
  loop_ = false;
}

bool SkeletonPlayer::fireEvents(double from, double to, bool includeStart) {
  if (!current_ || current_->events.empty() || onEvent_.empty()) return true;
  const unsigned generation = generation_;
  for (const SkeletonEvent& e : current_->events) {
    if (e.time > to) break;
    if (e.time > from || (includeStart && e.time == from)) {
      onEvent_.notify(animation_, e);
      // Leaves before the loop touches the events again, since a listener that set new data may
      // have freed them.
      if (generation_ != generation) return false;
    }
  }
  return true;
}

void SkeletonPlayer::advance(double dt) {
  if (!active_ || finished_) return;
  inSetupPose_ = false;
  double left = dt > 0.0 ? dt * timeScale_ : 0.0;
  const unsigned generation = generation_;
  for (int loops = 0; loops < kMaxLoopsPerStep; ++loops) {
    // With duration 1, time 0.9 and 0.3 left, this pass ends with 0.2 over, and the next one stops
    // at 0.2.
    const double end = time_ + left;
    if (end < duration_) {
      if (!fireEvents(time_, end, passFresh_)) return;
      time_ = end;
      passFresh_ = false;
      return;
    }
    if (!fireEvents(time_, duration_, passFresh_)) return;
    left -= duration_ - time_;
    time_ = duration_;
    passFresh_ = false;
    // Set before the notices, so listeners see the completion and a play() made by one of them is
    // not overwritten.
    if (!loop_) finished_ = true;
    // The name is copied: a listener may replace the animation while it runs.
    const std::string name = animation_;
    if (entryComplete_) {
      // Copied: the notice may replace the track, which drops the stored one while it runs.
      const auto notice = entryComplete_;
      notice();
      // If the notice replaced the track, the general completion listeners are not told of this
      // pass.
      if (generation_ != generation) return;
    }
    onComplete_.notify(name);
    if (generation_ != generation || !loop_) return;
    time_ = 0.0;
    passFresh_ = true;
    // A loop of no length completes once per step instead of using up the whole pass limit.
    if (!(duration_ > 0.0) || !(left > 0.0)) return;
  }
}

}  // namespace motion
