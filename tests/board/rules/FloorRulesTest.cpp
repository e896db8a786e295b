/*
 * Checks two floor rules: when a popsicle lying under other layers counts as uncovered, and where
 * meadow can grow or is already present. Both depend on what occupies the layers of a cell, so the
 * tests change one layer or one flag at a time and ask again.
 */
#include <gtest/gtest.h>

#include "board/rules/FloorRules.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::Cell;

elimateGridInfo rowOf(int id, bool beEliminated) {
  elimateGridInfo row = boardtest::usableRow(id);
  row.beEliminated = beEliminated;
  return row;
}

class FloorRulesTest : public DrawnBoardTest {
 protected:
  elimateGridInfo popsicle = rowOf(ID_POPSICLE, true);
  elimateGridInfo ice = rowOf(20, true);
  elimateGridInfo meadow = rowOf(ID_MEADOW, false);
  elimateGridInfo piece = rowOf(1, true);
  elimateGridInfo wall = rowOf(19, false);
  // A popsicle of the type with its main piece at (2,2), covering every cell of the 3 by 3 box from there.
  OccupantState* popsicleAt(int type) {
    // Everything put earlier is dropped here, so ice has to be added after this call.
    model.reset();
    for (int dx = 0; dx < 3; ++dx)
      for (int dy = 0; dy < 3; ++dy) put(popsicle, {2 + dx, 2 + dy}, GRID_ALBUTTOM);
    // Only the main piece carries the type that decides which cells are examined.
    OccupantState* main = model.getMapGridData({2, 2}, GRID_ALBUTTOM);
    main->isMainDogg = true;
    main->POPSICLEType = type;
    return main;
  }
};

TEST_F(FloorRulesTest, PopsicleClearsWhenEveryCellOfItsShapeIsUncovered) {
  struct Case {
    int type;
    Cell lastCell;  // the far corner of the shape
  };
  // Shapes extend right and down from (2, 2): type 4 ends at (3, 4), so it is 2 wide and 3 high,
  // and type 5 is 3 wide and 2 high.
  const Case shapes[] = {{1, {2, 2}}, {2, {2, 3}}, {3, {3, 2}}, {4, {3, 4}}, {5, {4, 3}}};
  for (const Case& c : shapes) {
    SCOPED_TRACE(c.type);
    popsicleAt(c.type);
    EXPECT_TRUE(board::popsicleUncovered(model, {2, 2}));
    put(ice, c.lastCell, GRID_BUTTOM);
    EXPECT_FALSE(board::popsicleUncovered(model, {2, 2})) << "ice still on its far corner";
  }
  popsicleAt(6);
  EXPECT_FALSE(board::popsicleUncovered(model, {2, 2})) << "unknown shape";
  // Type 1 passed above, so the changed flag alone accounts for the refusal.
  popsicleAt(1)->isMainDogg = false;
  EXPECT_FALSE(board::popsicleUncovered(model, {2, 2})) << "not the main piece";
  popsicleAt(1)->willBeClearn = true;
  EXPECT_FALSE(board::popsicleUncovered(model, {2, 2})) << "already clearing";
}

TEST_F(FloorRulesTest, MeadowGrowsOnFreeFloorUnderClearablePieces) {
  put(piece, {0, 0}, GRID_CENTER);
  put(wall, {1, 0}, GRID_CENTER);
  put(ice, {2, 0}, GRID_BUTTOM);
  EXPECT_TRUE(board::meadowCanGrow(model, {0, 0}));
  EXPECT_FALSE(board::meadowCanGrow(model, {1, 0}));
  EXPECT_FALSE(board::meadowCanGrow(model, {2, 0}));
  EXPECT_TRUE(board::meadowCanGrow(model, {3, 0})) << "an empty cell";

  // The run holds the centre piece, while the meadow is found on the bottom layer of its cell.
  board::RunList run{model.getMapGridData({0, 0}, GRID_CENTER)};
  EXPECT_FALSE(board::checkHadMeadow(model, run));
  put(meadow, {0, 0}, GRID_BUTTOM);
  EXPECT_TRUE(board::checkHadMeadow(model, run));
}

}  // namespace
