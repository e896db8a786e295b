/*
 * Asks the swap rules, on a bare BoardModel without views or frames, whether exchanging two cells
 * would make a match. Boards are drawn as text straight into the model, and after the question the
 * model must carry no leftover marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/rules/SwapRules.h"
#include "tests/board/BoardTestCatalogue.h"
#include "tests/board/BoardTestSupport.h"

namespace {

using board::BoardModel;
using board::Cell;

// Boards drawn as rows of colour digits from the top; '.' is an empty cell, 'c' a colour-1 piece under a
// chain that cannot be clicked.
class SwapRulesTest : public ::testing::Test {
 protected:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};
  BoardModel model;
  // The cover's state stores a pointer to this row, so the row is a member and outlives the call
  // to draw.
  elimateGridInfo lockedCover = [] {
    elimateGridInfo row;
    row.m_Id = 18;
    row.isCanUse = true;
    return row;
  }();

  void put(int id, Cell cell, int layer, const elimateGridInfo* row) {
    auto o = std::make_shared<OccupantState>();
    o->m_Id = id;
    o->row = row;
    o->m_pos = cell;
    o->gridLayer = layer;
    model.setMapGridData(o, cell, layer);
  }

  void draw(const std::vector<std::string>& rows) {
    // The cases share one model, so emptying it keeps pieces of an earlier, larger board out of
    // the next one.
    model.reset();
    for (int y = 0; y < int(rows.size()); ++y)
      for (int x = 0; x < int(rows[y].size()); ++x) {
        const char ch = rows[y][x];
        if (ch >= '1' && ch <= '6') put(ch - '0', {x, y}, GRID_CENTER, elimateGridInfo::GetInfoById(ch - '0'));
        if (ch == 'c') {
          put(1, {x, y}, GRID_CENTER, elimateGridInfo::GetInfoById(1));
          put(18, {x, y}, GRID_TOP, &lockedCover);
        }
      }
  }
};

TEST_F(SwapRulesTest, WhetherAnExchangeMatches) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell from, to;
    bool matches;
  };
  // In "1131" over "2212" the 3 goes down and matches nothing, but the 1 coming up completes 1 1 1
  // 1. In "112" the moved 1 ends at x = 2 and leaves 1 2 1, which is no match.
  const Case cases[] = {
      {"makes a row", {"1121"}, {3, 0}, {2, 0}, true},
      {"makes a column", {"1", "1", "2", "1"}, {0, 3}, {0, 2}, true},
      {"the other piece makes the match", {"1131", "2212"}, {2, 0}, {2, 1}, true},
      {"makes a square", {"11", "12", ".1"}, {1, 2}, {1, 1}, true},
      {"no match: swaps back", {"1212"}, {0, 0}, {1, 0}, false},
      {"the old cell does not count", {"112"}, {1, 0}, {2, 0}, false},
      {"onto an unclickable piece", {"11c"}, {2, 0}, {2, 0}, false},
      {"with an empty cell", {"11."}, {1, 0}, {2, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    EXPECT_EQ(board::swapMakesMatch(model, c.from, c.to), c.matches);
    EXPECT_FALSE(model.getMapGridData(c.from, GRID_CENTER) && model.getMapGridData(c.from, GRID_CENTER)->isChecked)
        << "marks restored";
  }
}

TEST_F(SwapRulesTest, UnclickableTargetRefusesTheMove) {
  draw({"11c1"});
  OccupantState& moved = *model.getMapGridData({3, 0}, GRID_CENTER);
  moved.isChecked = true;
  // The 1 from x = 3 would complete 1 1 1 here, so the refusal comes from the cover and not from
  // the colours.
  EXPECT_FALSE(board::getMoveToPointListCol(model, moved, {2, 0}));
  EXPECT_FALSE(board::getMoveToPointListCol(model, moved, {9, 0})) << "off the board";
}

}  // namespace
