#include "platform/motion/ClipPlayer.h"

#include <algorithm>

namespace motion {

void ClipPlayer::addClip(const ClipData& clip, std::string_view name) {
  addClip(std::make_shared<const ClipData>(clip), name);
}

void ClipPlayer::addClip(std::shared_ptr<const ClipData> clip, std::string_view name) {
  if (!clip) return;
  const std::string key(name);
  const bool replacingPlaying = playing_ && *playingName_ == key;
  const ClipData* stored = clips_.insert_or_assign(key, std::move(clip)).first->second.get();
  if (replacingPlaying) {
    playing_ = stored;
    playingSamples_ = stored->hasChannels();
  }
}

bool ClipPlayer::hasClip(std::string_view name) const {
  return clips_.find(name) != clips_.end();
}

float ClipPlayer::length(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? 0.0f : it->second->length;
}

bool ClipPlayer::play(std::string_view name) {
  return playTimed(name).has_value();
}

std::optional<float> ClipPlayer::playTimed(std::string_view name) {
  // An owner mostly plays one clip again and again (a piece's fall, step after step).
  const ClipEntry* entry = lastStarted_;
  if (!entry || entry->first != name) {
    const auto it = clips_.find(name);
    if (it == clips_.end()) return std::nullopt;
    entry = lastStarted_ = &*it;
  }
  playing_ = entry->second.get();
  playingName_ = &entry->first;
  playingSamples_ = playing_->hasChannels();
  time_ = 0.0;
  const float length = playing_->length;
  if (wake_) wake_();
  if (apply_ && playingSamples_) apply_(sampleClip(*playing_, 0.0f));
  return length;
}

void ClipPlayer::stop() {
  playing_ = nullptr;
  playingName_ = nullptr;
  time_ = 0.0;
}

const std::string& ClipPlayer::playingName() const {
  static const std::string none;
  return playingName_ ? *playingName_ : none;
}

void ClipPlayer::advance(double dt) {
  if (!playing_) return;
  time_ = std::min(time_ + (dt > 0.0 ? dt : 0.0), static_cast<double>(playing_->length));
  const ClipData* clip = playing_;
  const bool samples = playingSamples_;
  const bool ended = time_ >= clip->length;
  if (ended) stop();
  // The last step lands on the clip's end sample exactly.
  if (apply_ && samples) apply_(sampleClip(*clip, ended ? clip->length : static_cast<float>(time_)));
}

}  // namespace motion
