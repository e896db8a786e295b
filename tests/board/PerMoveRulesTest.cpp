/*
 * Checks the rules that run once per counted move: slime and slime covers spreading, bubbles
 * rising or appearing, cat windows healing and the mouse hole ending a level. Most tests skip the
 * player's swap, raise the move's flags through armMove() and call gameLogic() directly, so board
 * data can be read right after the call. Arming has to come before each pass that stands for a new
 * move, because a pass uses up what it acts on. The last two tests make a real swap and let the
 * harness run until the board is quiet.
 */
#include <gtest/gtest.h>

#include "tests/board/support/DrawnLevelFixture.h"

namespace {

using board::Cell;

class PerMoveRulesTest : public boardtest::DrawnLevelTest {
 protected:
  PerMoveRulesTest() : DrawnLevelTest(9) {}
  // What the move counter arms for every counted move.
  void armMove() {
    GameControll& b = *game.board;
    b.isNeddReturnCatWindow = false;
    b.isNeedCreateYuni = true;
    b.isNeedCreateYuniTop = true;
    b.isMoveRiver = true;
    b.bubbleSoar = false;
  }
  gridControll* at(Cell cell, int layer = GRID_CENTER) { return game.board->getMapGridData(cell, layer); }
  int idAt(Cell cell, int layer = GRID_CENTER) {
    gridControll* o = at(cell, layer);
    // An empty cell reads as id 0, so comparing with 0 checks that the layer holds nothing there.
    return o ? o->info().m_Id : 0;
  }
};

TEST_F(PerMoveRulesTest, SlimeTakesOnePieceAMoveUnlessSlimeWasCleared) {
  drawBoard({"234", "5S6", "123"});
  GameControll& board = *game.board;
  armMove();
  board.gameLogic();
  EXPECT_EQ(idAt({1, 0}), ID_SLIME) << "the piece above turns into slime";
  EXPECT_EQ(game.trace.matching("sound 淤泥出现").size(), 1u);
  EXPECT_FALSE(board.isNeedCreateYuni);
  // This pass is not armed, so it still belongs to the first move; the lowered isNeedCreateYuni
  // keeps the 6 at (2, 1) from turning.
  board.gameLogic();
  EXPECT_EQ(idAt({2, 1}), 6) << "no second spread within the move";

  armMove();
  // Must follow armMove(), which assigns isNeedCreateYuni and would overwrite whatever this call
  // left in it.
  board.setNeedcreateYuni();
  board.gameLogic();
  EXPECT_EQ(idAt({2, 1}), 6) << "a move that cleared slime spreads none";
}

TEST_F(PerMoveRulesTest, SlimeCoverSpreadsWithTheHitPointsOfItsSource) {
  drawBoard({"123", "5T6", "123"});
  GameControll& board = *game.board;
  armMove();
  board.gameLogic();
  gridControll* cover = at({1, 0}, GRID_TOP);
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->info().m_Id, ID_SLIME_TOP);
  EXPECT_EQ(cover->info().mBlood, 3);
  EXPECT_EQ(idAt({2, 1}, GRID_TOP), 0) << "one new cover a move";

  armMove();
  board.setNeedCreateYuniTop();
  board.gameLogic();
  EXPECT_EQ(idAt({2, 1}, GRID_TOP), 0) << "a move that hit a cover spreads none";
}

TEST_F(PerMoveRulesTest, BubbleRisesOneRowPastAClickablePiece) {
  drawBoard({"12", "B3", "K4", "B5"});
  GameControll& board = *game.board;
  // Taken before the pass so that the later check compares the object itself; another bubble in
  // the same cell would fail it.
  gridControll* lower = at({0, 3}, GRID_TOP);
  armMove();
  board.gameLogic();
  EXPECT_EQ(idAt({0, 0}, GRID_TOP), ID_BUBBLE) << "the upper bubble rose";
  EXPECT_EQ(idAt({0, 0}), 2) << "with its piece";
  EXPECT_EQ(idAt({0, 1}), 1);
  EXPECT_EQ(at({0, 3}, GRID_TOP), lower) << "a bubble under a chained piece stays";
  // The ids have already changed when gameLogic() returns; the piece's view gets to its new cell
  // later, so positions are compared once the board is quiet.
  ASSERT_TRUE(game.runUntilQuiet());
  EXPECT_EQ(at({0, 0})->transform().localPosition(), GameControll::getPositionByPoint(0, 0, 0));

  armMove();
  board.gameLogic();
  EXPECT_EQ(idAt({0, 0}, GRID_TOP), ID_BUBBLE) << "and stays at the top edge";
}

TEST_F(PerMoveRulesTest, ABubbleLevelWithAMaximumOfOneMakesNoBubble) {
  levelBean level = *game.board->_levelBean;
  level.LevelDB.showMaxCountId = "67";
  level.LevelDB.showMaxCountNum = "1";
  // The board now points at a local copy, which keeps the edits out of the level's own record.
  game.board->_levelBean = &level;
  drawBoard(boardtest::noMoveBoard());
  for (int move = 0; move < 20; ++move) {
    armMove();
    game.board->gameLogic();
  }
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_EQ(idAt({x, y}, GRID_TOP), 0);

  level.LevelDB.showMaxCountNum = "9";
  // Board and number of moves match the first half and the maximum alone goes from 1 to 9, so the
  // difference in outcome comes from it.
  for (int move = 0; move < 20; ++move) {
    armMove();
    game.board->gameLogic();
  }
  int bubbles = 0;
  for (int x = 0; x < 9; ++x) bubbles += idAt({x, 8}, GRID_TOP) == ID_BUBBLE;
  EXPECT_GT(bubbles, 0) << "a larger maximum makes bubbles on the bottom row";
  // The fixture's board outlives this function, so the pointer to the local level is dropped
  // before that level goes away.
  game.board->_levelBean = nullptr;
}

TEST_F(PerMoveRulesTest, CatWindowHealsUnlessHitDuringTheMove) {
  drawBoard({"1C2", "3C4"});
  GameControll& board = *game.board;
  at({1, 0})->info().mBlood = 1;
  at({1, 1})->info().mBlood = 1;
  // Both windows start at 1 and this one is marked as hit. The first pass gives 2 and 1 and takes
  // the mark off; the second brings this one to 2 as well.
  at({1, 1})->setArroundElimate(true);
  armMove();
  board.gameLogic();
  EXPECT_EQ(at({1, 0})->info().mBlood, 2);
  EXPECT_EQ(at({1, 1})->info().mBlood, 1) << "hit this move";
  EXPECT_FALSE(at({1, 1})->arroundHadElimate()) << "the mark lasts one move";
  armMove();
  board.gameLogic();
  EXPECT_EQ(at({1, 1})->info().mBlood, 2);
}

TEST_F(PerMoveRulesTest, ABubbleOnAMouseHoleEndsTheLevel) {
  drawBoard({"12", "M3"});
  GameControll& board = *game.board;
  // Starting from ten moves shows that the 0 read at the end was set when the level ended.
  board.moveStep = 10;
  armMove();
  board.gameLogic();
  EXPECT_FALSE(board.isOver) << "the arrival plays first";
  EXPECT_TRUE(game.runUntil([&] { return board.isOver; }, 300));
  EXPECT_EQ(board.moveStep, 0);
}

}  // namespace

namespace {

// A 9 by 9 board without a line, slime in the top-left corner, and one move at the bottom right: colour 1 at
// (8, 7) swapped down makes a row of three.
std::vector<std::string> slimeBoardWithOneMove() {
  std::vector<std::string> rows = boardtest::noMoveBoard();
  rows[0][0] = 'S';
  rows[7][8] = '1';
  // Columns 6 and 7 hold 1 and column 8 holds 2, so bringing the 1 down from (8, 7) completes
  // columns 6 to 8.
  rows[8] = "121212112";
  return rows;
}

TEST_F(PerMoveRulesTest, ASwapSpreadsTheSlimeOnceTheBoardHasSettled) {
  drawBoard(slimeBoardWithOneMove());
  GameControll& board = *game.board;
  int moves = board.moveStep;
  game.swap({8, 7}, {8, 8});
  ASSERT_TRUE(game.runUntilQuiet());
  EXPECT_EQ(board.moveStep, moves - 1);
  EXPECT_EQ(boardtest::centreId(board, {1, 0}), ID_SLIME) << "the piece right of the slime (nothing above it)";
  EXPECT_EQ(game.trace.matching("sound 淤泥出现").size(), 1u);
  EXPECT_FALSE(board.hadMove);
}

TEST_F(PerMoveRulesTest, ASwapThatClearsASlimeSpreadsNone) {
  std::vector<std::string> rows = slimeBoardWithOneMove();
  // Column 5 touches the match at column 6. The slime at (0, 0) is far from it and still has a
  // neighbour to take, so it would spread if the clear did not call that off.
  rows[8][5] = 'S';  // beside the row the swap makes
  drawBoard(rows);
  GameControll& board = *game.board;
  game.swap({8, 7}, {8, 8});
  ASSERT_TRUE(game.runUntilQuiet());
  EXPECT_NE(boardtest::centreId(board, {5, 8}), ID_SLIME) << "the slime beside the match is cleared";
  EXPECT_NE(boardtest::centreId(board, {1, 0}), ID_SLIME) << "so the other slime does not spread";
  EXPECT_TRUE(game.trace.matching("sound 淤泥出现").empty());
}

}  // namespace
