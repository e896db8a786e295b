#pragma once

#include "platform/media/Wave.h"

#include <memory>
#include <string>

namespace media {

// A loaded sound or piece of music; 0 is no clip.
using ClipId = int;
// One sound source of the pool; 0 is no source.
using SourceId = int;

// What the game's audio service plays through: one music source and a pool of sound sources that
// the caller grows. Volumes are 0..1. Playing an unknown clip or on an unknown source does nothing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // A WAVE file; 0 (and a log line) when it cannot be read.
  virtual ClipId loadClip(const std::string& path) = 0;
  virtual ClipId addClip(const std::string& name, const Pcm& pcm) = 0;
  virtual double clipSeconds(ClipId clip) const = 0;

  virtual void playMusic(ClipId clip, float volume, bool loop) = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;
  virtual bool isMusicPlaying() const = 0;

  virtual SourceId createSoundSource() = 0;
  virtual void playSound(SourceId source, ClipId clip, float volume, bool loop) = 0;
  virtual void setSoundVolume(SourceId source, float volume) = 0;
  virtual void stopSound(SourceId source) = 0;
  virtual bool isSoundPlaying(SourceId source) const = 0;

  // Advances the backend's clock; the null backend ends clips here, a device needs nothing.
  virtual void update(double seconds) = 0;
};

// SDL2_mixer on the default audio device; nothing when no device opens.
std::unique_ptr<AudioBackend> makeMixerAudioBackend();

}  // namespace media
