/*
 * Plays sounds and music through the static calls of AudioControl, Commonfun and UserUtility, then
 * reads the outcome from two places: the service's list of sound sources and the voices and music
 * of the null backend. Sounds go to a pool that grows on demand, while music has one slot of its
 * own. Tests that need particular rows install a parsed table with AudioSpace::Use before they
 * play a key, because keys are looked up in the table in use.
 */
#include <string>

#include "core/data/UserUtility.h"
#include "core/util/Commonfun.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "screens/audio/AudioSpace.h"
#include "screens/audio/PlayAudio.h"
#include "tests/screens/support/AudioFixture.h"

using screens::AudioControl;

namespace {

std::string clipNameOfMusic(const media::NullAudioBackend& backend) {
  return backend.clipName(backend.music().clip);
}

}  // namespace

TEST_F(AudioTest, OverlappingSoundsGrowThePoolAndAnIdlePoolReusesItsLastSource) {
  const media::ClipId second = clip("second", 1.0);
  AudioControl::PlaySound(second, 1, false);
  AudioControl::PlaySound(second, 1, false);
  EXPECT_EQ(audio->m_SoundAudioSources.size(), 2u);
  // The 1.0 s clips must still be sounding here, so the third play finds no idle source and has to
  // add one.
  frames(6);
  AudioControl::PlaySound(clip("short", 0.5), 1, false);
  ASSERT_EQ(audio->m_SoundAudioSources.size(), 3u);
  EXPECT_TRUE(voice(0).playing && voice(1).playing && voice(2).playing);

  frames(90);  // all three have ended
  // With three idle sources the last one, index 2, takes the clip: the size stays 3 and voices 0
  // and 1 stay silent.
  AudioControl::PlaySound(clip("late", 0.2), 1, false);
  EXPECT_EQ(audio->m_SoundAudioSources.size(), 3u);
  EXPECT_FALSE(voice(0).playing);
  EXPECT_FALSE(voice(1).playing);
  EXPECT_TRUE(voice(2).playing);
  EXPECT_EQ(backend->clipName(voice(2).clip), "late");
  // The clones live under the service's object.
  EXPECT_EQ(audio->m_SoundAudioSources[2]->transform().parent(), &audio->transform());
}

TEST_F(AudioTest, LiveSoundVolumeAppliesWhateverTheRowSaysAndSoundsNeverLoop) {
  AudioSpace::Use(AudioSpace::Parse(
      R"({"m_eliminateClips": [{"m_key": "quiet", "m_clip": "SoundCollect", "m_Volume": 0.2, "m_loop": true}]})",
      "test"));
  // The row asks for volume 0.2 and looping. The source must end up with the live 0.5 and no loop.
  audio->updateSoundVolume(0.5f);
  AudioControl::PlayAudioDic("quiet", false);
  ASSERT_EQ(audio->m_SoundAudioSources.size(), 1u);
  EXPECT_EQ(voice(0).volume, 0.5f);
  EXPECT_FALSE(voice(0).loop);
}

TEST_F(AudioTest, LaterRowOfAKeyWins) {
  AudioSpace::Use(AudioSpace::Parse(R"({"m_eliminateClips": [{"m_key": "k", "m_clip": "SoundCollect"},
                                                              {"m_key": "k", "m_clip": "Win"}]})",
                                    "test"));
  AudioControl::PlayAudioDic("k", false);
  ASSERT_EQ(audio->m_SoundAudioSources.size(), 1u);
  EXPECT_NE(backend->clipName(voice(0).clip).find("Win"), std::string::npos);
}

TEST_F(AudioTest, MalformedRowsAreSkippedWithOneLineEach) {
  engine::LogCapture log;
  // Three rows are bad: a numeric key, a missing clip and a volume given as text. Each costs one
  // error line and is dropped, which leaves row "a".
  const AudioSpace table = AudioSpace::Parse(R"({"m_eliminateClips": [{"m_key": "a", "m_clip": "Win"},
      {"m_key": 3, "m_clip": "Win"}, {"m_key": "b"}, {"m_key": "c", "m_clip": "Win", "m_Volume": "loud"}]})",
                                             "test");
  EXPECT_EQ(table.m_eliminateClips.size(), 1u);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(AudioSpace::Parse("not json", "test").m_dicEliminateClips.empty());
}

TEST_F(AudioTest, MusicSwitchOffLeavesThePlayingMusicAndStopsTheNextStart) {
  UserUtility& profile = *UserUtility::Instance();
  // Turns music on first, since PlayMusic starts nothing while the switch is off.
  profile.ResumeGameMusic();
  audio->updateMusicVolume(0.25f);
  profile.PlayMusic("BGM");
  EXPECT_TRUE(backend->music().playing);
  EXPECT_TRUE(backend->music().loop);
  EXPECT_EQ(backend->music().volume, 0.25f);
  EXPECT_NE(clipNameOfMusic(*backend).find("BGM"), std::string::npos);

  // Switching off only gates later starts: BGM keeps sounding, and the next PlayMusic leaves its
  // clip in place.
  profile.StopGameMusic(false);
  EXPECT_TRUE(backend->music().playing);
  profile.PlayMusic("胜利BGM");
  EXPECT_EQ(clipNameOfMusic(*backend).find("胜利"), std::string::npos);
}

TEST_F(AudioTest, UnknownKeysAndUnnamedSoundNumbersPlayNothing) {
  engine::LogCapture log;
  AudioControl::PlayAudioDic("no such key", false);
  AudioControl::PlayAudioDic("", false);
  Commonfun::PlayAudio(2);
  EXPECT_TRUE(audio->m_SoundAudioSources.empty());
  EXPECT_TRUE(log.containsText("sound number 2 is not named"));

  // Number 1 does have a name, so the same call now reaches the table and takes a source.
  Commonfun::PlayAudio(1);
  ASSERT_EQ(audio->m_SoundAudioSources.size(), 1u);
  EXPECT_NE(backend->clipName(voice(0).clip).find("关闭按钮"), std::string::npos);
}

TEST_F(AudioTest, WithoutTheServiceEveryPlayIsIgnored) {
  engine::destroyImmediate(audio->object());
  AudioControl::PlayAudioDic("Win", false);
  AudioControl::PlayAudioDic("BGM", true);
  EXPECT_FALSE(backend->music().playing);
}

TEST_F(AudioTest, TemplateSoundPlaysWhenShownAfterItsDelayAndOnClick) {
  engine::SceneObject& shown = engine::createObject("Shown");
  // Kept inactive until mode, clip and delay are set, so that activation sees the final values.
  shown.setActive(false);
  screens::PlayAudio& onShow = shown.addComponent<screens::PlayAudio>();
  onShow.m_mode = screens::PlayAudio::AudioPlayMode::Show;
  onShow.m_clip = "Win";
  onShow.m_delay = 0.5f;
  shown.setActive(true);
  // Twenty frames fall short of the 0.5 s delay and forty pass it.
  frames(20);
  EXPECT_TRUE(audio->m_SoundAudioSources.empty());
  frames(20);
  EXPECT_EQ(audio->m_SoundAudioSources.size(), 1u);

  engine::SceneObject& button = engine::createObject("Button");
  // No mode is set, so this relies on click being the default. The test adds no ui::Button either:
  // adding PlayAudio must bring one.
  screens::PlayAudio& onClick = button.addComponent<screens::PlayAudio>();
  onClick.m_clip = "Win";
  ASSERT_NE(button.getComponent<ui::Button>(), nullptr);
  button.getComponent<ui::Button>()->onClick.invoke();
  frames(1);
  EXPECT_EQ(audio->m_SoundAudioSources.size(), 2u);
}
