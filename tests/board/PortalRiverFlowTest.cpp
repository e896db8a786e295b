#include <gtest/gtest.h>

#include "tests/board/support/GravityBoardFixture.h"

namespace {

using board::Cell;
using boardtest::kCrate;

class PortalFlow : public boardtest::GravityBoard {};

TEST_F(PortalFlow, PiecesFallingOntoTheEntranceComeOutOfTheExit) {
  // Column 0 feeds the entrance at (0,1); the exit at (2,0) opens on column 2, which nothing else feeds.
  draw({"3#g",  //
        "G#.",  //
        "##."});
  engine::Handle<gridControll> three = pieceAt({0, 0});
  board->fillDown();
  EXPECT_EQ(idAt({2, 0}), 0) << "the exit is left to its portal, not to the top refill";
  engine::stepFrame(1.0f / 60);
  ASSERT_LT(settle(), 900);
  EXPECT_EQ(centres(), (std::vector<std::string>{"c#c", "c#c", "##3"}));
  EXPECT_EQ(three->info().m_pos, (Cell{2, 2})) << "the first piece went through and fell to the bottom";
  EXPECT_EQ(GameControll::GameMovingCount(), 0);
  expectViewsOnTheirCells();
}

TEST_F(PortalFlow, AnEntranceWithoutExitHoldsItsPiece) {
  draw({"3", "G", "."});
  ASSERT_LT(settle(), 900);
  EXPECT_EQ(centres(), (std::vector<std::string>{"c", "c", "3"}))
      << "the entrance is a plain cell to fall through when its group has no exit";
}

class RiverFlow : public boardtest::GravityBoard {
 protected:
  // River parameter of group 1 at a place in the chain.
  static std::string river(int sortId) { return "27." + std::to_string(sortId * 100 + 10); }

  void runFor(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) frame();
  }
};

TEST_F(RiverFlow, AShiftCarriesEveryLayerOnePlaceAlongTheChainAtOnce) {
  // Sort ids 3, 1, 2 from the left: sort 1's contents go to sort 3's cell, sort 2's to sort 1's, sort 3's to
  // sort 2's (the jump from one end of the chain to the other).
  draw({"..."}, {{{0, 0}, river(3) + "_1_20"}, {{1, 0}, river(1) + "_2"}, {{2, 0}, river(2) + "_3"}});
  engine::Handle<gridControll> jumper = pieceAt({0, 0});
  board->moveRiver();
  EXPECT_EQ(GameControll::GameBoomCount(), 4) << "three pieces and the ice are carried";
  EXPECT_EQ(centres(), (std::vector<std::string>{"123"})) << "entries change only when the carries arrive";
  EXPECT_FALSE(jumper->isNormal());
  EXPECT_EQ(jumper->transform().localScale().x, 0) << "the end of the chain jumps, growing from nothing";

  runFor(0.35f);
  EXPECT_EQ(centres(), (std::vector<std::string>{"231"}));
  EXPECT_EQ(GameControll::GameBoomCount(), 0);
  EXPECT_TRUE(jumper->isNormal());
  EXPECT_EQ(jumper->transform().localScale().x, 1);
  expectViewsOnTheirCells();
  ASSERT_NE(board->model().getMapGridData({2, 0}, GRID_BUTTOM), nullptr) << "the ice went with its piece";
  EXPECT_EQ(board->model().getMapGridData({2, 0}, GRID_BUTTOM)->m_Id, 20);
  EXPECT_EQ(board->model().getMapGridData({0, 0}, GRID_BUTTOM), nullptr) << "and its old cell emptied";
  for (Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}})
    EXPECT_EQ(board->model().getMapGridData(cell, GRID_ALBUTTOM)->m_Id, 27) << "the river itself stays";
  EXPECT_EQ(board->model().getMapGridData({0, 0}, GRID_ALBUTTOM)->sortId, 3);
}

TEST_F(RiverFlow, ALateEmptyingKeepsAPieceThatFellInMeanwhile) {
  // Nothing stands on the river, so the shift holds no counter and gravity goes on while it runs: the crate
  // falls into the river cells before their delayed emptying.
  draw({"c", ".", ".", "#"}, {{{0, 1}, river(1)}, {{0, 2}, river(2)}});
  board->moveRiver();
  EXPECT_EQ(GameControll::GameBoomCount(), 0);
  ASSERT_LT(settle(), 900);
  runFor(0.5f);
  EXPECT_EQ(centres(), (std::vector<std::string>{"c", "c", "c", "#"}));
  EXPECT_EQ(centreObjects(), centreEntries()) << "no piece dropped from the board while its object stayed";
  EXPECT_EQ(board->model().registries.currentBoardCountDic[kCrate], 3) << "no extra refill for a lost piece";
}

TEST_F(RiverFlow, NothingFallsIntoTheChainUntilTheShiftHasArrived) {
  draw({"c", "."}, {{{0, 0}, river(1) + "_" + std::to_string(kCrate)}, {{0, 1}, river(2)}});
  board->moveRiver();
  ASSERT_EQ(GameControll::GameBoomCount(), 1);
  frame();
  EXPECT_EQ(idAt({0, 1}), 0) << "gravity waits while the shift runs";
  runFor(0.35f);
  ASSERT_LT(settle(), 900);
  EXPECT_EQ(centres(), (std::vector<std::string>{"c", "c"}));
  EXPECT_EQ(centreObjects(), centreEntries());
}

}  // namespace
