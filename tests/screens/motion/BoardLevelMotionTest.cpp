/*
 * Plays whole levels with the board's motion components installed and judges them from outside: by
 * the movers found in the scene each frame, the recorded trace and the pieces left on the grid.
 * Each test builds the harness, installs the movers and only then starts level 1, so the level
 * runs with them in place. Where the bottom-row level is used, it is added before the harness
 * exists. Waiting means stepping until a condition holds or a limit runs out.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "platform/engine/World.h"
#include "screens/motion/BoardMovers.h"
#include "screens/motion/MotionInstall.h"
#include "screens/motion/Shakes.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/BoardHarness.h"

namespace {

using boardtest::AuthoredLevels;
using boardtest::BoardHarness;

// The board's movers installed for the length of a test.
struct InstalledMotions {
  // Tying the removal to the destructor matters because a failing ASSERT returns from the test at
  // once, and the movers must still be uninstalled. Declared after the harness, this object is
  // also destroyed before it.
  InstalledMotions() { installMotion(); }
  ~InstalledMotions() { uninstallMotion(); }
};

// Level 1: an empty board but for three pieces on the bottom row, no goals, the given moves.
void addBottomRowLevel(AuthoredLevels& levels, const std::string& moves) {
  // Eight empty rows and the one pushed below them make a 9 by 9 map, with pieces in columns 0, 4
  // and 8.
  std::vector<std::vector<std::string>> rows(8, std::vector<std::string>(9, "-2"));
  rows.push_back({"1", "-2", "-2", "-2", "2", "-2", "-2", "-2", "3"});
  levels.add(1, 901, 1,
             {{"MapValue", AuthoredLevels::mapOf(rows)},
              {"Movement", moves},
              {"ConditionTargetFoodID0", "-1"},
              {"ConditionTargetFoodID1", "-1"},
              {"ConditionTargetFoodID2", "-1"}});
}

// Counts the movers the board put on its objects, frame by frame.
struct MoverWatch {
  // Sets of ids, since a mover seen in many frames must count once and must stay counted after it
  // is gone.
  std::set<int> flights, shakes;
  void look() {
    for (doMoveBybesizer* m : engine::findObjectsOfType<doMoveBybesizer>()) flights.insert(m->instanceId());
    for (shakeBoard* s : engine::findObjectsOfType<shakeBoard>()) shakes.insert(s->instanceId());
  }
};

TEST(BoardLevelMotion, SettlementFlightsFlyOnTheCurvedMoverAndTheLevelSettles) {
  AuthoredLevels levels;
  addBottomRowLevel(levels, "4");
  BoardHarness game(4);
  InstalledMotions installed;
  ASSERT_TRUE(game.board->StartLevel(1));
  MoverWatch watch;
  ASSERT_TRUE(game.runUntil(
      [&] {
        watch.look();
        return game.board->isStop;
      },
      1800));
  EXPECT_GE(watch.flights.size(), 3u) << "each launch flies a picture and a token";
  EXPECT_EQ(game.trace.matching("sdk LevelPass"), std::vector<std::string>{"sdk LevelPass 1"});
  EXPECT_TRUE(game.board->getSkillGridGreaterAll(SKILL_NORMAL).empty()) << "every converted piece was fired";
  EXPECT_TRUE(game.runUntilQuiet(600).has_value());
}

TEST(BoardLevelMotion, ReshuffleShakesEachPieceOnTheShakeComponentAndSettlesOnTheCells) {
  BoardHarness game(7);
  InstalledMotions installed;
  ASSERT_TRUE(game.board->StartLevel(1));
  ASSERT_TRUE(game.runUntilQuiet().has_value());
  game.board->refreshGrid();
  MoverWatch watch;
  ASSERT_TRUE(game.runUntil(
      [&] {
        watch.look();
        return game.quiet() && !game.board->isRefresh;
      },
      1800));
  EXPECT_TRUE(game.runUntilQuiet().has_value());
  EXPECT_GT(watch.shakes.size(), 10u);
  EXPECT_TRUE(engine::findObjectsOfType<shakeBoard>().empty()) << "each shake removed itself";
  int placed = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (gridControll* piece = game.board->getMapGridData({x, y}, GRID_CENTER)) {
        EXPECT_EQ(piece->transform().localPosition(), GameControll::getPositionByPoint(x, y, 0)) << x << "," << y;
        EXPECT_FALSE(piece->info().willBeClearn);
        ++placed;
      }
  EXPECT_GT(placed, 10);
}

}  // namespace

namespace {

TEST(BoardLevelMotion, ASkipJustBeforeAFlightLandsLeavesThatFlightUnscored) {
  AuthoredLevels levels;
  addBottomRowLevel(levels, "5");
  BoardHarness game(4);
  InstalledMotions installed;
  ASSERT_TRUE(game.board->StartLevel(1));
  // One of the 5 moves has been spent once the display shows 4.
  ASSERT_TRUE(game.runUntil([&] { return game.hud->shownMoves == 4; }, 600));
  auto landingSoon = [] {
    for (doMoveBybesizer* m : engine::findObjectsOfType<doMoveBybesizer>())
      if (m->startMove && m->totalTime - m->startTime < 0.05f) return true;
    return false;
  };
  ASSERT_TRUE(game.runUntil(landingSoon, 600));
  game.board->JumpSettlement();
  // Counted after the skip, so points given by the skip itself belong to the baseline and only a
  // later landing can change the number.
  const int scored = static_cast<int>(game.trace.matching("score 12 +3000").size());
  ASSERT_TRUE(game.runUntil([&] { return game.board->isStop; }, 600));
  game.step(60);
  EXPECT_EQ(static_cast<int>(game.trace.matching("score 12 +3000").size()), scored)
      << "the flight in the air scores nothing";
  EXPECT_TRUE(game.board->getSkillGridGreaterAll(SKILL_NORMAL).empty()) << "and its piece stays plain";
}

}  // namespace
