/*
 * Tests the rules that decide where a booster may be used, which pieces the cross takes and which
 * boosters are spent. The first two tests place pieces on the fixture's model and question the
 * rules directly, while the last needs only the booster type.
 */
#include <gtest/gtest.h>

#include "board/rules/BoosterRules.h"
#include "tests/board/SpecialBoardFixture.h"

namespace {

using board::Cell;

class BoosterRulesTest : public SpecialBoardTest {
 public:
  // Pieces keep a pointer to their row, so these altered rows are fixture members that outlive the
  // pieces placed in the test body. Each is a usable row with isItemCheck switched on.
  elimateGridInfo checkedPiece = [] {
    elimateGridInfo row = boardtest::usableRow(2);
    row.isItemCheck = true;
    return row;
  }();
  elimateGridInfo checkedCover = [] {
    elimateGridInfo row = boardtest::usableRow(18);
    row.isItemCheck = true;
    return row;
  }();
};

TEST_F(BoosterRulesTest, WhichCellsAcceptWhichBooster) {
  put(2, {0, 0})->row = &checkedPiece;  // a base piece that accepts boosters
  OccupantState* reserved = put(2, {1, 0});
  reserved->row = &checkedPiece;
  // The row still accepts boosters, so this flag alone separates the piece from the one at (0, 0):
  // ITEM_VLINE is now refused, while ITEM_HLINE is still accepted.
  reserved->willBeClearn = true;
  put(17, {2, 0});                                 // a rainbow whose row does not accept boosters...
  put(18, {2, 0}, GRID_TOP)->row = &checkedCover;  // ...under a cover that does
  put(3, {3, 0});                                  // a piece whose row does not accept boosters
  struct Case {
    Cell cell;
    board::ITEM_TYPE type;
    bool accepted;
  };
  // At (2, 0) the cover's row lets ITEM_CHUIZI through although the rainbow's own row would not,
  // yet ITEM_VLINE is refused there. Nothing was put at (4, 4), so it stands for an empty cell.
  const Case cases[] = {
      {{0, 0}, board::ITEM_CHUIZI, true},  {{0, 0}, board::ITEM_VLINE, true},  {{1, 0}, board::ITEM_HLINE, true},
      {{1, 0}, board::ITEM_VLINE, false},  {{2, 0}, board::ITEM_CHUIZI, true}, {{2, 0}, board::ITEM_VLINE, false},
      {{3, 0}, board::ITEM_CHUIZI, false}, {{4, 4}, board::ITEM_BOOM, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y << " booster " << c.type);
    EXPECT_EQ(board::acceptsBooster(model, c.cell, c.type), c.accepted);
  }
}

TEST_F(BoosterRulesTest, CrossOnACornerTakesThatRowAndColumn) {
  fill();
  // The corner piece lies on both lines and is listed in both, which is why each has the full nine
  // entries.
  auto cross = board::crossBoosterArea(model, {8, 0});
  EXPECT_EQ(cross.row.size(), 9u);
  EXPECT_EQ(cross.column.size(), 9u);
  for (const auto& e : cross.row) EXPECT_EQ(e.piece->m_pos.y, 0);
  for (const auto& e : cross.column) EXPECT_EQ(e.piece->m_pos.x, 8);
}

TEST(BoosterUseTest, OnlyBoostersThatChangeTheBoardAreSpent) {
  EXPECT_TRUE(board::boosterChangesBoard(board::ITEM_CHUIZI));
  EXPECT_TRUE(board::boosterChangesBoard(board::ITEM_HLINE));
  EXPECT_TRUE(board::boosterChangesBoard(board::ITEM_BOOM));
  EXPECT_FALSE(board::boosterChangesBoard(board::ITEM_VLINE));
  EXPECT_FALSE(board::boosterChangesBoard(board::ITEM_NONE));
}

}  // namespace
