// The HUD in the shipped game scene: its handlers, start sequence, counters, side buttons and SDK events.
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "core/data/LocalData.h"
#include "core/data/UserUtility.h"
#include "platform/engine/BuildKind.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/boot/GameManager.h"
#include "screens/boot/LayerControl.h"
#include "screens/hud/goalItem.h"
#include "sdk/Sound.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/lang/Language.h"
#include "tests/screens/hud/HudFixture.h"

namespace {

using hudtest::HudScene;

class Hud : public HudScene {
 protected:
  // The five side-button switches and the cash layer.
  void switchSideButtons(bool sign, bool wheel, bool hourly, bool apprentice, bool levelPass) {
    sdk->set("IsOpenRedBag", 1);
    sdk->set("IsOpenQD", sign ? 1 : 0);
    sdk->set("IsOpenDZP", wheel ? 1 : 0);
    sdk->set("IsOpenMS", hourly ? 1 : 0);
    sdk->set("IsOpenST", apprentice ? 1 : 0);
    sdk->set("IsOpenGG", levelPass ? 1 : 0);
  }
  std::string movesShown() { return hudChild("Top/MoveTran/Moves").getComponent<ui::Text>()->text(); }
};

// Two moments are kept apart here: event handlers must work as soon as the HUD exists, while
// layout and visibility wait for showHud. The first sound is therefore sent before any frame has
// run.
TEST_F(Hud, HandlersLiveFromCreationAndTheStartSequenceRunsWhenFirstShown) {
  switchSideButtons(true, true, false, true, false);
  sdk->send(EVENT_KEY::PLAY_SOUND, Sound::BUTTON_CLICK);
  EXPECT_EQ(audio.keys, std::vector<std::string>{"通用点击"}) << "the SDK's sounds play before the HUD is shown";
  frames(1);
  EXPECT_FALSE(hud().object().activeSelf()) << "the board hides it before its first frame";
  engine::SceneObject& sign = hudChild("SideButtons/SignBtn");
  // Zero height proves that creation alone leaves the arch alone. With three buttons the outer
  // ones get y = 40 later, so this value would catch a layout that ran too early.
  EXPECT_EQ(sign.transform().localPosition().y, 0) << "not laid out yet";

  showHud();
  // Sign, apprentice and the wheel (the wheel and the flash withdrawal swap places): three in an arch.
  EXPECT_EQ(sign.transform().localPosition(), (engine::Vec3{-180, 40, 0}));
  EXPECT_EQ(hudChild("SideButtons/ZhuanPanBtn").transform().localPosition(), (engine::Vec3{0, 55, 0}));
  EXPECT_EQ(hudChild("SideButtons/ShouTuBtn").transform().localPosition(), (engine::Vec3{180, 40, 0}));
  EXPECT_FALSE(hudChild("SideButtons/MiaoShaBtn").activeSelf());
  EXPECT_TRUE(hudChild("SideButtons/SignBtn/imageFont").activeSelf()) << "cash words outside score mode";
  EXPECT_FALSE(hudChild("SideButtons/SignBtn/Label").activeSelf());
  EXPECT_FALSE(hudChild("ScoreModel").activeSelf());
  EXPECT_FALSE(hudChild("JumpBtn").activeSelf());
  EXPECT_FALSE(hudChild("Finger").activeSelf());

  // With the player's sound setting off, code 109 still adds a key, so sounds asked for by the SDK
  // skip that setting. Code 110 maps to an empty key and must add nothing to the list.
  UserUtility::Instance()->U_sound(false);
  sdk->send(EVENT_KEY::PLAY_SOUND, 109);
  sdk->send(EVENT_KEY::PLAY_SOUND, 110);
  EXPECT_EQ(audio.keys, (std::vector<std::string>{"通用点击", "次数增加"})) << "ungated; 110 names no sound";
}

TEST_F(Hud, HiddenColumnButtonsCloseUpTowardTheFirstSlot) {
  hudChild("SurpriseBtn").setActive(false);
  // The slot has to be read before showHud, because showing the HUD is what lays the column out. A
  // hidden button gives up its place, so the next one ends exactly here.
  const engine::Vec3 first = hudChild("SurpriseBtn").transform().localPosition();
  showHud();
  EXPECT_EQ(hudChild("KefuBtn").transform().localPosition(), first);
}

// Steps are timed from the first one, at frame 1. Nine frames and 0.2 s make 0.35 s, still "3";
// another 0.06 s makes 0.41 s and passes the 0.4 s step to "4". After the new target, 1.3 s
// reaches 1.71 s, past the steps at 0.8, 1.2 and 1.6 s that show 5, 6 and 7.
TEST_F(Hud, MovesCountOneStepPerFourTenthsWithPulseAndSoundAndFollowANewTarget) {
  showHud();
  // With false the label takes the number at once, without steps or sound, which gives the count
  // below a known start of 2.
  hud().setMoveText(2, false);
  EXPECT_EQ(movesShown(), "2");
  hud().setMoveText(5, true);
  frames(1);
  EXPECT_EQ(movesShown(), "3") << "the first step comes on the next frame";
  EXPECT_EQ(audio.count("StepAdd"), 1);
  frames(9);  // 0.15 s: the label is mid-pulse
  EXPECT_GT(hudChild("Top/MoveTran/Moves").transform().localScale().x, 1.2f);
  runFor(0.2f);
  EXPECT_EQ(movesShown(), "3");
  runFor(0.06f);
  EXPECT_EQ(movesShown(), "4") << "0.4 s after the first step";
  // The target changes while the count is still on its way to 5. The count must go on from 4
  // rather than restart, or StepAdd would sound more than five times in total.
  hud().setMoveText(7, true);
  runFor(1.3f);
  EXPECT_EQ(movesShown(), "7");
  EXPECT_EQ(audio.count("StepAdd"), 5) << "3, 4, 5, 6, 7";
  // Waiting well beyond one more step shows that the count stops at its target and does not run on
  // or repeat the sound.
  runFor(1.0f);
  EXPECT_EQ(hud().moveText(), 7);
  EXPECT_EQ(audio.count("StepAdd"), 5);
}

TEST_F(Hud, GoalQueriesOnEmptyAndClaimedGoals) {
  showHud();
  EXPECT_TRUE(hud().checkAllGoalComplete()) << "no goals";
  // A key of "0" or an empty key creates no goal item, even with a count of 5. This matches the
  // rule by which parseGoalList drops such entries.
  hud().initGoalItem("0", 5, 0);
  hud().initGoalItem("", 5, 0);
  EXPECT_TRUE(hud().goalItemList().empty());
  hud().initGoalItem("1", 1, 0);
  ASSERT_EQ(hud().goals().size(), 1u);
  EXPECT_FALSE(hud().checkAllGoalComplete());
  // The second argument changes the question: with true the open goal 1 answers yes, with false
  // the answer is no although isComplete is still false. Callers can't swap one form for the
  // other.
  EXPECT_TRUE(hud().checkCollect(1, true));
  EXPECT_FALSE(hud().checkCollect(1, false)) << "nothing pending though the goal is open";
  EXPECT_FALSE(hud().goals()[0]->isComplete);
  hud().clearnGoalParent();
  // One frame passes between the clear and the checks, so the test promises nothing about the item
  // list or the bar's children directly after the call.
  frames(1);
  EXPECT_TRUE(hud().goalItemList().empty());
  EXPECT_EQ(hudChild("Top/GoalBar").transform().children().size(), 0u);
}

// The fifth button has two roles, chosen by IsOpenVideoAds. With videos off it carries the
// surprise text and reports the sign id, yet it opens the same GuogKillView as the level-pass
// entry does.
TEST_F(Hud, FifthSideButtonWithoutVideosIsTheSurpriseEntryAndOpensTheLevelPassView) {
  switchSideButtons(false, false, false, false, true);
  sdk->set("IsOpenVideoAds", 0);
  // Both candidate texts are set before the HUD is shown. A label that picked the other key would
  // then read "抢提" and fail, instead of passing by chance on a missing text.
  Language::SetRaw("GAME_JINGXI", Language::Encode("惊喜提现"));
  Language::SetRaw("GAME_QIANGTI", Language::Encode("抢提"));
  showHud();
  engine::SceneObject& fifth = hudChild("SideButtons/QiangTiBtn");
  EXPECT_EQ(fifth.transform().localPosition(), (engine::Vec3{0, 55, 0})) << "alone in its arch";
  EXPECT_EQ(hudChild("SideButtons/QiangTiBtn/Label").getComponent<ui::Text>()->text(), "惊喜提现");
  // Drops what has been reported so far, so the list compared below holds the reports of this
  // click alone.
  sdk->clearReports();
  click(fifth);
  EXPECT_EQ(sdk->reportIds(), std::vector<std::string>{"pb_sign_cl_open"});
  EXPECT_EQ(sdk->opened(), std::vector<std::string>{"GuogKillView"}) << "the level-pass view";
}

// Counterpart of the test above: the switches differ in IsOpenVideoAds alone. The view stays the
// same and the report id becomes the level-pass one, so the id must not be derived from the view.
TEST_F(Hud, FifthSideButtonWithVideosIsTheLevelPassEntry) {
  switchSideButtons(false, false, false, false, true);
  sdk->set("IsOpenVideoAds", 1);
  showHud();
  sdk->clearReports();
  click(hudChild("SideButtons/QiangTiBtn"));
  EXPECT_EQ(sdk->reportIds(), std::vector<std::string>{"pb_guogkill_cl_open"});
  EXPECT_EQ(sdk->opened(), std::vector<std::string>{"GuogKillView"});
}

// A press reports first and only then looks at isOver. After the level has ended the five reports
// still arrive in the same order, but neither a click sound nor a view follows.
TEST_F(Hud, SideButtonsOpenTheirViewsAndAfterTheLevelIsOverOnlyReport) {
  switchSideButtons(true, true, true, true, true);
  sdk->set("IsOpenVideoAds", 1);
  showHud();
  const auto pressAll = [this] {
    for (const char* name : {"SignBtn", "ZhuanPanBtn", "MiaoShaBtn", "ShouTuBtn", "QiangTiBtn"})
      click(hudChild(std::string("SideButtons/") + name));
  };
  const std::vector<std::string> reports = {"pb_sign_cl_open", "pb_roulette_cl_open", "pb_hourly_cl_open",
                                            "pb_apprentice_cl_open", "pb_guogkill_cl_open"};
  sdk->clearReports();
  pressAll();
  EXPECT_EQ(sdk->reportIds(), reports);
  EXPECT_EQ(sdk->opened(), (std::vector<std::string>{"SurpriseBox", "RouletteView 1", "HourlyKillView",
                                                     "ApprenticeView", "GuogKillView"}));
  EXPECT_EQ(audio.count("sound_click_button"), 5);

  GameControll::instance()->isOver = true;
  sdk->clearReports();
  pressAll();
  EXPECT_EQ(sdk->reportIds(), reports);
  EXPECT_EQ(audio.count("sound_click_button"), 5);
  // clearReports empties the reports and not the list of opened views, so the five from the first
  // round are still counted. A sixth entry would mean that a press got through after the end.
  EXPECT_EQ(sdk->opened().size(), 5u) << "nothing more opened";
}

// Id 12 is booster type 3, so the grant lands in itemProp3 and the flight heads for the place
// stored under key 3 in SkillPosDict. The count is rounded before the flight starts, and the same
// 2 is added when it lands.
TEST_F(Hud, BoosterRewardsGrantAfterTheirFlightOnlyForIdsTenToThirteen) {
  showHud();
  // Remembered rather than assumed, since the HUD may already have stored a default count for this
  // booster by now.
  const int before = LocalData::GetInt("itemProp3", 0);
  SkillPosDict()[3] = {90, -560, 0};
  // Keeps the flight in the air until landFlights is called. Without this the state before landing
  // could not be looked at, and a grant made too early would go unnoticed.
  sdk->holdFlights = true;
  sdk->send(EVENT_KEY::DZP_REWARDS_TO_GAME, 12, 2.5, 0);
  ASSERT_EQ(sdk->flights().size(), 1u);
  EXPECT_EQ(sdk->flights()[0].kind, fakes::ScriptedSdk::Flight::Kind::Prop);
  EXPECT_EQ(sdk->flights()[0].count, 2) << "2.5 rounds to even";
  EXPECT_EQ(sdk->flights()[0].to, (engine::Vec3{90, -560, 0}));
  EXPECT_EQ(LocalData::GetInt("itemProp3", 0), before) << "nothing before the flight lands";
  EXPECT_EQ(sdk->landFlights(), 1);
  EXPECT_EQ(LocalData::GetInt("itemProp3", 0), before + 2);
  EXPECT_EQ(audio.count("道具数量增加"), 1);

  sdk->send(EVENT_KEY::DZP_REWARDS_TO_GAME, 14, 3.0, 0);
  // The list keeps flights that have landed, so a size of 1 means that id 14 started none. For the
  // same reason the next flight is found at index 1.
  EXPECT_EQ(sdk->flights().size(), 1u);
  // The hammer-currency flight when p3 is set.
  sdk->send(EVENT_KEY::DZP_REWARDS_TO_GAME, 10, 1.0, 1);
  ASSERT_EQ(sdk->flights().size(), 2u);
  EXPECT_EQ(sdk->flights()[1].currency, sdk::ports::EShopType::Harmer);
  EXPECT_EQ(sdk->flights()[1].from, (engine::Vec3{0, 0, 0}));
}

TEST_F(Hud, JumpLevelActsOnlyInDeveloperBuildsOrWithTheDebugSwitch) {
  showHud();
  UserUtility& user = *UserUtility::Instance();
  const int level = user.NowLevel();
  // Turning the developer build off leaves debug_switch as the one thing that can open the gate,
  // so the first event must be ignored and the later ones judged by their text.
  engine::setDeveloperBuildForTest(false);
  sdk->set("debug_switch", 0);
  sdk->send(EVENT_KEY::ON_JUMP_LEVEL, std::string("12"));
  EXPECT_EQ(user.NowLevel(), level) << "a release build with the switch off";
  sdk->set("debug_switch", 1);
  sdk->send(EVENT_KEY::ON_JUMP_LEVEL, std::string("level 3"));
  EXPECT_EQ(user.NowLevel(), level) << "not a whole number";
  sdk->send(EVENT_KEY::ON_JUMP_LEVEL, std::string("2"));
  EXPECT_EQ(user.NowLevel(), 2);
  // A jump must change both the stored level and the one the board plays; updating just one would
  // leave them apart.
  EXPECT_EQ(GameControll::instance()->mPlayLevelId, 2);
  // This event carries an integer, unlike the jump event, whose text has to be parsed first.
  sdk->send(EVENT_KEY::ON_SET_LEVEL, 5);
  EXPECT_EQ(user.NowLevel(), 5);
}

TEST_F(Hud, PauseReportsThenPlaysTheSdkClickHidesTheEffectLayerAndOpensThePauseDialog) {
  showHud();
  // A bare template is enough for the dialog to open as a single object, which lets the test count
  // the children of the OnlyUi layer without the real dialog's contents.
  engine::registerTemplate("PanelPause", {{"name", "PanelPause"}});
  sdk->clearReports();
  click(hudChild("PauseBtn"));
  EXPECT_EQ(sdk->reportIds(), std::vector<std::string>{"pb_g_cl_pause"});
  EXPECT_EQ(audio.count("通用点击"), 1);
  EXPECT_FALSE(LayerControl::LayerEffect->activeSelf());
  ASSERT_EQ(LayerControl::OnlyUi->transform().children().size(), 1u);

  // The order matters again: the press is reported before isOver stops it, so reports rise to two
  // while the dialog layer keeps its one child.
  GameControll::instance()->isOver = true;
  click(hudChild("PauseBtn"));
  EXPECT_EQ(sdk->reportIds().size(), 2u) << "reported";
  EXPECT_EQ(LayerControl::OnlyUi->transform().children().size(), 1u) << "but nothing opens";
  // Takes the bare dialog out of the template registry, so that it does not stay behind for tests
  // that run later.
  engine::registerTemplate("PanelPause", nullptr);
}

// The callback comes once a frame with the new fill, so 30 frames give 30 strictly rising values.
// After that half second the fill is still short of 0.5.
TEST_F(Hud, ProgressEasesUpOnlyAndTellsEachFillUntilItGetsThere) {
  showHud();
  std::vector<float> fills;
  hud().setProgressWithAnim(0.5f, [&fills](float f) { fills.push_back(f); });
  frames(30);
  ASSERT_EQ(fills.size(), 30u);
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]);
  EXPECT_LT(fills.back(), 0.5f);
  // Both callbacks push into the same vector. A size that stays at 30 therefore shows that the
  // lower target starts nothing and that the earlier animation has stopped calling as well.
  hud().setProgressWithAnim(0.1f, [&fills](float f) { fills.push_back(f); });
  frames(5);
  EXPECT_EQ(fills.size(), 30u) << "the fill never moves down here, and the callback is dropped";
  // The direct setter has no such limit: it may lower the fill, here to 0.05.
  hud().updateProgress(0.05f);
  EXPECT_FLOAT_EQ(hudChild("Top/StarBar/Fill").getComponent<ui::Image>()->fillAmount(), 0.05f);
  hud().updateStarShow(2);
  EXPECT_TRUE(hudChild("Top/StarBar/Star2").activeSelf());
  EXPECT_FALSE(hudChild("Top/StarBar/Star3").activeSelf());
}

// Each move lasts 0.1 s and covers 5 cells of 70, which is the 350 checked below. Fourteen moves
// end at 1.4 s, where the finger must still show; the closing pause of about one move is over by
// 1.52 s, when it must be gone.
TEST_F(Hud, TheSwipeHintRunsFourteenAlternatingMovesThenHides) {
  showHud();
  engine::SceneObject& finger = hudChild("Finger");
  const engine::Vec3 start = GameControll::getPositionByPoint(4, 4, 0);
  hud().refreshFinger(true, true, start, 70, 0.1f);
  EXPECT_TRUE(finger.activeSelf());
  // Read after refreshFinger, because that call places the finger. Even moves bring it back to
  // this height.
  const float y0 = finger.transform().localPosition().y;
  runFor(0.1f);
  EXPECT_NEAR(finger.transform().localPosition().y, y0 - 350, 1) << "the first vertical move goes down by 5 cells";
  runFor(0.1f);
  EXPECT_NEAR(finger.transform().localPosition().y, y0, 1);
  runFor(1.2f);
  EXPECT_TRUE(finger.activeSelf()) << "the pause after the last move";
  runFor(0.12f);
  EXPECT_FALSE(finger.activeSelf()) << "hidden after 14 moves and a pause";

  hud().refreshJump(true);
  engine::SceneObject& jump = hudChild("JumpBtn");
  runFor(0.6f);
  EXPECT_NEAR(jump.transform().localScale().x, 1.1f, 0.01f);
  hud().refreshJump(false);
  EXPECT_FALSE(jump.activeSelf());
}

}  // namespace
