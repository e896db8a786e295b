#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/rules/SwapRules.h"
#include "tests/board/support/BoardTestCatalogue.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::BoardModel;
using board::Cell;

// Boards drawn with the legend of BoardDrawing.h: colour digits, '.' an empty cell, 'k' a colour-1 piece under
// a chain that cannot be clicked.
class SwapRulesTest : public DrawnBoardTest {
 protected:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};
  elimateGridInfo lockedCover = [] {
    elimateGridInfo row;
    row.m_Id = 18;
    row.isCanUse = true;
    return row;
  }();

  void draw(const std::vector<std::string>& rows) {
    model.reset();
    forEachDrawn(rows, [this](char ch, Cell cell) {
      if (ch >= '1' && ch <= '6') put(ch - '0', cell);
      if (ch == 'k') {
        put(1, cell);
        put(lockedCover, cell, GRID_TOP);
      }
    });
  }
};

// The hint search asks this of every piece and neighbour.
TEST_F(SwapRulesTest, WhetherAPieceMovedOntoANeighbourMatches) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell from, to;
    bool matches;
  };
  const Case cases[] = {
      {"makes a row", {"1121"}, {3, 0}, {2, 0}, true},
      {"makes a column", {"1", "1", "2", "1"}, {0, 3}, {0, 2}, true},
      {"moved up into a row", {"1131", "2212"}, {2, 1}, {2, 0}, true},
      {"makes a square", {"11", "12", ".1"}, {1, 2}, {1, 1}, true},
      {"no match", {"1212"}, {0, 0}, {1, 0}, false},
      {"the old cell does not count", {"112"}, {1, 0}, {2, 0}, false},
      {"onto an empty cell", {"11."}, {1, 0}, {2, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    OccupantState& moved = *model.getMapGridData(c.from, GRID_CENTER);
    moved.isChecked = true;
    EXPECT_EQ(board::getMoveToPointListCol(model, moved, c.to), c.matches);
  }
}

TEST_F(SwapRulesTest, UnclickableTargetRefusesTheMove) {
  draw({"11k1"});
  OccupantState& moved = *model.getMapGridData({3, 0}, GRID_CENTER);
  moved.isChecked = true;
  EXPECT_FALSE(board::getMoveToPointListCol(model, moved, {2, 0}));
  EXPECT_FALSE(board::getMoveToPointListCol(model, moved, {9, 0})) << "off the board";
}

}  // namespace
