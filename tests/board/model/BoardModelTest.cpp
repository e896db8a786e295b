#include <gtest/gtest.h>

#include "board/model/BoardModel.h"
#include "board/model/BusyCounters.h"
#include "platform/engine/World.h"
#include "tests/board/support/BoardTestCatalogue.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::BoardModel;
using board::Cell;

std::unique_ptr<OccupantState> piece(int id) {
  auto o = std::make_unique<OccupantState>();
  o->m_Id = id;
  return o;
}

TEST(BoardModel, ReadsOffTheBoardAreEmptyAndWritesThereAreRefused) {
  BoardModel model;
  model.setMapGridData(piece(1), {0, 0}, GRID_CENTER);
  EXPECT_NE(model.getMapGridData({0, 0}, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getMapGridData({9, 0}, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getMapGridData({0, -1}, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getMapGridData({0, 0}, 8), nullptr);
  EXPECT_EQ(model.getMapGridData({0, 0}, -1), nullptr);
  EXPECT_EQ(model.getArrountGrid({0, 0}, GRID_UP, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getArrountGrid({0, 0}, GRID_DEFAULE, GRID_CENTER)->m_Id, 1) << "an unknown direction reads the cell";
  std::shared_ptr<OccupantState> refused = model.setMapGridData(piece(2), {-1, 4}, GRID_CENTER);
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->m_Id, 2);
  EXPECT_EQ(model.getGridFrame({12, 3}), nullptr);
}

TEST(BoardModel, SwapsOnTheCentreAndOnAnyLayer) {
  BoardModel model;
  model.setMapGridData(piece(1), {1, 1}, GRID_CENTER);
  model.reverSetGrid({1, 1}, {1, 2});
  EXPECT_EQ(model.getMapGridData({1, 1}, GRID_CENTER)->m_Id, 1) << "one empty cell: nothing moves";
  EXPECT_EQ(model.getMapGridData({1, 2}, GRID_CENTER), nullptr);

  model.reverSetGridWithNull({1, 1}, {1, 2}, GRID_CENTER);
  EXPECT_EQ(model.getMapGridData({1, 1}, GRID_CENTER), nullptr);
  ASSERT_NE(model.getMapGridData({1, 2}, GRID_CENTER), nullptr);
  EXPECT_EQ(model.getMapGridData({1, 2}, GRID_CENTER)->m_pos, (Cell{1, 2}));

  model.setMapGridData(piece(3), {2, 2}, GRID_CENTER);
  model.reverSetGrid({1, 2}, {2, 2});
  EXPECT_EQ(model.getMapGridData({1, 2}, GRID_CENTER)->m_Id, 3);
  EXPECT_EQ(model.getMapGridData({1, 2}, GRID_CENTER)->m_pos, (Cell{1, 2}));
  EXPECT_EQ(model.getMapGridData({2, 2}, GRID_CENTER)->m_pos, (Cell{2, 2}));
}

// The gravity sweep trusts a cell's remembered answer while its fall stamp stays: every kind of change of the
// cell or of a cell it can fall into must renew it, and a change elsewhere must not.
TEST(BoardModel, FallStampOfACellAndTheThreeCellsBelowIt) {
  const Cell watched{4, 4};
  enum Change { SetOnTop, Take, SwapWithLeft, DropTile, TileFrames, Touch };
  struct Case {
    const char* name;
    Change change;
    Cell at;
    bool renews;
  };
  const Case cases[] = {
      {"a piece set on the cell", SetOnTop, {4, 4}, true},
      {"a piece taken from below", Take, {4, 5}, true},
      {"a swap into the lower left", SwapWithLeft, {3, 5}, true},
      {"a tile taken on the lower right", DropTile, {5, 5}, true},
      {"a tile's frames below", TileFrames, {4, 5}, true},
      {"a row changed in place", Touch, {4, 4}, true},
      {"a piece two rows below", Take, {4, 6}, false},
      {"a piece beside", Take, {5, 4}, false},
      {"a piece above", Take, {4, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardModel model;
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y) {
        model.setTile({x, y}, board::FloorTile{});
        model.setMapGridData(piece(1), {x, y}, GRID_CENTER);
      }
    const std::uint64_t before = model.lastStamp();
    ASSERT_LE(model.fallStamp(watched), before);
    switch (c.change) {
      case SetOnTop:
        model.setMapGridData(piece(1), c.at, GRID_TOP);
        break;
      case Take:
        model.setMapGridData(nullptr, c.at, GRID_CENTER);
        break;
      case SwapWithLeft:
        model.reverSetGridWithNull({c.at.x - 1, c.at.y}, c.at, GRID_CENTER);
        break;
      case DropTile:
        model.setTile(c.at, std::nullopt);
        break;
      case TileFrames:
        model.tileAt(c.at);
        break;
      case Touch:
        model.touch(c.at);
        break;
    }
    EXPECT_EQ(model.fallStamp(watched) > before, c.renews);
  }
  BoardModel model;
  const std::uint64_t before = model.lastStamp();
  model.reset();
  EXPECT_GT(model.fallStamp(watched), before) << "a reset renews every cell";
}

TEST(BusyCounters, NeverGoBelowZero) {
  engine::reset();
  BusyCounters::addMoving(-1);
  EXPECT_EQ(BusyCounters::movingCount, 0);
  BusyCounters::addMoving(1);
  BusyCounters::addClearning(2);
  EXPECT_FALSE(BusyCounters::isDrop());
  EXPECT_FALSE(BusyCounters::isQuiet());
  BusyCounters::addClearning(-3);
  EXPECT_EQ(BusyCounters::ClearningCount, 2) << "a delta past zero is dropped whole";
  BusyCounters::addMoving(-1);
  BusyCounters::addClearning(-2);
  EXPECT_TRUE(BusyCounters::isQuiet());
}

class LineTest : public DrawnBoardTest {
 protected:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};
};

TEST_F(LineTest, WouldMatchAtACell) {
  // . 1 1 .      row 0
  // 2 . 3 3      row 1: (1,1) asked
  // 2 3 3 .      row 2
  put(1, {1, 0});
  put(1, {2, 0});
  put(2, {0, 1});
  put(2, {0, 2});
  put(3, {2, 1});
  put(3, {3, 1});
  put(3, {1, 2});
  put(3, {2, 2});
  put(5, {5, 5});
  put(5, {6, 5});
  put(5, {5, 6});
  put(5, {1, 6});
  put(5, {0, 7});
  struct Case {
    Cell cell;
    int id;
    bool match;
  };
  const Case cases[] = {
      {{0, 0}, 2, true},                      // column of three with the two below
      {{3, 0}, 1, true},                      // row of three
      {{0, 0}, 1, true},                      // row with (1,0) and (2,0)
      {{3, 0}, 2, false}, {{1, 1}, 3, true},  // row with (2,1) and (3,1)
      {{1, 1}, 2, false}, {{3, 2}, 3, true},  // row with (2,2) and (1,2)
      {{6, 6}, 5, true},                      // square with (5,5), (6,5), (5,6)
      {{1, 7}, 5, false},                     // one above, one left, no diagonal
      {{1, 3}, 3, false},                     // one above, no row neighbour
      {{4, 4}, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(model.checkGridIsSameBy(c.cell, c.id), c.match) << c.cell.x << "," << c.cell.y << " id " << c.id;
}

}  // namespace
