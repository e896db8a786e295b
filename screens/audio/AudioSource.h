#pragma once

#include "platform/engine/Component.h"
#include "platform/media/AudioBackend.h"

namespace screens {

// One place sound comes from, on a scene object. The music source plays on the audio backend's one music
// channel; a sound source owns one backend sound source, made on first play. Copying the object (a template
// or Instantiate) copies the settings, never the backend source.
class AudioSource : public engine::Component {
 public:
  bool isMusic = false;
  media::ClipId clip = 0;
  float volume = 1;
  bool loop = false;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;
  // Sets the volume, and the playing sound's volume at once.
  void setVolume(float value);

  void onDestroy() override;

  // The backend sound source; 0 before the first play and for the music source.
  media::SourceId sourceId() const { return source_; }

 private:
  media::SourceId source_ = 0;
};

}  // namespace screens
