#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/rules/MatchRuns.h"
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

// The swap test reads the ids of the cells around the target first and walks the lines only when they leave
// room for a match; on mixed boards (gaps, busy and visited pieces, pieces of other kinds, covers that hold a
// piece or refuse the click) it must answer as a plain walk of the lines through the target, for every piece
// moved onto every neighbour, off the board too.
TEST_F(SwapRulesTest, AnswersAsAPlainWalkOfTheLines) {
  elimateGridInfo holdingCover = boardtest::usableRow(18);
  holdingCover.isCheckCenter = true;
  holdingCover.CanClick = true;
  elimateGridInfo lockingCover = holdingCover;
  lockingCover.isCheckCenter = false;
  lockingCover.CanClick = false;
  std::mt19937 random(11);
  auto chance = [&](unsigned percent) { return random() % 100 < percent; };
  auto piece = [&](Cell cell) { return model.getMapGridData(cell, GRID_CENTER); };
  // A piece of id counts in a line through the target: it takes part in matching and is not the moved one.
  auto counts = [&](Cell cell, int id) {
    const OccupantState* o = piece(cell);
    return o && o->m_Id == id && board::isCanGetToElimate(model, *o) && !o->isChecked;
  };
  auto run = [&](Cell to, int dx, int dy, int id) {
    int n = 0;
    for (Cell c{to.x + dx, to.y + dy}; counts(c, id); c = {c.x + dx, c.y + dy}) ++n;
    return n;
  };
  auto reference = [&](const OccupantState& moved, Cell to) {
    const OccupantState* there = piece(to);
    if (!there || !model.CheckCanClick(*there)) return false;
    const int id = moved.m_Id;
    const int up = run(to, 0, -1, id), down = run(to, 0, 1, id), left = run(to, -1, 0, id), right = run(to, 1, 0, id);
    if (up + down >= 2 || left + right >= 2) return true;
    if (up + down != 1 || left + right != 1) return false;
    const OccupantState* diagonal = piece({to.x + (left ? -1 : 1), to.y + (up ? -1 : 1)});
    return diagonal && diagonal->isNormal() && !model.CheckTopStopElimate(*diagonal) && diagonal->m_Id == id;
  };
  for (int board = 0; board < 200; ++board) {
    SCOPED_TRACE(board);
    model.reset();
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y) {
        if (chance(6)) continue;
        OccupantState* o = put(chance(4) ? 14 : 1 + static_cast<int>(random() % 3), {x, y});
        if (chance(4)) o->willBeClearn = true;
        if (chance(4)) o->isMoveing = true;
        if (chance(3)) o->isChecked = true;
        if (chance(4)) {
          put(holdingCover, {x, y}, GRID_TOP);
        } else if (chance(4)) {
          put(lockingCover, {x, y}, GRID_TOP);
        }
      }
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y) {
        OccupantState* moved = piece({x, y});
        if (!moved) continue;
        const bool wasChecked = moved->isChecked;
        moved->isChecked = true;
        for (Cell to : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 1}})
          ASSERT_EQ(board::getMoveToPointListCol(model, *moved, to), reference(*moved, to))
              << x << "," << y << " onto " << to.x << "," << to.y;
        moved->isChecked = wasChecked;
      }
  }
}

}  // namespace
