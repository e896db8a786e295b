#pragma once

#include <string_view>

// The game's audio service as the core reaches it: the profile's sound switches and sounds by key, and the
// utility library's interface sounds by number. The screens install their implementation; without one,
// nothing plays.
class AudioControl {
 public:
  virtual ~AudioControl() = default;
  // Plays the entry of the audio key table as music or as a sound.
  virtual void PlayAudioDic(std::string_view key, bool isMusic) = 0;
  // The profile's music / sound switch changed. The game's service does nothing here: plays ask the switch
  // when they start, so a change affects only later plays and music already playing goes on.
  virtual void SetBGM() = 0;
  virtual void SetSound() = 0;
  // Plays one of the interface sounds by its number (a close button plays 1).
  virtual void PlayAudio(int soundNumber) = 0;

  static AudioControl* installed();
  static void install(AudioControl* audio);  // nullptr uninstalls
};
