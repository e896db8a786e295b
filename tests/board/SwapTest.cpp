#include <gtest/gtest.h>

#include "tests/board/SwapBoardFixture.h"

namespace {

using board::Cell;

TEST_F(SwapBoardTest, ASwapWithoutAMatchGoesOverAndBack) {
  draw({"123", "456"});
  gridControll* a = centre({0, 0});
  gridControll* b = centre({1, 0});
  swap({0, 0}, {1, 0});
  EXPECT_EQ(centre({0, 0}), a) << "the board model is swapped back at once";
  EXPECT_GT(BusyCounters::movingCount, 0) << "while the pieces travel over and back";
  EXPECT_TRUE(played("SoundError"));
  EXPECT_FALSE(played("SoundPlayerMove"));
  settle();
  EXPECT_EQ(centre({0, 0}), a);
  EXPECT_EQ(centre({1, 0}), b);
  EXPECT_EQ(board->moveStep, 10);
  EXPECT_EQ(board->comboNum, 0);
  EXPECT_TRUE(a->isNormal()) << "both pieces are released when the swap-back ends";
  EXPECT_TRUE(b->isNormal());
  EXPECT_EQ(a->transform().localPosition(), GameControll::getPositionByPoint(0, 0, 0));
  EXPECT_EQ(b->transform().localPosition(), GameControll::getPositionByPoint(1, 0, 0));
  expectQuiet();
}

TEST_F(SwapBoardTest, AMatchMadeOnlyByTheSecondPieceClearsItsLine) {
  draw({"1121", "3456"});
  gridControll* moved = centre({2, 0});  // the 2: it moves right and matches nothing
  swap({2, 0}, {3, 0});
  EXPECT_TRUE(played("SoundPlayerMove"));
  EXPECT_FALSE(played("SoundError"));
  settle();
  for (int x = 0; x < 3; ++x) EXPECT_EQ(centre({x, 0}), nullptr) << x;
  EXPECT_EQ(centre({3, 0}), moved);
  EXPECT_TRUE(moved->isNormal()) << "the first piece is released at the resolution";
  EXPECT_EQ(board->comboNum, 1);
  for (int x = 0; x < 4; ++x) EXPECT_NE(centre({x, 1}), nullptr) << "the row below is untouched";
  expectQuiet();
}

TEST_F(SwapBoardTest, TouchesThatPickNothingSwapNothing) {
  struct Case {
    const char* name;
    Cell press, drag;
  };
  const Case cases[] = {
      {"not neighbours", {0, 0}, {2, 0}},
      {"diagonal", {0, 0}, {1, 1}},
      {"press on an empty cell", {3, 0}, {2, 0}},
      {"drag onto an empty cell", {2, 0}, {3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw({"112.", "331."});
    gridControll* pressed = centre(c.press);
    board->setClickGrid(true, touchAt(c.press), false, false);
    board->setClickGrid(false, touchAt(c.drag), false, false);
    settle();
    EXPECT_EQ(centre(c.press), pressed);
    EXPECT_TRUE(sounds.played.empty());
    expectQuiet();
  }
}

TEST_F(SwapBoardTest, NoInputWhileTheBoardRefusesIt) {
  struct Case {
    const char* name;
    void (*set)(GameControll&);
  };
  const Case cases[] = {
      {"no moves left", [](GameControll& g) { g.moveStep = 0; }},
      {"level decided", [](GameControll& g) { g.isOver = true; }},
      {"reshuffling", [](GameControll& g) { g.isRefresh = true; }},
      {"reshuffle state", [](GameControll& g) { g.m_state = STATE_REFRESHGRID; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->moveStep = 10;
    board->isOver = board->isRefresh = false;
    board->m_state = STATE_LVL;
    draw({"1121", "3456"});
    c.set(*board);
    swap({2, 0}, {3, 0});
    settle();
    EXPECT_NE(centre({0, 0}), nullptr);
    EXPECT_EQ(centreId({2, 0}), 2);
    EXPECT_FALSE(board->firstClick);
  }
}

TEST_F(SwapBoardTest, AFirstPickStaysForALaterDragOntoAnotherNeighbour) {
  draw({"1121", "3416"});
  board->setClickGrid(true, touchAt({2, 0}), false, false);
  board->setClickGrid(false, touchAt({2, 2}), false, false);  // not a neighbour: nothing
  EXPECT_TRUE(board->firstClick);
  board->setClickGrid(false, touchAt({3, 0}), false, false);
  settle();
  for (int x = 0; x < 3; ++x) EXPECT_EQ(centre({x, 0}), nullptr) << x;
  expectQuiet();
}

}  // namespace
