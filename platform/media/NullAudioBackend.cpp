/*
 * Imitates an audio device by bookkeeping alone: starting a clip fills in a voice and logs it, and
 * update() counts the voice's time down until it stops. Clip and source ids are vector indexes
 * plus one, with 0 for a clip that could not be loaded. Calls with an unknown id are ignored, so a
 * bad clip leaves whatever was playing untouched.
 */
#include "platform/media/NullAudioBackend.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace media {
namespace {
std::string volumeText(float v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  return buffer;
}
float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

ClipId NullAudioBackend::loadClip(const std::string& path) {
  const std::optional<Pcm> pcm = readWav(path);
  if (!pcm) {
    engine::logInfo("audio: cannot read clip " + path);
    return 0;
  }
  return addClip(std::filesystem::path(path).stem().string(), *pcm);
}

ClipId NullAudioBackend::addClip(const std::string& name, const Pcm& pcm) {
  clips_.push_back({name, pcm.seconds()});
  return static_cast<ClipId>(clips_.size());
}

double NullAudioBackend::clipSeconds(ClipId clip) const {
  return validClip(clip) ? clips_[clip - 1].seconds : 0;
}

std::string NullAudioBackend::clipName(ClipId clip) const {
  return validClip(clip) ? clips_[clip - 1].name : "";
}

// Overwrites the whole voice, so restarting also clears an old pause and resets the remaining
// time.
void NullAudioBackend::start(Voice& voice, ClipId clip, float volume, bool loop) {
  voice = Voice{clip, clamp01(volume), loop, true, false, clipSeconds(clip)};
}

void NullAudioBackend::playMusic(ClipId clip, float volume, bool loop) {
  if (!validClip(clip)) return;
  start(music_, clip, volume, loop);
  engine::logInfo("audio: music " + clipName(clip) + " volume " + volumeText(music_.volume) + (loop ? " looping" : ""));
}

void NullAudioBackend::setMusicVolume(float volume) {
  music_.volume = clamp01(volume);
}
void NullAudioBackend::pauseMusic() {
  // Pausing takes hold only during playback; a pause requested while stopped would otherwise
  // linger in the state.
  music_.paused = music_.playing;
}
void NullAudioBackend::resumeMusic() {
  music_.paused = false;
}
void NullAudioBackend::stopMusic() {
  music_.playing = music_.paused = false;
}
bool NullAudioBackend::isMusicPlaying() const {
  return music_.playing && !music_.paused;
}

SourceId NullAudioBackend::createSoundSource() {
  sounds_.emplace_back();
  return static_cast<SourceId>(sounds_.size());
}

// The pointer leads into sounds_ and may dangle once createSoundSource() grows the vector.
const NullAudioBackend::Voice* NullAudioBackend::sound(SourceId source) const {
  return source > 0 && source <= static_cast<int>(sounds_.size()) ? &sounds_[source - 1] : nullptr;
}

void NullAudioBackend::playSound(SourceId source, ClipId clip, float volume, bool loop) {
  if (!sound(source) || !validClip(clip)) return;
  start(sounds_[source - 1], clip, volume, loop);
  engine::logInfo("audio: sound " + clipName(clip) + " on source " + std::to_string(source) + " volume " +
                  volumeText(clamp01(volume)) + (loop ? " looping" : ""));
}

void NullAudioBackend::setSoundVolume(SourceId source, float volume) {
  // The const lookup serves as the range check; the voice is then indexed directly to be writable.
  if (sound(source)) sounds_[source - 1].volume = clamp01(volume);
}

void NullAudioBackend::stopSound(SourceId source) {
  if (sound(source)) sounds_[source - 1].playing = false;
}

bool NullAudioBackend::isSoundPlaying(SourceId source) const {
  const Voice* voice = sound(source);
  return voice && voice->playing;
}

void NullAudioBackend::update(double seconds) {
  auto advance = [seconds](Voice& voice) {
    // Paused and looping voices lose no time, so a loop runs until it is stopped or replaced.
    if (!voice.playing || voice.paused || voice.loop) return;
    // A clip of 0.5 seconds updated in steps of 0.2 goes to 0.3, 0.1 and then below zero, ending
    // on the third update.
    voice.remaining -= seconds;
    if (voice.remaining <= 0) voice.playing = false;
  };
  advance(music_);
  for (Voice& voice : sounds_) advance(voice);
}

}  // namespace media
