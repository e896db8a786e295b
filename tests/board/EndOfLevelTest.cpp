/*
 * Checks when a level counts as lost or won, and what is then reported, shown and saved. Most
 * tests take a settled level from StartedLevel, set the moves or goals by hand and step frames
 * until the end is noticed; some call GameOver(true) directly. The trace gives the order: the
 * result is reported first, and the win panel follows in a later frame.
 */
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "core/data/UserUtility.h"
#include "tests/board/support/BoardHarness.h"

namespace {

using boardtest::BoardHarness;

// A started level on a settled board, with its goals met or not.
struct StartedLevel {
  explicit StartedLevel(int level, std::uint64_t seed = 1) : game(seed) {
    EXPECT_TRUE(game.board->StartLevel(level));
    EXPECT_TRUE(game.runUntilQuiet(600).has_value());
    // Drops the lines of starting and settling, since the tests compare the remaining lines with
    // exact lists.
    game.trace.clear();
  }
  void meetGoals() {
    for (auto& goal : game.hud->goals) goal.isComplete = true;
  }
  BoardHarness game;
};

TEST(EndOfLevel, ALossWaitsForTheQuietBoardAndIsReportedOnce) {
  StartedLevel level(2);
  BoardHarness& game = level.game;
  game.board->moveStep = 0;
  void (*holds[])(int) = {[](int d) { GameControll::GameMovingCount(d); },
                          [](int d) { GameControll::GameBoomCount(d); },
                          [](int d) { GameControll::GameCollectTarge(d); }};
  // Each counter is held alone, so each must delay the loss by itself. No frame runs between a
  // release and the next hold, or the level would be lost in the gap.
  for (auto hold : holds) {
    hold(1);
    game.step(5);
    EXPECT_TRUE(game.trace.matching("sdk LevelFail").empty());
    hold(-1);
  }
  // More than one frame runs on the lost level, so a report repeated every frame would show up as
  // extra lines.
  game.step(3);
  EXPECT_TRUE(game.board->isOver);
  EXPECT_TRUE(game.board->isStop);
  EXPECT_EQ(game.trace.matching("sdk"), std::vector<std::string>{"sdk LevelFail 2"});
  EXPECT_EQ(game.trace.matching("screen"), std::vector<std::string>{"screen CanvasDead"});
}

TEST(EndOfLevel, AStuckClearingHoldDoesNotKeepALostLevelWaitingOnceNothingCanFall) {
  StartedLevel level(1);
  BoardHarness& game = level.game;
  ASSERT_TRUE(game.board->borderIsClearnComplete()) << "a settled board";
  game.board->moveStep = 0;
  // This hold is never released. Unlike the three counters in the test above, it does not delay
  // the loss when borderIsClearnComplete() is true.
  GameControll::GameClearningCount(1);
  game.step(2);
  EXPECT_EQ(game.trace.matching("sdk LevelFail"), std::vector<std::string>{"sdk LevelFail 1"});
}

TEST(EndOfLevel, TheBorderCheckFailsWhileAPieceMovesOrIsCleared) {
  StartedLevel level(1);
  BoardHarness& game = level.game;
  gridControll* piece = game.board->getMapGridData({4, 4}, GRID_CENTER);
  ASSERT_NE(piece, nullptr);
  // Walks over pointers to the two flags. Each is reset before the next is set, so each one alone
  // has to fail the check.
  for (bool OccupantState::*flag : {&OccupantState::isMoveing, &OccupantState::isClearning}) {
    piece->info().*flag = true;
    EXPECT_FALSE(game.board->borderIsClearnComplete());
    piece->info().*flag = false;
  }
  EXPECT_TRUE(game.board->borderIsClearnComplete());
}

TEST(EndOfLevel, ALastMoveThatMeetsTheGoalsWinsInsteadOfLosing) {
  StartedLevel level(2);
  BoardHarness& game = level.game;
  game.board->moveStep = 0;
  level.meetGoals();
  // With 0 moves and the goals met, both endings would apply, and the win takes precedence. It may
  // take many frames to stop the board, hence the high limit.
  ASSERT_TRUE(game.runUntil([&] { return game.board->isStop; }, 1200));
  EXPECT_EQ(game.trace.matching("sdk LevelFail"), std::vector<std::string>{});
  EXPECT_EQ(game.trace.matching("sdk LevelPass"), std::vector<std::string>{"sdk LevelPass 2"});
  game.step(2);
  EXPECT_EQ(game.trace.matching("screen"), std::vector<std::string>{"screen PanelWin"});
}

TEST(EndOfLevel, NegativeMovesStopBothTests) {
  StartedLevel level(2);
  BoardHarness& game = level.game;
  // -1 is not treated as "no moves left". The first 30 frames would show a loss, and the 30 after
  // the goals are met would show a win.
  game.board->moveStep = -1;
  game.step(30);
  level.meetGoals();
  game.step(30);
  EXPECT_FALSE(game.board->isOver);
  EXPECT_TRUE(game.trace.matching("sdk").empty());
}

TEST(EndOfLevel, AReviveReturnsALostAttemptToPlayOnTheSameBoard) {
  StartedLevel level(2);
  BoardHarness& game = level.game;
  std::string board = game.dump();
  game.board->moveStep = 0;
  game.step(2);
  ASSERT_TRUE(game.board->isStop);
  game.board->DoRelife(5);
  EXPECT_FALSE(game.board->isOver);
  EXPECT_FALSE(game.board->isStop);
  EXPECT_EQ(game.dump(), board);
  game.step(2);
  EXPECT_EQ(game.trace.matching("sdk LevelFail").size(), 1u) << "no second loss while moves are left";

  // Takes the moves away again. The second LevelFail shows that the revive also made the level
  // able to report a loss once more.
  game.board->devGUIOver();
  EXPECT_EQ(game.board->moveStep, 0);
  game.step(2);
  EXPECT_EQ(game.trace.matching("sdk LevelFail").size(), 2u);
}

TEST(EndOfLevel, AWinRaisesBestStarsAndTheCurrentLevelOnlyFromTheCurrentLevelOn) {
  struct Case {
    int nowLevel, bestBefore, stars;
    int nowAfter, bestAfter;
  };
  const Case cases[] = {
      {2, 0, 2, 3, 2},  // the current level won: the next opens
      {5, 1, 3, 5, 3},  // an older level: best stars rise, the current level stays
      {5, 3, 1, 5, 3},  // and never fall
  };
  for (const Case& c : cases) {
    StartedLevel level(2);
    BoardHarness& game = level.game;
    UserUtility& user = *UserUtility::Instance();
    // With an argument these calls store the value, without one they read it. Both values are set
    // anew for every case, because the user data is a shared instance that outlives the board.
    user.NowLevel(c.nowLevel);
    user.SetLevelStart(2, c.bestBefore);
    game.board->gameStar = c.stars;
    game.board->GameOver(true);
    EXPECT_EQ(user.NowLevel(), c.nowAfter);
    EXPECT_EQ(user.GetLevelStart(2), c.bestAfter);
    game.board->GameOver(true);
    EXPECT_EQ(game.trace.matching("sdk LevelPass").size(), 1u) << "once per attempt";
  }
}

TEST(EndOfLevel, TheWinDialogOpensWhenTheRewardPopUpCloses) {
  StartedLevel level(2);
  BoardHarness& game = level.game;
  game.board->GameOver(true);
  // No frame has run yet, so both reports come from within GameOver itself. The next step closes
  // the reward pop-up, and that opens the panel.
  EXPECT_EQ(game.trace.matching("sdk"), (std::vector<std::string>{"sdk LevelPass 2", "sdk LevelReward 0"}));
  EXPECT_TRUE(game.trace.matching("screen").empty());
  game.step();
  EXPECT_EQ(game.trace.matching("screen"), std::vector<std::string>{"screen PanelWin"});
}

TEST(EndOfLevel, WhileTheGoalPopUpIsOpenTheHintTimerNeverRuns) {
  BoardHarness game;
  // Has to be set before StartLevel, which opens the pop-up; otherwise it would be closed without
  // the test's doing.
  game.screens.closeGoalPopupAtOnce = false;
  ASSERT_TRUE(game.board->StartLevel(2));
  // 480 frames, 8 seconds at 60 frames a second, in which an idle timer would clearly have moved.
  game.step(60 * 8);
  EXPECT_TRUE(game.board->isTarget);
  EXPECT_EQ(game.board->tempTipTime, 0.0f);
  // Checked first because calling an empty function object would throw and hide the real cause.
  ASSERT_TRUE(game.screens.goalPopupClose);
  game.screens.goalPopupClose();
  EXPECT_FALSE(game.board->isTarget);
  game.runUntilQuiet(600);
  game.step(30);
  EXPECT_GT(game.board->tempTipTime, 0.0f) << "the idle time counts once it closed";
}

}  // namespace
