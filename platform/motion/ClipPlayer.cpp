/*
 * Holds clips under names and plays one of them at a time. The play calls resolve a name to an
 * index and meet in start(), which resets the time, wakes whoever advances the player and hands
 * out the first sample. From then on advance() moves the time and sends clips with channels
 * through applyStep().
 */
#include "platform/motion/ClipPlayer.h"

#include <algorithm>

namespace motion {

std::size_t ClipPlayer::find(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return i;
  return kNone;
}

void ClipPlayer::addClip(const ClipData& clip, std::string_view name) {
  addClip(std::make_shared<const ClipData>(clip), name);
}

void ClipPlayer::addClip(std::shared_ptr<const ClipData> clip, std::string_view name) {
  if (clip) add(std::move(clip), name);
}

std::optional<float> ClipPlayer::addAndPlay(std::shared_ptr<const ClipData> clip, std::string_view name) {
  if (!clip) return std::nullopt;
  const std::size_t at = add(std::move(clip), name);
  lastStarted_ = at;
  return start(at);
}

std::size_t ClipPlayer::add(std::shared_ptr<const ClipData> clip, std::string_view name) {
  std::size_t at = find(name);
  if (at == kNone) {
    at = clips_.size();
    clips_.push_back({std::string(name), std::move(clip)});
  } else {
    clips_[at].clip = std::move(clip);
  }
  // The old clip may have been freed by the replacement, so playing_ must be pointed at the new
  // one. The time is kept: at 0.3 s into a clip replaced by one of 0.2 s, the next advance()
  // clamps to 0.2 and ends it.
  if (playing_ && playingEntry_ == at) {
    leaveClock();
    playing_ = clips_[at].clip.get();
    playingSamples_ = playing_->hasChannels();
  }
  return at;
}

bool ClipPlayer::hasClip(std::string_view name) const {
  return find(name) != kNone;
}

float ClipPlayer::length(std::string_view name) const {
  const std::size_t at = find(name);
  return at == kNone ? 0.0f : clips_[at].clip->length;
}

bool ClipPlayer::play(std::string_view name) {
  return playTimed(name).has_value();
}

std::optional<float> ClipPlayer::playTimed(std::string_view name) {
  // An owner mostly plays one clip again and again (a piece's fall, step after step).
  std::size_t at = lastStarted_;
  // The remembered index can be tried first because entries are never removed.
  if (at == kNone || clips_[at].name != name) {
    at = find(name);
    if (at == kNone) return std::nullopt;
    lastStarted_ = at;
  }
  return start(at);
}

void ClipPlayer::leaveFollowedClock() {
  // The time must be read before the pointer is cleared, or the player would resume from its old,
  // waiting time.
  time_ = *clock_;
  clock_ = nullptr;
  callWake();
}

float ClipPlayer::start(std::size_t at) {
  clock_ = nullptr;
  playing_ = clips_[at].clip.get();
  playingEntry_ = at;
  playingSamples_ = playing_->hasChannels();
  time_ = 0.0;
  const float length = playing_->length;
  callWake();
  if (apply_ && playingSamples_) apply_(sampleClip(*playing_, 0.0f));
  return length;
}

void ClipPlayer::stop() {
  clock_ = nullptr;
  playing_ = nullptr;
  playingEntry_ = kNone;
  time_ = 0.0;
}

const std::string& ClipPlayer::playingName() const {
  static const std::string none;
  return playingEntry_ != kNone ? clips_[playingEntry_].name : none;
}

void ClipPlayer::applyStep(const ClipData& clip, bool ended) {
  // Stopping comes before the apply call, so a clip started from inside that call is not stopped
  // again. stop() also zeroes time_, which is why the last sample is taken at clip.length.
  if (ended) stop();
  if (apply_) apply_(sampleClip(clip, ended ? clip.length : static_cast<float>(time_)));
}

}  // namespace motion
