#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/motion/Listeners.h"
#include "platform/motion/SkeletonData.h"

namespace motion {

// The skeletal-animation stand-in: one track (track 0) that plays a named animation of its
// SkeletonData once or looping, reports its events and its completion on time, and keeps the
// skin and animation name the renderer's placeholder shows.
//
// An animation the skeleton does not have still plays, as an empty one: it completes on the
// next step. Callers that wait for a completion (the board does) never hang on a wrong name.
class SkeletonPlayer {
 public:
  static constexpr int kTrack = 0;

  // Sets the skeleton; `skin` empty or unknown picks the data's first skin. Clears the track.
  void setData(std::shared_ptr<const SkeletonData> data, std::string_view skin = {});
  const SkeletonData* data() const { return data_.get(); }

  // False (and the skin unchanged) when the skeleton has no such skin.
  bool setSkin(std::string_view skin);
  const std::string& skin() const { return skin_; }

  // Back to the setup pose. The track keeps its animation and time; the next step poses it again.
  void setToSetupPose() { inSetupPose_ = true; }
  bool inSetupPose() const { return inSetupPose_; }

  // Replaces what the track plays and starts at time 0. Returns false when the skeleton has
  // no animation of that name or the track is not 0 (nothing then changes for track != 0).
  bool play(int track, std::string_view animation, bool loop);
  void clearTrack();

  void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
  float timeScale() const { return timeScale_; }

  // Empty when the track is clear. A finished one-shot animation stays current.
  const std::string& currentAnimation() const { return animation_; }
  bool isLooping() const { return loop_; }
  bool isComplete() const { return finished_; }
  // Something plays that advance() still moves: a loop, or a one-shot not yet complete.
  bool isRunning() const { return active_ && !finished_; }
  double trackTime() const { return time_; }
  double duration() const { return duration_; }

  // Listeners get the animation's name; they may play, clear or add listeners.
  int addCompleteListener(std::function<void(const std::string&)> fn) { return onComplete_.add(std::move(fn)); }
  int addEventListener(std::function<void(const std::string&, const SkeletonEvent&)> fn) {
    return onEvent_.add(std::move(fn));
  }
  // A completion notice for what the track plays now only (each pass, for a loop). It is
  // dropped, unheard, when the track is replaced or cleared.
  void onEntryComplete(std::function<void()> fn) { entryComplete_ = std::move(fn); }

  void removeListener(int id) {
    onComplete_.remove(id);
    onEvent_.remove(id);
  }

  // Called by each play() on track 0, so that whoever advances the player knows it has work again.
  void setOnWake(std::function<void()> wake) { wake_ = std::move(wake); }

  void advance(double dt);

 private:
  // Runs the events in (from, to], or [from, to] at the start of a pass. False when a listener
  // replaced the track meanwhile.
  bool fireEvents(double from, double to, bool includeStart);

  std::shared_ptr<const SkeletonData> data_;
  const SkeletonAnimation* current_ = nullptr;  // null for an unknown or no animation
  std::string skin_;
  std::string animation_;
  Listeners<const std::string&> onComplete_;
  Listeners<const std::string&, const SkeletonEvent&> onEvent_;
  std::function<void()> entryComplete_;
  std::function<void()> wake_;
  double time_ = 0.0;
  double duration_ = 0.0;
  unsigned generation_ = 0;  // changes whenever the track is replaced
  float timeScale_ = 1.0f;
  bool active_ = false;
  bool loop_ = false;
  bool finished_ = false;
  bool passFresh_ = false;
  bool inSetupPose_ = false;
};

}  // namespace motion
