/*
 * Checks the player's profile in UserUtility and the helpers in Tool against a real preference
 * store. Values are set through the singletons, then read back after reopen() or straight from the
 * store by key, which also pins the key names that saved profiles depend on. Level rows come from
 * a fake list, and a recording audio controller shows which calls the music and sound switches let
 * through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/LocalData.h"
#include "core/data/Tool.h"
#include "core/data/UserUtility.h"
#include "core/util/AudioControl.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/store/PrefStore.h"
#include "tests/core/data/DataFixture.h"
#include "tests/core/data/FakeLevelList.h"

namespace {

// Installed only while it lives, so a test without one runs with no audio controller.
struct RecordingAudio : AudioControl {
  RecordingAudio() { AudioControl::install(this); }
  ~RecordingAudio() override { AudioControl::install(nullptr); }
  void PlayAudioDic(std::string_view key, bool isMusic) override {
    calls.push_back((isMusic ? "music:" : "sound:") + std::string(key));
  }
  void SetBGM() override { calls.push_back("SetBGM"); }
  void SetSound() override { calls.push_back("SetSound"); }
  void PlayAudio(int soundNumber) override { calls.push_back("number:" + std::to_string(soundNumber)); }
  std::vector<std::string> calls;
};

using UserUtilityTest = DataFixture;

TEST_F(UserUtilityTest, AFreshInstallStartsAtLevelOneWithMusicAndSoundOn) {
  UserUtility& user = *UserUtility::Instance();
  user.LoadLocalData();
  EXPECT_EQ(user.NowLevel(), 1);
  EXPECT_EQ(user.MaxLevel(), 1000);
  EXPECT_EQ(user.HP(), 0);
  EXPECT_EQ(user.Gold(), 0);
  EXPECT_EQ(user.Star(), 0);
  EXPECT_EQ(user.Score(), 0);
  EXPECT_TRUE(user.U_music());
  EXPECT_TRUE(user.U_sound());
}

TEST_F(UserUtilityTest, EveryFieldIsReadBackAfterAReopen) {
  UserUtility& user = *UserUtility::Instance();
  user.LoadLocalData();
  user.NowLevel(12);
  user.MaxLevel(40);
  user.HP(3);
  user.Gold(250);
  user.Star(17);
  user.Score(9000);
  user.U_music(false);
  reopen();
  // Fetched again because reopen() resets the engine and the singletons' cached state; the earlier
  // reference must not be used past that point.
  UserUtility& next = *UserUtility::Instance();
  next.LoadLocalData();
  EXPECT_EQ(next.NowLevel(), 12);
  EXPECT_EQ(next.MaxLevel(), 40);
  EXPECT_EQ(next.HP(), 3);
  EXPECT_EQ(next.Gold(), 250);
  EXPECT_EQ(next.Star(), 17);
  EXPECT_EQ(next.Score(), 9000);
  EXPECT_FALSE(next.U_music());
  EXPECT_TRUE(next.U_sound());
  // A default of -1 tells a missing key from a stored amount.
  EXPECT_EQ(core::sharedPrefStore()->getInt("S_USER_COIN", -1), 250);
}

TEST_F(UserUtilityTest, ReachingALevelUnlocksTheBoosterItsRowNames) {
  // The first number of a row is the level and the last the booster it unlocks, with 0 for none.
  // Moving from level 2 to 3 therefore unlocks booster 3, while booster 1 waits for level 4.
  FakeLevelList list({{1, 1, 0}, {2, 2, 0}, {3, 3, 3}, {4, 4, 1}});
  UserUtility& user = *UserUtility::Instance();
  user.LoadLocalData();
  user.NowLevel(2);
  EXPECT_FALSE(LocalData::GetBool("itemProplock3", false));
  user.U_LevelSuccess();
  EXPECT_EQ(user.NowLevel(), 3);
  EXPECT_TRUE(LocalData::GetBool("itemProplock3", false));
  EXPECT_FALSE(LocalData::GetBool("itemProplock1", false));
  reopen();
  EXPECT_TRUE(LocalData::GetBool("itemProplock3", false));
  EXPECT_EQ(core::sharedPrefStore()->getInt("S_USER_LV", 0), 3);
}

TEST_F(UserUtilityTest, BestStarsAreStoredOnlyWhenGreater) {
  struct Case {
    int stored, offered, best;
  };
  const Case cases[] = {{0, 2, 2}, {2, 1, 2}, {2, 2, 2}, {2, 3, 3}};
  UserUtility& user = *UserUtility::Instance();
  int level = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " offered " << c.offered);
    // Puts the earlier best in place through the same setter. Each case uses a level of its own,
    // so no result carries over to the next.
    if (c.stored > 0) user.SetLevelStart(level, c.stored);
    user.SetLevelStart(level, c.offered);
    EXPECT_EQ(user.GetLevelStart(level), c.best);
    ++level;
  }
  // The fourth case ran on level 4 and raised 2 to 3.
  EXPECT_EQ(core::sharedPrefStore()->getInt("S_USER_LV_4", 0), 3);
  EXPECT_EQ(user.GetLevelStart(99), 0);
}

TEST_F(UserUtilityTest, ACostThatWouldGoBelowZeroIsRefused) {
  struct Case {
    int start, amount;
    bool accepted;
    int after;
  };
  // The amount is signed and added to the balance: 50 - 50 = 0 is accepted, 50 - 100 is refused
  // and leaves 50 in memory and in the store.
  const Case cases[] = {{50, -100, false, 50}, {50, -50, true, 0}, {50, 20, true, 70}, {0, -1, false, 0}};
  UserUtility& user = *UserUtility::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.amount);
    user.Gold(c.start);
    EXPECT_EQ(user.CostGold(c.amount), c.accepted);
    EXPECT_EQ(user.Gold(), c.after);
    EXPECT_EQ(core::sharedPrefStore()->getInt("S_USER_COIN", -1), c.after);
  }
  user.Star(1);
  EXPECT_FALSE(user.CostStar(-2));
  user.HP(5);
  EXPECT_TRUE(user.CostHP(-5));
  EXPECT_EQ(user.HP(), 0);
  user.Score(10);
  EXPECT_FALSE(user.CostScore(-11));
}

TEST_F(UserUtilityTest, SwitchesAreStoredAndReappliedOnTheAudioController) {
  RecordingAudio audio;
  UserUtility& user = *UserUtility::Instance();
  user.LoadLocalData();
  user.U_sound(false);
  // With the sound switch off, neither this call nor the button sound below reaches the
  // controller.
  user.PlaySound("sound_hit");
  user.OnBtnSound();
  user.PlayMusic("bgm_main");
  user.StopGameMusic(true);  // forced: the switch stays on
  EXPECT_TRUE(user.U_music());
  user.StopGameMusic(false);
  EXPECT_FALSE(user.U_music());
  // Adds no call, because the unforced stop has turned the music switch off.
  user.PlayMusic("bgm_main");
  // Turns the music switch on again, which gives the third SetBGM and the stored 1 checked at the
  // end.
  user.ResumeGameMusic();
  user.U_sound(true);
  user.OnBtnSound();
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"SetSound", "music:bgm_main", "SetBGM", "SetBGM", "SetBGM",
                                                   "SetSound", "sound:sound_click_button"}));
  EXPECT_EQ(core::sharedPrefStore()->getInt("S_BGMusic", -1), 1);
}

TEST_F(UserUtilityTest, SwitchesAreStoredWithoutAnAudioController) {
  UserUtility::Instance()->U_sound(false);
  // Has to be harmless when there is no controller to play on.
  UserUtility::Instance()->PlaySound("anything");
  EXPECT_EQ(core::sharedPrefStore()->getInt("S_SOUND", -1), 0);
}

using ToolTest = DataFixture;

TEST_F(ToolTest, SnappedDirectionsFollowTheFortyFiveDegreeSectors) {
  struct Case {
    float degrees;
    int direction;
  };
  // Each sector owns its lower edge: 22.5 belongs to 45, and from 337.5 up the answer is 0.
  const Case cases[] = {{0, 0},     {22.4f, 0},  {22.5f, 45},   {90, 90},    {-90, 270},
                        {180, 180}, {-135, 225}, {337.4f, 315}, {337.5f, 0}, {-22.4f, 0}};
  Tool& tool = *Tool::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    double radians = c.degrees * 3.14159265358979323846 / 180.0;
    Vector3 from{10, 10, 0};
    // Places the target 100 units from the start at the wanted angle, counted from the positive x
    // axis towards positive y. The start is off the origin, so the result must come from the
    // difference of the points.
    Vector3 to{from.x + 100 * static_cast<float>(std::cos(radians)),
               from.y + 100 * static_cast<float>(std::sin(radians)), 0};
    EXPECT_EQ(tool.GetSnappedDirection(from, to), c.direction);
  }
  // The angle is signed, from atan2-like quadrants: down and to the left gives -135. Angle180To360
  // then moves negative angles up by a full turn, so -90 becomes 270 and 180 stays.
  EXPECT_NEAR(tool.PointToAngle({0, 0, 0}, {-1, -1, 0}), -135, 1e-4);
  EXPECT_FLOAT_EQ(tool.p.x, -1);
  EXPECT_FLOAT_EQ(Tool::Angle180To360(-90), 270);
  EXPECT_FLOAT_EQ(Tool::Angle180To360(180), 180);
}

TEST_F(ToolTest, TheVideoCounterSetterAddsToTheStoredCount) {
  Tool& tool = *Tool::Instance();
  EXPECT_EQ(tool.LookVideoTimes(), 0);
  // Assigning adds: 2 and then 3 leave 5, not 3.
  tool.LookVideoTimes(2);
  tool.LookVideoTimes(3);
  reopen();
  EXPECT_EQ(Tool::Instance()->LookVideoTimes(), 5);
}

TEST_F(ToolTest, UserIdIsWhatAnotherWriterStored) {
  EXPECT_EQ(Tool::Instance()->UsedId(), "");
  // Drops the empty id that the first read may have left cached, so the next read sees the store.
  reopen();
  core::sharedPrefStore()->setString("LocalKeyUserId", "player-7");
  EXPECT_EQ(Tool::Instance()->UsedId(), "player-7");
}

TEST_F(ToolTest, BoostersMapToTheLevelThatUnlocksThem) {
  FakeLevelList list({{1, 1, 0}, {3, 3, 1}, {6, 6, 2}, {9, 9, 4}});
  Tool& tool = *Tool::Instance();
  EXPECT_EQ(tool.getItemUnlockLevelId(1), 3);
  EXPECT_EQ(tool.getItemUnlockLevelId(4), 9);
  // No row names booster 3, so the answer is 0, and the size below shows that asking did not add
  // an entry. The row with booster 0 is not counted either.
  EXPECT_EQ(tool.getItemUnlockLevelId(3), 0);
  EXPECT_EQ(tool.itemUnlockDic.size(), 3u);
}

TEST_F(ToolTest, RandomTextsHoldDigitsZeroToSevenAndAreLogged) {
  // A fixed seed makes the draw repeatable, so the check that a 7 turns up among 200 digits cannot
  // fail by chance from run to run.
  engine::random::seed(7);
  engine::LogCapture log;
  std::string text = Tool::Instance()->getRandomstr(200);
  EXPECT_EQ(text.size(), 200u);
  EXPECT_EQ(text.find_first_not_of("01234567"), std::string::npos) << "8 is the excluded top of the draw";
  EXPECT_NE(text.find('7'), std::string::npos);
  EXPECT_TRUE(log.contains(text));
  EXPECT_EQ(Tool::Instance()->getRandomstr(0), "");
}

}  // namespace
