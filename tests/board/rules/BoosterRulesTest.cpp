#include <gtest/gtest.h>

#include "board/rules/BoosterRules.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::Cell;

class BoosterRulesTest : public SpecialBoardTest {
 public:
  elimateGridInfo checkedPiece = [] {
    elimateGridInfo row = boardtest::usableRow(2);
    row.isItemCheck = true;
    row.isCanElimate = true;
    return row;
  }();
  // A colour id whose catalogue row is no base piece, and a base piece outside the colour ids: the third
  // tool goes by the catalogue flag.
  elimateGridInfo checkedColourThatCannotMatch = [] {
    elimateGridInfo row = boardtest::usableRow(4);
    row.isItemCheck = true;
    return row;
  }();
  elimateGridInfo checkedMatchingElement = [] {
    elimateGridInfo row = boardtest::usableRow(40);
    row.isItemCheck = true;
    row.isCanElimate = true;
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
  reserved->willBeClearn = true;
  put(17, {2, 0});                                 // a rainbow whose row does not accept boosters...
  put(18, {2, 0}, GRID_TOP)->row = &checkedCover;  // ...under a cover that does
  put(3, {3, 0});                                  // a piece whose row does not accept boosters
  put(4, {5, 0})->row = &checkedColourThatCannotMatch;
  put(40, {6, 0})->row = &checkedMatchingElement;
  struct Case {
    Cell cell;
    board::ITEM_TYPE type;
    bool accepted;
  };
  const Case cases[] = {
      {{0, 0}, board::ITEM_CHUIZI, true},  {{0, 0}, board::ITEM_VLINE, true},  {{1, 0}, board::ITEM_HLINE, true},
      {{1, 0}, board::ITEM_VLINE, false},  {{2, 0}, board::ITEM_CHUIZI, true}, {{2, 0}, board::ITEM_VLINE, false},
      {{3, 0}, board::ITEM_CHUIZI, false}, {{4, 4}, board::ITEM_BOOM, false},  {{5, 0}, board::ITEM_CHUIZI, true},
      {{5, 0}, board::ITEM_VLINE, false},  {{6, 0}, board::ITEM_VLINE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y << " booster " << c.type);
    EXPECT_EQ(board::acceptsBooster(model, c.cell, c.type), c.accepted);
    EXPECT_EQ(board::takesBoosters(model, c.cell), c.cell.x != 3 && c.cell.x != 4);
  }
}

TEST(BoosterUseTest, OnlyBoostersThatChangeTheBoardAreSpent) {
  EXPECT_TRUE(board::boosterChangesBoard(board::ITEM_CHUIZI));
  EXPECT_TRUE(board::boosterChangesBoard(board::ITEM_HLINE));
  EXPECT_TRUE(board::boosterChangesBoard(board::ITEM_BOOM));
  EXPECT_FALSE(board::boosterChangesBoard(board::ITEM_VLINE));
  EXPECT_FALSE(board::boosterChangesBoard(board::ITEM_NONE));
}

}  // namespace
