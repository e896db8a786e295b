/*
 * Calls refreshGrid() on drawn boards and follows what it decides: deal the pieces again, lose the
 * level, or leave a lone special to the player. Two signals end at different times: m_state goes
 * back to STATE_GAME after the deal's short wait, while isRefresh stays up until the animation is
 * done. Tests therefore step past the first before they wait for the second.
 */
#include <gtest/gtest.h>

#include "tests/board/support/DrawnLevelFixture.h"

namespace {

using board::Cell;

class ReshuffleTest : public boardtest::DrawnLevelTest {
 protected:
  ReshuffleTest() : DrawnLevelTest(11) {}
};

TEST_F(ReshuffleTest, ABoardWithoutAMoveIsDealtAndHasAMoveAfterwards) {
  drawBoard(boardtest::noMoveBoard());
  GameControll& board = *game.board;
  board.refreshGrid();
  EXPECT_EQ(board.m_state, STATE_REFRESHGRID);
  EXPECT_TRUE(board.isRefresh);
  EXPECT_EQ(game.trace.matching("sdk Toast").size(), 1u);
  EXPECT_EQ(game.trace.matching("sound sound_shuaxin").size(), 1u);

  // 0.4 s at 60 frames a second is 24 frames; two more put the check just past the change, 26 in
  // total.
  game.step(int(0.4f * 60) + 2);
  EXPECT_EQ(board.m_state, STATE_GAME) << "the deal's state lasts 0.4 s";
  EXPECT_TRUE(board.isRefresh) << "input and gravity wait for the animation";

  ASSERT_TRUE(game.runUntil([&] { return !board.isRefresh; }, 600));
  ASSERT_TRUE(game.runUntilQuiet());
  EXPECT_FALSE(board.isOver);
  EXPECT_TRUE(board.clearnTipWithPriority(true, true));
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      gridControll* piece = board.getMapGridData({x, y}, GRID_CENTER);
      ASSERT_NE(piece, nullptr);
      EXPECT_FALSE(piece->info().willBeClearn) << x << "," << y;
      EXPECT_EQ(piece->transform().localPosition(), GameControll::getPositionByPoint(x, y, 0)) << x << "," << y;
    }
  EXPECT_EQ(game.trace.matching("sdk Toast").size(), 1u) << "once per reshuffle";
}

TEST_F(ReshuffleTest, PiecesUnderAChainKeepTheirCells) {
  std::vector<std::string> rows = boardtest::noMoveBoard();
  rows[4][4] = 'K';
  drawBoard(rows);
  GameControll& board = *game.board;
  // Keeping the pointer proves that the same object stays; an equal colour dealt into the cell
  // would not pass.
  gridControll* chained = board.getMapGridData({4, 4}, GRID_CENTER);
  board.refreshGrid();
  EXPECT_EQ(board.getMapGridData({4, 4}, GRID_CENTER), chained);
}

TEST_F(ReshuffleTest, TwoPiecesAndNoSpecialLoseTheLevel) {
  // The slimes do not count as pieces to deal, and two colour pieces can never make a line of
  // three.
  drawBoard({"12", "SS"});
  GameControll& board = *game.board;
  board.refreshGrid();
  EXPECT_TRUE(board.isOver);
  EXPECT_FALSE(board.isRefresh);
  EXPECT_NE(board.m_state, STATE_REFRESHGRID);
  EXPECT_EQ(boardtest::centreId(board, {0, 0}), 1) << "nothing is dealt";
}

TEST_F(ReshuffleTest, ALoneSpecialIsThePlayersMoveAndTheLevelGoesOn) {
  drawBoard({"SHS"});
  GameControll& board = *game.board;
  gridControll* special = board.getMapGridData({1, 0}, GRID_CENTER);
  board.refreshGrid();
  EXPECT_FALSE(board.isOver);
  EXPECT_EQ(board.m_state, STATE_REFRESHGRID);
  game.step(int(0.4f * 60) + 2);
  EXPECT_EQ(board.m_state, STATE_GAME);
  EXPECT_EQ(board.getMapGridData({1, 0}, GRID_CENTER), special);
  ASSERT_TRUE(game.runUntil([&] { return !board.isRefresh; }, 600));
  EXPECT_FALSE(board.isOver);
}

TEST_F(ReshuffleTest, ASecondCallWhileDealingOnlyEndsTheWait) {
  drawBoard(boardtest::noMoveBoard());
  GameControll& board = *game.board;
  board.refreshGrid();
  // Snapshot of the dealt board, compared after the second call to show that this call lowers
  // isRefresh without moving a piece or leaving STATE_REFRESHGRID.
  std::string dealt = game.dump();
  board.refreshGrid();
  EXPECT_FALSE(board.isRefresh);
  EXPECT_EQ(board.m_state, STATE_REFRESHGRID);
  EXPECT_EQ(game.dump(), dealt) << "nothing is dealt again";
}

}  // namespace
