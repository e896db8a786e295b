/*
 * Plays through the shared audio backend, with isMusic choosing on each call between the single
 * music channel and this component's own backend sound source. The settings are plain fields that
 * reach the backend when Play or setVolume passes them on.
 */
#include "screens/audio/AudioSource.h"

#include "platform/media/Audio.h"

namespace screens {

void AudioSource::Play() {
  media::AudioBackend& backend = media::audio();
  if (isMusic) {
    backend.playMusic(clip, volume, loop);
    return;
  }
  // The backend source is made once and reused by later plays; Stop keeps it as well.
  if (source_ == 0) source_ = backend.createSoundSource();
  backend.playSound(source_, clip, volume, loop);
}

void AudioSource::Pause() {
  // Pausing applies to music only; on a sound source this does nothing.
  if (isMusic) media::audio().pauseMusic();
}

void AudioSource::UnPause() {
  if (isMusic) media::audio().resumeMusic();
}

void AudioSource::Stop() {
  if (isMusic) {
    media::audio().stopMusic();
  } else if (source_ != 0) {
    media::audio().stopSound(source_);
  }
}

bool AudioSource::isPlaying() const {
  if (isMusic) return media::audio().isMusicPlaying();
  return source_ != 0 && media::audio().isSoundPlaying(source_);
}

void AudioSource::setVolume(float value) {
  // Stored even when nothing has played yet, so the first Play starts at this volume.
  volume = value;
  if (isMusic) {
    media::audio().setMusicVolume(value);
  } else if (source_ != 0) {
    media::audio().setSoundVolume(source_, value);
  }
}

void AudioSource::onDestroy() {
  // Destroying the music source's object leaves the music channel playing; only a sound is
  // stopped.
  if (!isMusic && source_ != 0) media::audio().stopSound(source_);
}

}  // namespace screens
