/*
 * Exercises the board's move hint: the search for a move, the wiggle of the two pieces, its
 * cancellation, and the reshuffle when no move exists. The fixture starts level 2, then a test
 * replaces its cells with a small drawn map, so the move to be found is known beforehand. The
 * first argument of clearnTipWithPriority separates a pure search (true) from one that also shows
 * the hint or starts the reshuffle (false); both return whether a move was found.
 */
#include <gtest/gtest.h>

#include "tests/board/support/BoardDrawing.h"
#include "tests/board/support/BoardHarness.h"

namespace {

using board::Cell;

class HintFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.board->StartLevel(2));
    // No hint of the idle timer gets in the way of the ones the tests ask for.
    game.board->tipTime = game.board->tipTimeLoop = 1000;
  }
  void drawBoard(const std::vector<std::string>& rows) { game.board->initBylevelId(boardtest::mapOf(rows)); }
  gridControll* at(Cell cell) { return game.board->getMapGridData(cell, GRID_CENTER); }

  boardtest::BoardHarness game{3};
};

TEST_F(HintFlowTest, TheOnlyMoveWigglesItsPiecesTowardEachOtherAndBack) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell from, to;
    bool alongX;
    float firstStep;  // sign of the first piece's first move
  };
  // Cells are {column, row}. In the first map, swapping the 1 at {2, 1} with the 2 at {2, 0}
  // completes 111 in the top row; moving up a row raises local y, hence +1.
  const Case cases[] = {
      {"the lower piece moves up", {"112", "341"}, {2, 1}, {2, 0}, false, +1},
      {"the right piece moves left", {"1121"}, {3, 0}, {2, 0}, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameControll& board = *game.board;
    // Hides the finger of the previous case, which the check after the bare search relies on.
    board.stopTipGridClearn();
    drawBoard(c.rows);
    gridControll* first = at(c.from);
    gridControll* second = at(c.to);
    engine::Vec3 firstHome = first->transform().localPosition();
    engine::Vec3 secondHome = second->transform().localPosition();

    EXPECT_TRUE(board.clearnTipWithPriority(true, true));
    EXPECT_FALSE(game.hud->fingerShown) << "the search alone shows nothing";
    EXPECT_TRUE(board.clearnTipWithPriority(false, true));
    EXPECT_EQ(board.tipGridFirst.get(), first);
    EXPECT_EQ(board.tipGridSecrond.get(), second);
    EXPECT_TRUE(game.hud->fingerShown);

    game.step(12);
    auto along = [&](engine::Vec3 v) { return c.alongX ? v.x : v.y; };
    // Multiplying by firstStep lets one comparison serve both directions: with -1, a step from 5
    // to 4.8 becomes -4.8 > -5. The second piece must move the opposite way.
    EXPECT_GT(along(first->transform().localPosition()) * c.firstStep, along(firstHome) * c.firstStep);
    EXPECT_LT(along(second->transform().localPosition()) * c.firstStep, along(secondHome) * c.firstStep);

    game.step(6 * 60);
    EXPECT_FALSE(board.tipGridFirst) << "the references go when the 14 moves have played";
    EXPECT_FALSE(board.tipGridSecrond);
    EXPECT_NEAR(first->transform().localPosition().x, firstHome.x, 1e-3);
    EXPECT_NEAR(first->transform().localPosition().y, firstHome.y, 1e-3);
    EXPECT_NEAR(second->transform().localPosition().y, secondHome.y, 1e-3);
  }
}

TEST_F(HintFlowTest, StoppingPutsBothPiecesBackAndHidesTheFinger) {
  drawBoard({"112", "341"});
  GameControll& board = *game.board;
  engine::Vec3 home = at({2, 1})->transform().localPosition();
  ASSERT_TRUE(board.clearnTipWithPriority(false, true));
  game.step(10);
  // Proves that the piece is away from home; otherwise the check after the stop could pass without
  // anything having been put back.
  ASSERT_NE(at({2, 1})->transform().localPosition().y, home.y);
  board.stopTipGridClearn();
  EXPECT_EQ(at({2, 1})->transform().localPosition(), home);
  EXPECT_FALSE(game.hud->fingerShown);
  // Catches a stop that resets the position but leaves the animation running.
  game.step(30);
  EXPECT_EQ(at({2, 1})->transform().localPosition(), home) << "the wiggle does not go on";
}

TEST_F(HintFlowTest, AnArmedBoosterShowsNoHintButTheSearchStillAnswers) {
  drawBoard({"112", "341"});
  game.board->isUserSkill = true;
  EXPECT_TRUE(game.board->clearnTipWithPriority(false, true));
  EXPECT_FALSE(game.board->tipGridFirst);
  EXPECT_FALSE(game.hud->fingerShown);
}

TEST_F(HintFlowTest, WithoutAMoveTheSearchStartsTheReshuffle) {
  drawBoard(boardtest::noMoveBoard());
  GameControll& board = *game.board;
  game.trace.clear();
  EXPECT_FALSE(board.clearnTipWithPriority(true, true));
  EXPECT_EQ(board.m_state, STATE_GAME) << "the search alone changes nothing";
  EXPECT_TRUE(game.trace.matching("sdk Toast").empty());

  EXPECT_FALSE(board.clearnTipWithPriority(false, true));
  EXPECT_EQ(board.m_state, STATE_REFRESHGRID);
  EXPECT_TRUE(board.isRefresh);
  EXPECT_EQ(game.trace.matching("sdk Toast").size(), 1u);
}

TEST_F(HintFlowTest, TheIdleTimerShowsAHintAndAStuckBoardIsReshuffled) {
  drawBoard({"112", "341"});
  GameControll& board = *game.board;
  // Undoes the long delay from SetUp. The first 30 frames fall short of the idle time, the 40
  // after them pass it.
  board.tipTime = board.tipTimeLoop = 1;
  game.step(30);
  EXPECT_FALSE(game.hud->fingerShown);
  game.step(40);
  EXPECT_TRUE(game.hud->fingerShown) << "a second idle shows the hint";
  EXPECT_EQ(board.tipGridFirst.get(), board.getMapGridData({2, 1}, GRID_CENTER));

  drawBoard(boardtest::noMoveBoard());
  game.step();
  EXPECT_EQ(board.m_state, STATE_REFRESHGRID) << "the frame after the board ran out of moves";
}

}  // namespace
