/*
 * Checks tone generation and the WAV encoder and decoder against each other and against
 * hand-written bytes. Generated tones are measured for length and loudness, then encoded to serve
 * as the good file, from which damaged copies are made that decoding has to refuse with an empty
 * optional.
 */
#include "platform/media/Wave.h"

#include <gtest/gtest.h>

namespace media {
namespace {

TEST(Wave, ToneLastsItsNotesAndSurvivesAWaveRoundTrip) {
  const Pcm tone = makeTone({{440, 0, 660}, 0.1, 0.5, Waveform::Square}, 8000);
  // 0.1 s at 8000 Hz is 800 samples a note; the 0 counts as a note, so 2400 samples last 0.3 s.
  EXPECT_EQ(tone.samples.size(), 3u * 800u);
  EXPECT_DOUBLE_EQ(tone.seconds(), 0.3);
  // The rest in the middle is silent.
  for (std::size_t i = 800; i < 1600; ++i) ASSERT_EQ(tone.samples[i], 0) << i;

  const std::optional<Pcm> back = decodeWav(encodeWav(tone));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->sampleRate, 8000);
  EXPECT_EQ(back->samples, tone.samples);
}

TEST(Wave, ToneStaysWithinItsVolume) {
  for (Waveform form : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Noise}) {
    const Pcm tone = makeTone({{300}, 0.05, 0.25, form}, 8000);
    // A volume of 0.25 allows 32767 / 4 = 8191, plus 1 for rounding.
    for (std::int16_t s : tone.samples) ASSERT_LE(std::abs(static_cast<int>(s)), 32767 / 4 + 1);
  }
}

std::vector<std::uint8_t> bytesOf(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

TEST(Wave, DecodingRefusesDamagedFiles) {
  const std::vector<std::uint8_t> good = encodeWav(makeTone({{440}, 0.01}, 8000));
  // Each call damages a fresh copy, so a case has a single wrong byte. The offsets rely on the
  // plain 44-byte header: 20 is the format tag, 22 the channels, 34 the bits per sample, 43 the
  // top byte of the data size.
  auto withByte = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> copy = good;
    copy[at] = value;
    return copy;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not RIFF", withByte(0, 'X')},
      {"not WAVE", withByte(8, 'X')},
      {"compressed format", withByte(20, 2)},
      {"24-bit samples", withByte(34, 24)},
      {"no channels", withByte(22, 0)},
      {"data chunk longer than the file", withByte(43, 0x7f)},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)},
      {"data before format",
       bytesOf({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0, 0})},
  };
  for (const Case& c : cases) EXPECT_FALSE(decodeWav(c.bytes).has_value()) << c.what;
}

TEST(Wave, StereoEightBitIsMixedToMono) {
  // 2 channels, 8-bit, 2 frames: (255, 1) and (128, 128).
  const std::vector<std::uint8_t> bytes = bytesOf(
      {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1,   0, 2,   0,
       0x40, 0x1f, 0,   0,   0x80, 0x3e, 0, 0, 2,   0,   8,   0,   'd', 'a', 't', 'a', 4,  0, 0, 0, 255, 1, 128, 128});
  const std::optional<Pcm> pcm = decodeWav(bytes);
  ASSERT_TRUE(pcm.has_value());
  EXPECT_EQ(pcm->sampleRate, 8000);
  // 8-bit samples are unsigned around 128: 255 and 1 are +127 and -127 and cancel out, and 128 is
  // silence.
  EXPECT_EQ(pcm->samples, (std::vector<std::int16_t>{0, 0}));
}

}  // namespace
}  // namespace media
