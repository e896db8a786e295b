#pragma once

// The game's audio service as the utility library reaches it; the screens install their implementation.
// Without one, nothing plays.
class AudioControl {
 public:
  virtual ~AudioControl() = default;
  // Plays one of the interface sounds by its number (a close button plays 1).
  virtual void PlayAudio(int soundNumber) = 0;

  static AudioControl* installed();
  static void install(AudioControl* audio);  // nullptr uninstalls
};
