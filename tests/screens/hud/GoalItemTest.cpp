// Goal entries of the HUD's goal bar: collect flights, landings, completion and a goal without a catalogue row.
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "screens/hud/PanelTargetboard.h"
#include "screens/hud/goalItem.h"
#include "tests/screens/hud/HudFixture.h"

namespace {

using hudtest::HudScene;

// Adds goals to the shown HUD and drives them with two events. `goalItemEventGoal` starts a
// flight, which is held in the board's collect counter and reduces the goal when it lands.
// `refreshGameGoalNum` counts a piece at once, without a flight.
class GoalBar : public HudScene {
 protected:
  void SetUp() override {
    HudScene::SetUp();
    showHud();
  }
  screens::goalItem& entry(std::size_t i) { return *hud().goals().at(i); }
  // A piece of the goal's element collected at a cell.
  void collect(int elementId) {
    // The cell is only the point where the flight starts. The goal is found by the element id.
    GameEvents::send(GameEvents::goalItemEventGoal, elementId, GameControll::getPositionByPoint(4, 4, 0));
  }
  // Steps until no flight is left in the air, which is at once if none was started. It gives up
  // after 600 frames, ten seconds, and returns false so that a stuck flight fails the test and
  // does not hang it.
  bool runUntilLanded(int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (GameControll::GameCollectTarge() == 0) return true;
      frames(1);
    }
    return false;
  }
};

TEST_F(GoalBar, ALandingFlightCompletesTheLastPieceAndAFurtherLandingChangesNothing) {
  hud().initGoalItem("1", 1, 0);
  screens::goalItem& goal = entry(0);
  EXPECT_EQ(goal.numText->text(), "1");
  EXPECT_FALSE(goal.parentT->transform().children().empty()) << "the element's picture";
  collect(1);
  EXPECT_EQ(GameControll::GameCollectTarge(), 1);
  EXPECT_TRUE(goal.isCollectAdd);
  EXPECT_EQ(goal.goalNum, 1) << "counted when the flight lands";
  ASSERT_TRUE(runUntilLanded());
  EXPECT_EQ(goal.goalNum, 0);
  EXPECT_TRUE(goal.isComplete);
  EXPECT_FALSE(goal.numText->object().activeSelf());
  EXPECT_TRUE(goal.imageGou->activeSelf());
  EXPECT_EQ(audio.count("SoundCollectionComplete"), 1);
  EXPECT_TRUE(hud().checkAllGoalComplete());

  // The goal is already at zero, so one more piece must neither take it below zero nor play the
  // completion sound again. The last piece played only that sound, which is why `SoundCollect`
  // stays at 0.
  GameEvents::send(GameEvents::refreshGameGoalNum, 1);
  EXPECT_EQ(goal.goalNum, 0);
  EXPECT_EQ(audio.count("SoundCollectionComplete"), 1);
  EXPECT_EQ(audio.count("SoundCollect"), 0);
}

TEST_F(GoalBar, TwoFlightsInTheAirHoldTheBoardsCounterUntilBothLand) {
  hud().initGoalItem("2", 5, 0);
  EXPECT_EQ(GameControll::GameCollectTarge(), 0);
  collect(2);
  collect(2);
  EXPECT_EQ(GameControll::GameCollectTarge(), 2);
  ASSERT_TRUE(runUntilLanded());
  // Five wanted, two landed: three remain, and each landing played the ordinary sound.
  EXPECT_EQ(entry(0).goalNum, 3);
  EXPECT_EQ(audio.count("SoundCollect"), 2);
  EXPECT_FALSE(entry(0).isComplete);
}

TEST_F(GoalBar, PiecesCountOnTheFirstOpenEntryOfTheirGoal) {
  hud().initGoalItem("3", 1, 0);
  hud().initGoalItem("3", 2, 1);
  // Both entries want element 3. The first piece completes the entry that needs one, and the
  // second goes on to the next entry, 2 - 1 = 1.
  GameEvents::send(GameEvents::refreshGameGoalNum, 3);
  GameEvents::send(GameEvents::refreshGameGoalNum, 3);
  EXPECT_TRUE(entry(0).isComplete);
  EXPECT_EQ(entry(1).goalNum, 1);
  EXPECT_EQ(entry(1).numText->text(), "1");
}

TEST_F(GoalBar, AGoalWithoutACatalogueRowKeepsItsIdAndCountAndStillCompletes) {
  // The capture has to exist before the goal is added, because the message is logged during that
  // call.
  engine::LogCapture log;
  hud().initGoalItem("999.2", 2, 0);
  EXPECT_TRUE(log.containsText("key 999.2 is null"));
  screens::goalItem& goal = entry(0);
  // The id is the part before the dot, so "999.2" gives 999.
  EXPECT_EQ(goal.goalId, 999);
  EXPECT_EQ(goal.goalNum, 2);
  EXPECT_TRUE(goal.parentT->transform().children().empty()) << "no picture";
  EXPECT_TRUE(hud().checkCollect(999, true));
  // One piece lands by flight and the other is counted directly below. Together they bring the
  // goal from 2 to 0.
  collect(999);
  ASSERT_TRUE(runUntilLanded());
  GameEvents::send(GameEvents::refreshGameGoalNum, 999);
  EXPECT_TRUE(goal.isComplete);
  EXPECT_TRUE(hud().checkAllGoalComplete());
}

TEST_F(GoalBar, ClearingTheBarRemovesTheCollectHandlers) {
  hud().initGoalItem("1", 3, 0);
  // Handlers left behind would still answer the event for entries that are gone.
  hud().clearnGoalParent();
  collect(1);
  EXPECT_EQ(GameControll::GameCollectTarge(), 0) << "no entry takes the piece";
}

TEST_F(GoalBar, TheGoalBoardShowsTheHudsRemainingCountsAndHandsTheBoardBack) {
  hud().initGoalItem("1", 7, 0);
  // Takes the HUD's entry from 7 to 6, so its count differs from both the starting value and the
  // 20 passed to the panel.
  GameEvents::send(GameEvents::refreshGameGoalNum, 1);
  engine::SceneObject& goalBoard = engine::createObject("Targetboard");
  const engine::Handle<engine::SceneObject> alive = &goalBoard;
  engine::SceneObject& moving = engine::createObject("Move", &goalBoard);
  engine::SceneObject& parent = engine::createObject("Entries", &moving);
  auto& panel = goalBoard.addComponent<screens::PanelTargetboard>();
  panel.moveTran = &moving;
  panel.parentTran = &parent;
  panel.createGoalItem("1.4", 20);
  // A goal "0" stands for no goal and makes no entry, so one child is expected.
  panel.createGoalItem("0", 3);
  ASSERT_EQ(parent.transform().children().size(), 1u);
  screens::goalItem* shown = parent.transform().children()[0]->object().getComponent<screens::goalItem>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->goalNum, 6) << "the HUD's entry has 6 left";
  EXPECT_EQ(shown->transform().localScale().x, 1.3f);
  // Sounds played while the board was built must not count towards the two expected from the
  // slide.
  audio.keys.clear();
  panel.doMove();
  // Just before the end of the slide both sounds have played. The short run after it covers the
  // end, where the object goes and the board returns to its game state.
  runFor(2.2f);
  EXPECT_EQ(audio.count("sound_targetboard"), 2);
  runFor(0.1f);
  frames(2);
  EXPECT_FALSE(alive.alive()) << "it destroys itself after its slide";
  EXPECT_EQ(GameControll::instance()->m_state, STATE_GAME);
}

}  // namespace
