#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/InlineList.h"
#include "platform/motion/Clip.h"

namespace motion {

// The clip stand-in: clips added under names, one playing at a time, once through. Each step
// hands the playing clip's sample to the apply function (the binding writes it to a transform
// or a group alpha); a clip without channels has no sample to hand, so it only times.
class ClipPlayer {
 public:
  ClipPlayer() = default;
  // It points into its own clip table.
  ClipPlayer(const ClipPlayer&) = delete;
  ClipPlayer& operator=(const ClipPlayer&) = delete;

  void addClip(const ClipData& clip, std::string_view name);
  // The same clip shared with whoever else holds it (a loaded asset is never copied). Null adds nothing.
  void addClip(std::shared_ptr<const ClipData> clip, std::string_view name);
  bool hasClip(std::string_view name) const;
  // The clip's length in seconds; 0 for a name that was not added.
  float length(std::string_view name) const;

  // Starts the named clip from its beginning, replacing the one playing. False for an unknown name.
  bool play(std::string_view name);
  // play() and the started clip's length with one look-up; nothing (and nothing started) for an unknown name.
  std::optional<float> playTimed(std::string_view name);
  // addClip(clip, name), then playTimed(name) without looking the name up again (a player set up at its first
  // play). Null adds and starts nothing.
  std::optional<float> addAndPlay(std::shared_ptr<const ClipData> clip, std::string_view name);
  void stop();
  bool isPlaying() const { return playing_ != nullptr; }
  // A clip without channels plays: a step only moves its time (and may end it), handing nothing and calling nothing.
  bool onlyTimes() const { return playing_ != nullptr && !playingSamples_; }
  const std::string& playingName() const;
  // The playing clip's length in seconds; 0 when none plays.
  float playingLength() const { return playing_ ? playing_->length : 0.0f; }
  double time() const { return clock_ ? *clock_ : time_; }

  // For the animation phase, which times the players of clips of a length only that it steps alike by one clock
  // they share: while the player follows the clock, time() reads it and the player's own time waits. The clock
  // must live while any player follows it. play and stop leave the clock; advance, and an addClip that replaces
  // the playing clip, leave it as leaveClock() does first.
  void followClock(const double* clock) { clock_ = clock; }
  bool follows(const double* clock) const { return clock_ == clock; }
  // Takes the clock's time as the player's own, leaves the clock and calls the wake function (nothing when it
  // follows none).
  void leaveClock() {
    if (clock_) leaveFollowedClock();
  }

  void setApply(std::function<void(const ClipSample&)> apply) { apply_ = std::move(apply); }
  // Called by each play() that starts a clip, so that whoever advances the player knows it
  // has work again.
  void setOnWake(std::function<void()> wake) {
    wake_ = std::move(wake);
    wakeFunction_ = nullptr;
  }
  // The same by a plain function called with `context`: no function object to make, call or free.
  void setOnWake(void (*wake)(void*), void* context) {
    wake_ = nullptr;
    wakeFunction_ = wake;
    wakeContext_ = context;
  }
  // Inline: most clips the board plays only time (no samples), and the animation phase steps every playing one.
  void advance(double dt) {
    if (!playing_) return;
    if (clock_) leaveFollowedClock();
    time_ = std::min(time_ + (dt > 0.0 ? dt : 0.0), static_cast<double>(playing_->length));
    const ClipData* clip = playing_;
    const bool ended = time_ >= clip->length;
    if (playingSamples_) {
      applyStep(*clip, ended);
    } else if (ended) {
      stop();
    }
  }

 private:
  struct ClipEntry {
    std::string name;
    std::shared_ptr<const ClipData> clip;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The rest of a step of a clip with samples: the end, then the sample (the last step lands on the clip's end
  // sample exactly).
  void applyStep(const ClipData& clip, bool ended);
  // Calls the wake function, if any.
  void callWake() {
    if (wakeFunction_) {
      wakeFunction_(wakeContext_);
    } else if (wake_) {
      wake_();
    }
  }
  // leaveClock() of a player that follows a clock.
  void leaveFollowedClock();
  // The index of the named clip, kNone for none.
  std::size_t find(std::string_view name) const;
  // Adds the clip under the name, or replaces the one of that name; returns its index.
  std::size_t add(std::shared_ptr<const ClipData> clip, std::string_view name);
  // Starts the clip at the index; returns its length.
  float start(std::size_t at);

  // A player holds a handful of clips (a piece's fall, its bounce, its clear), so they are kept in the order
  // they were added and found by a walk, without a tree node per clip. The first two sit in the player itself
  // (every new piece makes two players: one for its fall, one for its visual's bounce and clear). Entries are
  // never removed: an index stays good.
  engine::InlineList<ClipEntry, 2> clips_;
  std::size_t lastStarted_ = kNone;  // the entry the last play started
  std::function<void(const ClipSample&)> apply_;
  std::function<void()> wake_;
  void (*wakeFunction_)(void*) = nullptr;
  void* wakeContext_ = nullptr;
  const double* clock_ = nullptr;  // the shared clock it follows, if any
  const ClipData* playing_ = nullptr;
  std::size_t playingEntry_ = kNone;          // the entry of the playing clip
  bool playingSamples_ = false;               // the playing clip has channels
  double time_ = 0.0;
};

}  // namespace motion
