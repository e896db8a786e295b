#pragma once

#include "platform/media/AudioBackend.h"

#include <vector>

namespace media {

// Plays nothing, logs what a device would play ("audio: sound <clip> on source <n> volume <v>"),
// and keeps each clip "playing" for its length of game time, so is-playing answers as it would.
class NullAudioBackend : public AudioBackend {
 public:
  ClipId loadClip(const std::string& path) override;
  ClipId addClip(const std::string& name, const Pcm& pcm) override;
  double clipSeconds(ClipId clip) const override;

  void playMusic(ClipId clip, float volume, bool loop) override;
  void setMusicVolume(float volume) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override;
  bool isMusicPlaying() const override;

  SourceId createSoundSource() override;
  void playSound(SourceId source, ClipId clip, float volume, bool loop) override;
  void setSoundVolume(SourceId source, float volume) override;
  void stopSound(SourceId source) override;
  bool isSoundPlaying(SourceId source) const override;

  void update(double seconds) override;

  // What each source is set to, for tests.
  struct Voice {
    ClipId clip = 0;
    float volume = 1;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    double remaining = 0;
  };
  const Voice& music() const { return music_; }
  const Voice* sound(SourceId source) const;
  std::string clipName(ClipId clip) const;

 private:
  struct Clip {
    std::string name;
    double seconds = 0;
  };
  bool validClip(ClipId clip) const { return clip > 0 && clip <= static_cast<int>(clips_.size()); }
  void start(Voice& voice, ClipId clip, float volume, bool loop);

  std::vector<Clip> clips_;
  Voice music_;
  std::vector<Voice> sounds_;
};

}  // namespace media
