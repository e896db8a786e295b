/*
 * Plays clips and music through SDL_mixer, with a source id doubling as a mixer channel number.
 * The factory hands out a backend only after open() has succeeded, so the other methods can count
 * on a running mixer. Loaded chunks are collected in one list and stay there until destruction,
 * which lets channels keep reading them; a clip id is the list index plus one, leaving 0 to mean
 * failure. Music and sounds both start through playOn().
 */
#include "platform/engine/Log.h"
#include "platform/media/AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace media {
namespace {

// Clamping matters because SDL_mixer takes a negative volume as a query and would leave the old
// level in place. With a maximum of 128, 0.7 gives 89.6 + 0.5, cut to 90.
int mixVolume(float v) {
  return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// Channel 0 carries the music; sound source n plays on channel n.
class MixerAudioBackend : public AudioBackend {
 public:
  ~MixerAudioBackend() override {
    if (!opened_) return;
    // Channels stop before their chunks are freed, since the mixer reads chunk memory while
    // playing.
    Mix_HaltChannel(-1);
    for (Clip& clip : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      engine::logInfo(std::string("audio: no audio device: ") + SDL_GetError());
      return false;
    }
    // Opening with no device listed only makes the sound library print its own complaints.
    if (SDL_GetNumAudioDevices(0) == 0) {
      const char* driver = SDL_GetCurrentAudioDriver();
      engine::logInfo(std::string("audio: no audio device (") + (driver ? driver : "no driver") +
                      "); sounds are silent");
      // The destructor does nothing while opened_ is false, so each failing path here must undo
      // the subsystem start itself.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      engine::logInfo(std::string("audio: cannot open the mixer: ") + Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(1);
    // Keeps channel 0 out of SDL_mixer's automatic channel choice.
    Mix_ReserveChannels(1);
    opened_ = true;
    return true;
  }

  ClipId loadClip(const std::string& path) override {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      engine::logInfo("audio: cannot read clip " + path + ": " + Mix_GetError());
      return 0;
    }
    return keep(chunk);
  }

  ClipId addClip(const std::string& name, const Pcm& pcm) override {
    const std::vector<std::uint8_t> wav = encodeWav(pcm);
    // The reader points into wav, which must live until decoding ends; the final 1 makes the
    // loader close the reader.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
      engine::logInfo("audio: cannot use clip " + name + ": " + Mix_GetError());
      return 0;
    }
    return keep(chunk);
  }

  double clipSeconds(ClipId clip) const override {
    if (!valid(clip)) return 0;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) return 0;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // The chunk is held in the device's format, so its byte length is divided by bytes per second:
    // at 44100 Hz, stereo, 16 bit, 176400 bytes last one second.
    return static_cast<double>(clips_[clip - 1].chunk->alen) / (rate * channels * bytesPerSample);
  }

  void playMusic(ClipId clip, float volume, bool loop) override { playOn(0, clip, volume, loop); }
  void setMusicVolume(float volume) override { Mix_Volume(0, mixVolume(volume)); }
  void pauseMusic() override { Mix_Pause(0); }
  void resumeMusic() override { Mix_Resume(0); }
  void stopMusic() override { Mix_HaltChannel(0); }
  bool isMusicPlaying() const override { return Mix_Playing(0) && !Mix_Paused(0); }

  SourceId createSoundSource() override {
    // An argument of -1 only asks for the count. With just the music channel the count is 1, so
    // the first source gets id 1 and the channels grow to 2.
    const int channels = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(channels + 1);
    return channels;
  }
  void playSound(SourceId source, ClipId clip, float volume, bool loop) override {
    if (isSource(source)) playOn(source, clip, volume, loop);
  }
  void setSoundVolume(SourceId source, float volume) override {
    if (isSource(source)) Mix_Volume(source, mixVolume(volume));
  }
  void stopSound(SourceId source) override {
    if (isSource(source)) Mix_HaltChannel(source);
  }
  bool isSoundPlaying(SourceId source) const override { return isSource(source) && Mix_Playing(source) != 0; }

  void update(double) override {}

 private:
  struct Clip {
    Mix_Chunk* chunk;
  };

  ClipId keep(Mix_Chunk* chunk) {
    clips_.push_back({chunk});
    return static_cast<ClipId>(clips_.size());
  }
  bool valid(ClipId clip) const { return clip > 0 && clip <= static_cast<int>(clips_.size()); }
  // Excludes 0, so sound calls cannot touch the music channel.
  static bool isSource(SourceId source) { return source > 0 && source < Mix_AllocateChannels(-1); }

  void playOn(int channel, ClipId clip, float volume, bool loop) {
    if (!valid(clip)) return;
    Mix_Volume(channel, mixVolume(volume));
    // The last argument counts repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(channel, clips_[clip - 1].chunk, loop ? -1 : 0) < 0) {
      engine::logInfo(std::string("audio: cannot play: ") + Mix_GetError());
    }
  }

  std::vector<Clip> clips_;
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> makeMixerAudioBackend() {
  auto backend = std::make_unique<MixerAudioBackend>();
  if (!backend->open()) return nullptr;
  return backend;
}

}  // namespace media
