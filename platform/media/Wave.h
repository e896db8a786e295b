#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace media {

// Mono 16-bit sound samples.
struct Pcm {
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;

  double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

enum class Waveform { Sine, Square, Triangle, Noise };

// One placeholder sound: notes played one after another, each with a short fade in and out.
struct ToneSpec {
  std::vector<double> frequencies;  // Hz, one per note; 0 is a rest
  double noteSeconds = 0.1;
  double volume = 0.5;  // 0..1 of full scale
  Waveform waveform = Waveform::Sine;
  double slide = 0;  // Hz per second added over each note (rising or falling chirps)
};

Pcm makeTone(const ToneSpec& spec, int sampleRate = 44100);

// RIFF WAVE, PCM 16-bit mono.
std::vector<std::uint8_t> encodeWav(const Pcm& pcm);
// Reads 8- or 16-bit PCM WAVE data (stereo is mixed to mono); anything else gives nothing.
std::optional<Pcm> decodeWav(const std::vector<std::uint8_t>& bytes);

bool writeWav(const std::string& path, const Pcm& pcm);
std::optional<Pcm> readWav(const std::string& path);

}  // namespace media
