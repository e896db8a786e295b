#include "platform/media/NullAudioBackend.h"

#include "platform/engine/Log.h"
#include "platform/media/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace media {
namespace {

class NullAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    shortClip = audio.addClip("click", makeTone({{880}, 0.1}, 8000));
    longClip = audio.addClip("bgm", makeTone({{440}, 1.0}, 8000));
  }

  NullAudioBackend audio;
  std::vector<std::string> lines() const {
    std::vector<std::string> texts;
    for (const auto& line : log.lines()) texts.push_back(line.text);
    return texts;
  }
  engine::LogCapture log;
  ClipId shortClip = 0, longClip = 0;
};

TEST_F(NullAudio, ASoundPlaysForItsLengthOfGameTime) {
  const SourceId source = audio.createSoundSource();
  audio.playSound(source, shortClip, 0.5f, false);
  EXPECT_TRUE(audio.isSoundPlaying(source));
  audio.update(0.05);
  EXPECT_TRUE(audio.isSoundPlaying(source));
  audio.update(0.06);
  EXPECT_FALSE(audio.isSoundPlaying(source));
  EXPECT_EQ(lines(), (std::vector<std::string>{"audio: sound click on source 1 volume 0.50"}));
}

TEST_F(NullAudio, LoopingPlaysUntilStoppedAndReplayRestarts) {
  const SourceId source = audio.createSoundSource();
  audio.playSound(source, shortClip, 1, true);
  audio.update(10);
  EXPECT_TRUE(audio.isSoundPlaying(source));
  audio.stopSound(source);
  EXPECT_FALSE(audio.isSoundPlaying(source));

  audio.playSound(source, shortClip, 1, false);
  audio.update(0.09);
  audio.playSound(source, shortClip, 1, false);  // starts again from the beginning
  audio.update(0.09);
  EXPECT_TRUE(audio.isSoundPlaying(source));
}

TEST_F(NullAudio, SourcesAreIndependent) {
  const SourceId a = audio.createSoundSource();
  const SourceId b = audio.createSoundSource();
  audio.playSound(a, shortClip, 1, false);
  audio.playSound(b, longClip, 1, false);
  audio.update(0.2);
  EXPECT_FALSE(audio.isSoundPlaying(a));
  EXPECT_TRUE(audio.isSoundPlaying(b));
}

TEST_F(NullAudio, MusicVolumeChangesLiveAndPauseHoldsTheClock) {
  audio.playMusic(longClip, 2.0f, false);  // volumes are kept within 0..1
  EXPECT_FLOAT_EQ(audio.music().volume, 1.0f);
  audio.setMusicVolume(0.0f);
  EXPECT_FLOAT_EQ(audio.music().volume, 0.0f);
  EXPECT_TRUE(audio.isMusicPlaying());

  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.update(5);
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.update(1.01);
  EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(NullAudio, UnknownClipsAndSourcesDoNothing) {
  const SourceId source = audio.createSoundSource();
  audio.playSound(source, 99, 1, false);
  audio.playSound(42, shortClip, 1, false);
  audio.playMusic(0, 1, true);
  audio.setSoundVolume(42, 1);
  audio.stopSound(-1);
  EXPECT_FALSE(audio.isSoundPlaying(source));
  EXPECT_FALSE(audio.isSoundPlaying(42));
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_TRUE(lines().empty());
}

TEST_F(NullAudio, GeneratedClipsLoadFromTheBuildTree) {
  const ClipId clip = audio.loadClip(generatedAssetsDir() + "/sounds/sound_click_button.wav");
  ASSERT_NE(clip, 0);
  EXPECT_EQ(audio.clipName(clip), "sound_click_button");
  EXPECT_GT(audio.clipSeconds(clip), 0.0);

  EXPECT_EQ(audio.loadClip(generatedAssetsDir() + "/sounds/no-such-key.wav"), 0);
  EXPECT_EQ(lines().back().rfind("audio: cannot read clip ", 0), 0u);
}

// The real mixer on SDL's silent audio driver: the same source rules as on a device.
TEST(MixerAudio, PlaysOnItsSourcesWithTheDummyDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<AudioBackend> audio = makeMixerAudioBackend();
  if (!audio) GTEST_SKIP() << "no dummy audio driver in this SDL build";
  const ClipId clip = audio->addClip("tone", makeTone({{440}, 2.0}, 22050));
  ASSERT_NE(clip, 0);
  EXPECT_NEAR(audio->clipSeconds(clip), 2.0, 0.01);
  const SourceId a = audio->createSoundSource();
  const SourceId b = audio->createSoundSource();
  EXPECT_NE(a, b);
  audio->playSound(a, clip, 0.5f, false);
  EXPECT_TRUE(audio->isSoundPlaying(a));
  EXPECT_FALSE(audio->isSoundPlaying(b));
  audio->stopSound(a);
  EXPECT_FALSE(audio->isSoundPlaying(a));

  audio->playMusic(clip, 1, true);
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->pauseMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->playSound(99, clip, 1, false);  // not a source: nothing
  EXPECT_FALSE(audio->isSoundPlaying(99));
}

}  // namespace
}  // namespace media
