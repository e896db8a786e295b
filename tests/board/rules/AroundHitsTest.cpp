/*
 * Checks which neighbours a cleared piece hits and how many hits each of them takes. The fixture
 * holds the catalogue rows, put places occupants made from them, and a test sets single flags on
 * the returned pointers. The results are compared as those same pointers, so a test sees exactly
 * which layer of a cell was chosen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/rules/AroundHits.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::Cell;

elimateGridInfo rowOf(int id, bool beEliminated, bool pangxiao, int typeExt = 0) {
  elimateGridInfo row = boardtest::usableRow(id);
  row.beEliminated = beEliminated;
  row.IsPangxiao = pangxiao;
  row.typeExt = typeExt;
  return row;
}

class AroundHitsTest : public DrawnBoardTest {
 protected:
  elimateGridInfo piece = rowOf(1, true, false);
  elimateGridInfo slime = rowOf(14, true, true, 1);
  elimateGridInfo cover = rowOf(18, true, true);
  elimateGridInfo box = rowOf(70, true, true, 2);
  elimateGridInfo wall = rowOf(19, false, false);
};

TEST_F(AroundHitsTest, OneTargetPerNeighbourTopLayerFirst) {
  put(piece, {4, 4}, GRID_CENTER);
  OccupantState* up = put(slime, {4, 3}, GRID_CENTER);
  put(piece, {5, 4}, GRID_CENTER);
  OccupantState* right = put(cover, {5, 4}, GRID_TOP);
  put(wall, {4, 5}, GRID_TOP);
  OccupantState* down = put(box, {4, 5}, GRID_CENTER);
  OccupantState* busy = put(cover, {3, 4}, GRID_ALTOP);
  put(piece, {3, 4}, GRID_CENTER);
  busy->isClearning = true;

  // The comparison covers order as well as content: up, right, down. The left cell adds nothing,
  // not even the plain piece beneath the busy cover.
  EXPECT_EQ(board::aroundHitTargets(model, {4, 4}), (std::vector<OccupantState*>{up, right, down}))
      << "a wall that cannot be cleared lets the hit through; a busy cover takes it and is skipped";
  EXPECT_TRUE(board::aroundHitTargets(model, {0, 0}).empty()) << "no piece cleared there";
}

TEST_F(AroundHitsTest, HitsByTheClearedElement) {
  OccupantState* anySide = put(slime, {0, 0}, GRID_CENTER);
  OccupantState* needsRed = put(box, {1, 0}, GRID_CENTER);
  // The list may repeat an id, and each entry counts as one hit: clearing 2 gives two hits, 3
  // gives one and 4 gives none.
  needsRed->aroundTypeList = {2, 2, 3};
  OccupantState* emptyBox = put(box, {2, 0}, GRID_CENTER);
  OccupantState* plain = put(piece, {3, 0}, GRID_CENTER);
  struct Case {
    const OccupantState* target;
    int id;
    int hits;
  };
  const Case cases[] = {{anySide, 4, 1},  {needsRed, 2, 2}, {needsRed, 3, 1},
                        {needsRed, 4, 0}, {emptyBox, 2, 0}, {plain, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(board::aroundHitCount(*c.target, c.id), c.hits) << c.target->m_Id << " " << c.id;
}

}  // namespace
