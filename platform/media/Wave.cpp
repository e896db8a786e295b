/*
 * Synthesises tones and converts mono samples to and from WAV bytes. makeTone() builds a Pcm from
 * a spec, encodeWav() lays it out behind a 44-byte header, and decodeWav() walks the chunks of a
 * byte buffer back into a Pcm. writeWav() and readWav() only add file access around those two. The
 * byte helpers work low byte first, as WAV requires, whatever the machine's own order.
 */
#include "platform/media/Wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace media {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Does no bounds check: the caller must know that at + 1 lies inside the buffer.
std::uint32_t get16(const std::vector<std::uint8_t>& in, std::size_t at) {
  return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8);
}
std::uint32_t get32(const std::vector<std::uint8_t>& in, std::size_t at) {
  return get16(in, at) | (get16(in, at + 2) << 16);
}
bool tagAt(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
  return at + 4 <= in.size() && std::equal(tag, tag + 4, in.begin() + static_cast<std::ptrdiff_t>(at));
}

// Phase counts cycles, not radians, and only its fraction matters. The triangle gives -1 at 0, 0
// at 0.25 and 1 at 0.5. Noise ignores phase and advances the caller's generator state instead.
double wave(Waveform form, double phase, std::uint32_t& noise) {
  switch (form) {
    case Waveform::Sine:
      return std::sin(2 * std::numbers::pi * phase);
    case Waveform::Square:
      return phase - std::floor(phase) < 0.5 ? 1.0 : -1.0;
    case Waveform::Triangle: {
      const double f = phase - std::floor(phase);
      return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    }
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;  // a fixed generator keeps the clips the same on every build
      // The upper 24 bits divided by 2^23 span 0 to just under 2, so the result lies in [-1, 1).
      return static_cast<double>(noise >> 8) / (1u << 23) - 1.0;
  }
  return 0;
}

}  // namespace

Pcm makeTone(const ToneSpec& spec, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  const auto noteSamples = static_cast<std::size_t>(std::max(0.0, spec.noteSeconds) * sampleRate);
  // The fade lasts 5 ms but at most a quarter of the note, so the two ramps cannot overlap. With
  // 4410 samples at 44100 Hz it is min(1102, 220) = 220 samples.
  const std::size_t fade = std::min<std::size_t>(noteSamples / 4, static_cast<std::size_t>(sampleRate / 200));
  const double amplitude = std::clamp(spec.volume, 0.0, 1.0) * 32767;
  std::uint32_t noise = 12345;
  for (double frequency : spec.frequencies) {
    double phase = 0;
    for (std::size_t i = 0; i < noteSamples; ++i) {
      double value = 0;
      // A rest still appends its zero samples, which keeps the following notes on time.
      if (frequency > 0) {
        const double t = static_cast<double>(i) / sampleRate;
        // Adding up the phase step by step keeps the wave continuous while slide changes the
        // frequency.
        phase += (frequency + spec.slide * t) / sampleRate;
        double envelope = 1;
        // With a fade of 220, sample 0 is silent and sample 110 is at half level; the last sample
        // ends at 1/220. Starting and ending near zero avoids clicks where notes meet.
        if (fade > 0 && i < fade) envelope = static_cast<double>(i) / fade;
        if (fade > 0 && noteSamples - i <= fade) envelope = static_cast<double>(noteSamples - i) / fade;
        value = amplitude * envelope * wave(spec.waveform, phase, noise);
      }
      pcm.samples.push_back(static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0)));
    }
  }
  return pcm;
}

std::vector<std::uint8_t> encodeWav(const Pcm& pcm) {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 1000 samples make 2000 data bytes, a size of
  // 2036 and a file of 2044 bytes.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(pcm.sampleRate));
  // Bytes per second, followed by bytes per frame and bits per sample; all must agree with 16-bit
  // mono.
  put32(out, static_cast<std::uint32_t>(pcm.sampleRate) * 2);
  put16(out, 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (std::int16_t s : pcm.samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

std::optional<Pcm> decodeWav(const std::vector<std::uint8_t>& in) {
  if (in.size() < 12 || !tagAt(in, 0, "RIFF") || !tagAt(in, 8, "WAVE")) return std::nullopt;
  std::uint32_t channels = 0, rate = 0, bits = 0;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= in.size()) {
    const std::uint32_t size = get32(in, at + 4);
    const std::size_t body = at + 8;
    // The loop condition ensures body <= in.size(), so this subtraction cannot wrap.
    if (size > in.size() - body) return std::nullopt;  // a chunk that runs past the end
    if (tagAt(in, at, "fmt ")) {
      if (size < 16 || get16(in, body) != 1) return std::nullopt;  // only plain PCM
      channels = get16(in, body + 2);
      rate = get32(in, body + 4);
      bits = get16(in, body + 14);
      // These limits also keep frameBytes between 1 and 16, so the division below never meets
      // zero.
      haveFormat = channels >= 1 && channels <= 8 && rate > 0 && rate <= 384000 && (bits == 8 || bits == 16);
      if (!haveFormat) return std::nullopt;
    } else if (tagAt(in, at, "data")) {
      if (!haveFormat) return std::nullopt;
      Pcm pcm;
      pcm.sampleRate = static_cast<int>(rate);
      const std::size_t frameBytes = channels * (bits / 8);
      // An incomplete last frame is dropped: 10 bytes of 16-bit stereo give 2 frames.
      const std::size_t frames = size / frameBytes;
      pcm.samples.reserve(frames);
      for (std::size_t f = 0; f < frames; ++f) {
        long sum = 0;
        for (std::uint32_t c = 0; c < channels; ++c) {
          const std::size_t p = body + f * frameBytes + c * (bits / 8);
          // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
          // becomes 32512.
          sum += bits == 16 ? static_cast<std::int16_t>(get16(in, p)) : (static_cast<int>(in[p]) - 128) * 256;
        }
        pcm.samples.push_back(static_cast<std::int16_t>(sum / static_cast<long>(channels)));
      }
      return pcm;
    }
    // Chunks are padded to even length: a size of 5 moves on by 6 after the header. Unknown chunks
    // are skipped this way.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

bool writeWav(const std::string& path, const Pcm& pcm) {
  std::ofstream out(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes = encodeWav(pcm);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened leaves the stream failed, so the write does nothing and this
  // gives false.
  return static_cast<bool>(out);
}

std::optional<Pcm> readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodeWav(bytes);
}

}  // namespace media
