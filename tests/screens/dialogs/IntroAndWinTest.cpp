/*
 * Plays the intro and win dialogs through real levels in a DialogScene. startLevel brings up
 * NeedPlane, and winLevel goes on from there: it waits the intro out, ends the level as won and
 * returns the PanelWin that opens. Tests then call the button methods directly, step time, answer
 * the scripted video and read the result from the board, the wallet and the list of live dialogs.
 * Many checks depend on time, so the waits are tied to the configured 3 s of DurTime and to the
 * dialogs' own delays.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/LocalData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "screens/audio/AudioControl.h"
#include "screens/dialogs/NeedPlane.h"
#include "screens/dialogs/PanelWin.h"
#include "sdk/lang/Language.h"
#include "sdk/CommFun.h"
#include "tests/screens/dialogs/DialogScene.h"

namespace {

using dialogtest::DialogScene;
using screens::NeedPlane;
using screens::PanelWin;

// Free moves are offered from level 10, the intro stays 3 s, and the win dialog offers doubling.
nlohmann::ordered_json introConfig() {
  return {{"FreeStepMinLv", 10}, {"DurTime", 3}, {"IsOpenDoubleReward", true}};
}

// The intro of a started level.
NeedPlane& startLevel(DialogScene& scene, int level) {
  EXPECT_TRUE(scene.game->board->StartLevel(level));
  scene.frames(1);
  NeedPlane* plane = scene.dialog<NeedPlane>();
  EXPECT_NE(plane, nullptr);
  return *plane;
}

// A seed after which the SDK's draw from 100 to 200 gives the value.
std::uint64_t seedDrawing(int value) {
  // Tries seeds in turn until the first draw after seeding gives the value, and returns 0 if none
  // does. The search itself uses up a draw, so the caller has to seed again with the result.
  for (std::uint64_t seed = 1; seed < 100000; ++seed) {
    engine::random::seed(seed);
    if (Tools::rangeInt(100, 200) == value) return seed;
  }
  return 0;
}

// A won level 10 with three stars and its win dialog, the intro gone and the reward drawn as `reward`.
PanelWin& winLevel(DialogScene& scene, int reward) {
  startLevel(scene, 10);
  // The intro lasts about 3.85 s, the 3 s of DurTime plus 0.85 s for its movements, so it is gone
  // by now.
  scene.run(3.9f);
  GameControll& board = *scene.game->board;
  // No moves are played, so stars and score are written straight into the board.
  board.gameStar = 3;
  board.score = 4321;
  // Seeded right before the level ends: another draw in between would shift the sequence and
  // change the reward.
  engine::random::seed(seedDrawing(reward));
  board.GameOver(true);
  PanelWin* win = scene.dialog<PanelWin>();
  EXPECT_NE(win, nullptr);
  scene.frames(1);
  return *win;
}

// -1 marks an entry that no longer exists. It can't raise a recorded peak, which starts at 0, and
// it fails the comparison with the settled scale.
float scaleOf(const engine::Handle<engine::SceneObject>& object) {
  return object ? object->transform().localScale().x : -1;
}

TEST(IntroDialog, OffersFreeMovesFromTheConfiguredLevelAndPlacesItsContent) {
  struct Case {
    int level;
    bool offer;
    float contentY;
  };
  // Level 9 is just below the configured minimum and level 10 meets it. The offer takes room, so
  // the content sits at 155 instead of 50.
  for (const Case& c : {Case{9, false, 50}, Case{10, true, 155}}) {
    DialogScene scene(introConfig());
    NeedPlane& plane = startLevel(scene, c.level);
    EXPECT_EQ(plane.m_ImageFreeStep->activeSelf(), c.offer) << "level " << c.level;
    EXPECT_FLOAT_EQ(plane.parentTran->parent()->parent()->transform().localPosition().y, c.contentY);
  }
}

TEST(IntroDialog, PopsItsGoalsByTheirNumber) {
  struct Case {
    int level;
    std::size_t goals;
    float peak, settled;
  };
  // Both cases overshoot their final scale by 0.2. A single goal settles 0.2 larger than three do,
  // in line with popScale, which gives 0.2 for one goal and 0 for three.
  for (const Case& c : {Case{10, 1, 1.7f, 1.5f}, Case{11, 3, 1.5f, 1.3f}}) {
    DialogScene scene(introConfig());
    NeedPlane& plane = startLevel(scene, c.level);
    ASSERT_EQ(plane.m_goalItemList.size(), c.goals);
    std::vector<float> peaks(c.goals, 0);
    for (int frame = 0; frame < 90; ++frame) {
      scene.frames(1);
      // The overshoot lasts only a moment, so the largest scale of each entry is gathered frame by
      // frame.
      for (std::size_t i = 0; i < c.goals; ++i) peaks[i] = std::max(peaks[i], scaleOf(plane.m_goalItemList[i]));
    }
    for (std::size_t i = 0; i < c.goals; ++i) {
      EXPECT_NEAR(peaks[i], c.peak, 0.02f) << "level " << c.level << " entry " << i;
      EXPECT_NEAR(scaleOf(plane.m_goalItemList[i]), c.settled, 1e-4f);
    }
  }
}

TEST(IntroDialog, IgnoresCloseWhileEnteringAndLeavesByItselfAfterDurTime) {
  DialogScene scene(introConfig());
  NeedPlane& plane = startLevel(scene, 10);
  EXPECT_FALSE(scene.game->hud->pauseEnabled) << "the board waits for the intro";
  // Still inside the entry movement, where a close request has to be dropped.
  scene.run(0.3f);
  plane.OnClose();
  scene.run(0.3f);
  ASSERT_EQ(scene.dialog<NeedPlane>(), &plane) << "close during the entry does nothing";
  // 0.6 s have passed, so this stops at 3.75 s, 0.1 s before the expected end at 3.85 s. The 0.2 s
  // that follow carry it to 3.95 s.
  scene.run(3.0f + 0.85f - 0.6f - 0.1f);
  EXPECT_EQ(scene.dialog<NeedPlane>(), &plane) << "still leaving";
  scene.run(0.2f);
  EXPECT_EQ(scene.dialog<NeedPlane>(), nullptr);
  EXPECT_TRUE(scene.game->hud->pauseEnabled) << "the board has its input back";
}

TEST(IntroDialog, CloseAfterTheEntryEndsItAtOnce) {
  DialogScene scene(introConfig());
  NeedPlane& plane = startLevel(scene, 10);
  // The entry is over by 0.6 s. The check at 1.5 s comes long before the timed end, so only the
  // close request can have removed the dialog.
  scene.run(0.6f);
  plane.OnClose();
  scene.run(0.9f);
  EXPECT_EQ(scene.dialog<NeedPlane>(), nullptr);
  EXPECT_TRUE(scene.game->hud->pauseEnabled);
}

TEST(IntroDialog, GoldBuysThreeMovesWhileTheWalletHoldsEnough) {
  DialogScene scene(introConfig());
  NeedPlane& plane = startLevel(scene, 10);
  scene.wallet.golds = 9000;
  const int moves = scene.game->board->moveStep;
  plane.OnBtnGold();
  EXPECT_EQ(scene.game->board->moveStep, moves + 3);
  // One purchase costs 8800 of the 9000. The 200 left can't pay for a second, so the next press
  // changes neither moves nor gold.
  EXPECT_EQ(scene.wallet.golds, 200);
  plane.OnBtnGold();
  EXPECT_EQ(scene.game->board->moveStep, moves + 3);
  EXPECT_EQ(scene.wallet.golds, 200);
}

TEST(IntroDialog, VideoGivesThreeMovesOnSuccessOnly) {
  DialogScene scene(introConfig());
  NeedPlane& plane = startLevel(scene, 10);
  const int moves = scene.game->board->moveStep;
  plane.OnBtnFree();
  // The second press must be swallowed while the first video is unanswered. A failed answer lifts
  // that block, which is why the press after it gets through.
  plane.OnBtnFree();
  ASSERT_EQ(scene.ad.pending.size(), 1u) << "one video at a time";
  EXPECT_EQ(scene.ad.pending.front().from, sdk::ports::AD_FROM::GAME_FREE_STEP);
  EXPECT_TRUE(scene.ad.pending.front().isNotSkip);
  scene.ad.answer(false);
  EXPECT_EQ(scene.game->board->moveStep, moves);
  plane.OnBtnFree();
  scene.ad.answer(true);
  EXPECT_EQ(scene.game->board->moveStep, moves + 3);
}

TEST(IntroDialog, AVideoAnswerAfterTheIntroLeftDoesNothing) {
  DialogScene scene(introConfig());
  NeedPlane& plane = startLevel(scene, 10);
  plane.OnBtnFree();
  // Longer than the whole intro, so the dialog is destroyed and `plane` must not be used after
  // this. The late answer has to find out for itself that its dialog is gone.
  scene.run(4);
  ASSERT_EQ(scene.dialog<NeedPlane>(), nullptr);
  const int moves = scene.game->board->moveStep;
  scene.ad.answer(true);
  EXPECT_EQ(scene.game->board->moveStep, moves);
}

TEST(WinDialog, ShowsTheStarsOneAfterAnotherAndTheButtonsAfterThem) {
  DialogScene scene(introConfig());
  Language::Init();  // the shipped texts, for the title
  PanelWin& win = winLevel(scene, 150);
  auto starsShown = [&] {
    int shown = 0;
    for (const auto& star : win.starList) shown += star->activeSelf();
    return shown;
  };
  auto buttonsOn = [&] { return win.btnList.front()->interactable(); };
  // When each star and the buttons came, in seconds since the dialog started.
  const double opened = engine::time::time() - 1.0 / 60;
  std::vector<double> starTimes;
  double buttonsTime = -1;
  for (int frame = 0; frame < 90; ++frame) {
    while (static_cast<int>(starTimes.size()) < starsShown()) starTimes.push_back(engine::time::time() - opened);
    // Negative means not seen yet, so only the first moment is recorded. Both checks run before
    // the step, which lets a star that is there from the start count.
    if (buttonsTime < 0 && buttonsOn()) buttonsTime = engine::time::time() - opened;
    scene.frames(1);
  }
  ASSERT_EQ(starTimes.size(), 3u);
  const double frame = 1.0 / 60;
  // The stars are due at 0, 0.3 and 0.6 s and the buttons at 0.9 s. The tolerance is 2.5 frames,
  // about 0.04 s, well below the gap between two stars.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(starTimes[i], 0.3 * static_cast<double>(i), 2.5 * frame) << i;
  EXPECT_NEAR(buttonsTime, 0.9, 2.5 * frame);
  // Star indexes count from 0 and the clip names from 1.
  EXPECT_EQ(screens::starClipName(0), "guoguanxingxing_donghua1_ani");
  EXPECT_EQ(screens::starClipName(2), "guoguanxingxing_donghua3_ani");
  EXPECT_EQ(win.levelScore->text(), "4321");
  // The title is filled first; the score's text pass after it keeps the level in it.
  EXPECT_EQ(win.levelText->text(), "第10关 通关成功");
  EXPECT_TRUE(win.btnDouble->activeSelf());
  EXPECT_FALSE(win.btnRestart->activeSelf()) << "doubling or replay, never both";
}

TEST(WinDialog, NextPaysTheDrawnRewardThenStartsTheNextLevel) {
  // The interstitial gate open from the first level with no video skipped.
  nlohmann::ordered_json config = introConfig();
  config["IsOpenInterstitialAds"] = 1;
  config["InterstitialAdsOpt"] = "0,0,0";
  // Both ends of the draw, 100 and 200, must be reachable and paid in full.
  for (int reward : {100, 200}) {
    DialogScene scene(config);
    PanelWin& win = winLevel(scene, reward);
    EXPECT_EQ(win.scoreAdd->text(), "+" + std::to_string(reward));
    EXPECT_EQ(win.scoreAdd2->text(), "+" + std::to_string(2 * reward));
    // The buttons come on at 0.9 s, so one second is enough for them to work.
    scene.run(1);
    win.nextGame();
    // No frame has passed since the press: the test's flights land at once, and 100 units are paid
    // for each unit shown.
    EXPECT_EQ(scene.wallet.golds, 100 * reward) << "paid as the coins land";
    EXPECT_EQ(scene.ad.interstitials, 1);
    EXPECT_EQ(scene.game->board->mPlayLevelId, 10) << "the next level waits 0.5 s";
    scene.run(0.55f);
    EXPECT_EQ(scene.game->board->mPlayLevelId, 11);
    EXPECT_EQ(scene.dialog<PanelWin>(), nullptr);
    EXPECT_NE(scene.dialog<NeedPlane>(), nullptr) << "the next level's intro";
    EXPECT_EQ(scene.reports("pb_tg_cl_next"), 1);
  }
}

TEST(WinDialog, DoubleVideoPaysTwiceAndAsksNoInterstitial) {
  DialogScene scene(introConfig());
  PanelWin& win = winLevel(scene, 120);
  scene.run(1);
  win.gold10();
  ASSERT_EQ(scene.ad.pending.size(), 1u);
  EXPECT_EQ(scene.ad.pending.front().from, sdk::ports::AD_FROM::GAME_DOUBLE_GOLD);
  scene.ad.answer(true);
  scene.run(0.55f);
  // 120 * 100 * 2: the doubled amount replaces the single one and is not added to it.
  EXPECT_EQ(scene.wallet.golds, 24000);
  EXPECT_EQ(scene.ad.interstitials, 0);
  EXPECT_EQ(scene.game->board->mPlayLevelId, 11);
}

TEST(WinDialog, AFailedDoubleVideoLeavesTheDialogUsable) {
  DialogScene scene(introConfig());
  PanelWin& win = winLevel(scene, 130);
  scene.run(1);
  win.gold10();
  scene.ad.answer(false);
  EXPECT_EQ(scene.wallet.golds, 0);
  // The same dialog is still there, unpaid, and a new press reaches the ad layer again.
  EXPECT_EQ(scene.dialog<PanelWin>(), &win);
  win.gold10();
  EXPECT_EQ(scene.ad.pending.size(), 1u) << "the button works again";
}

// The first button pressed decides, but a pending video does not hold back Next. In the second
// order Next leaves with the single reward, and the successful answer that comes later must
// neither pay again nor start another level.
TEST(WinDialog, NextAndDoubleInEitherOrderLeaveOnce) {
  enum class Order { NextThenDouble, DoubleThenNext };
  for (Order order : {Order::NextThenDouble, Order::DoubleThenNext}) {
    DialogScene scene(introConfig());
    PanelWin& win = winLevel(scene, 140);
    scene.run(1);
    if (order == Order::NextThenDouble) {
      win.nextGame();
      win.gold10();
    } else {
      win.gold10();
      win.nextGame();
    }
    scene.ad.answer(true);
    scene.run(1.5f);
    EXPECT_EQ(scene.wallet.golds, 14000) << "the single reward, once";
    EXPECT_EQ(scene.flights.flights.size(), 1u);
    EXPECT_EQ(scene.game->board->mPlayLevelId, 11);
    // Counts the intros as well, since a second start could go unnoticed in the level number
    // alone.
    EXPECT_EQ(engine::findObjectsOfType<NeedPlane>().size(), 1u) << "one next level";
  }
}

TEST(WinDialog, ReplayPaysNothingAndWithoutDoublingTheReplayButtonShows) {
  DialogScene scene({{"IsOpenDoubleReward", false}, {"DurTime", 3}});
  PanelWin& win = winLevel(scene, 110);
  EXPECT_FALSE(win.btnDouble->activeSelf());
  EXPECT_TRUE(win.btnRestart->activeSelf());
  scene.run(1);
  win.replayGame();
  // Replay has already claimed the exit, so this press must neither pay nor move on to level 11.
  win.nextGame();
  scene.run(1);
  EXPECT_EQ(scene.wallet.golds, 0);
  EXPECT_EQ(scene.game->board->mPlayLevelId, 10);
  EXPECT_EQ(scene.ad.interstitials, 0);
}

TEST(WinDialog, DucksTheMusicWhileOpenUnlessItIsNearlySilent) {
  // 0.01 is the limit itself and is left alone, while 0.8 lies above it and is lowered to 0.
  for (float stored : {0.8f, 0.01f}) {
    DialogScene scene(introConfig());
    // The saved setting and the live volume are set alike, so the level before the dialog and the
    // one after it can be compared with a single value.
    LocalData::SetFloat("MusicVolume", stored);
    scene.audio->updateMusicVolume(stored);
    PanelWin& win = winLevel(scene, 100);
    EXPECT_FLOAT_EQ(scene.audio->m_BGMVolume, stored > 0.01f ? 0 : stored);
    win.replayGame();
    // Leaving the dialog brings the volume back within two frames, before the replayed level
    // starts.
    scene.frames(2);
    EXPECT_FLOAT_EQ(scene.audio->m_BGMVolume, stored);
  }
}

}  // namespace
