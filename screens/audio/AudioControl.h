#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/MyBehaviour.h"
#include "platform/engine/TextMap.h"
#include "platform/media/AudioBackend.h"
#include "screens/audio/AudioSource.h"
#include "screens/audio/AudioSpace.h"

namespace screens {

// The game's one audio service: a music source and a growing pool of sound sources cloned from a template
// source, with the live music and sound volumes. Sounds and music are played by a key of the audio key table
// (AudioSpace). The profile's switches are asked by the callers (UserUtility), not here. Without a live
// service every play is ignored. The pool never shrinks; a play makes a new source only when every source is
// busy.
class AudioControl : public MyBehaviour {
 public:
  static constexpr const char* BGM = "AudioControlBGM";
  static constexpr const char* Sound = "AudioControlSound";

  engine::Handle<AudioSource> m_BGMAudioSource;    // set in the scene
  engine::Handle<AudioSource> m_SoundAudioSource;  // set in the scene: the template of the pool
  float m_BGMVolume = 1;
  float m_SoundVolume = 1;
  float m_BGMVolumecache = 1;  // the volume last handed to PlayBGM; not read
  std::vector<engine::Handle<AudioSource>> m_SoundAudioSources;

  static AudioControl* Instance();

  // The row of the key as music (its clip and loop flag, at the live music volume) or as a sound (never
  // looping, at the live sound volume). An unknown key plays nothing.
  static void PlayAudioDic(std::string_view key, bool isBgm);
  static void PlayBGM(media::ClipId clip, float volume, bool loop);
  static void PlaySound(media::ClipId clip, float volume, bool loop);
  // Plays on that source at the live sound volume; the volume given is not applied.
  static void PlaySound1(AudioSource& source, media::ClipId clip, float volume, bool loop);

  // Sets the live music volume and the music source's volume; not stored.
  void updateMusicVolume(float value);
  void updateSoundVolume(float value);
  void onPauseBGM(std::any parameter);
  void onResumeBGM(std::any parameter);
  // Handlers of "AudioControlBGM" and "AudioControlSound", and called by the profile when a switch changes:
  // empty, so a change affects only plays that start later.
  void SetBGM(std::any parameter);
  void SetSound(std::any parameter);

  // The backend clip of a catalogue audio clip id; 0, with one log line per id, when it has none.
  media::ClipId clipOf(std::string_view catalogueId);

  void OnAwake() override;
  void RegistEvent() override;
  void RemoveEvent() override;
  // Nothing is undone when the service goes: it lives for the whole run.
  void onDestroy() override {}

 private:
  AudioSource* pickSoundSource();

  engine::TextMap<media::ClipId> clips_;
};

}  // namespace screens
