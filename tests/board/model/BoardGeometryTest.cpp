/*
 * Checks the board's coordinate arithmetic and the rules that choose a tile's frame pieces. The
 * geometry functions turn cells into positions and back and step to neighbours. frameCallsFor asks
 * a HasTile function about the cells around a tile and returns an ordered list of frame pieces,
 * and frameListIndex turns such a piece into its place in the frame list. Rows count downwards
 * from the top while positions grow upwards, so a larger row has a smaller y.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/model/BoardGeometry.h"
#include "board/model/FrameRules.h"

namespace {

using board::Cell;

TEST(BoardGeometry, CellCentresAndTouches) {
  struct Case {
    int x, y;
    float px, py;
  };
  // A cell is 70 wide and its centre lies at x * 70 + 35 and (8 - y) * 70 + 35: cell (3, -1), one
  // row above the board, gives 245 and 9 * 70 + 35 = 665.
  const Case cases[] = {{0, 0, 35, 595}, {8, 8, 595, 35}, {3, -1, 245, 665}, {4, 4, 315, 315}};
  for (const Case& c : cases) {
    EXPECT_EQ(board::getPositionByPoint(c.x, c.y, 0), (board::BoardPosition{c.px, c.py, 0})) << c.x << "," << c.y;
    // Row -1 is above the board, so only the other cases are taken back to their cell.
    if (c.y >= 0) {
      EXPECT_EQ(board::GetGridPosFromPosition(c.px, c.py), (Cell{c.x, c.y}));
    }
  }
  EXPECT_EQ(board::getPositionByPoint(1, 2, -7).z, -7);
  EXPECT_EQ(board::GetGridPosFromPosition(245, 595), (Cell{3, 0}));
  // A point anywhere inside a cell gives that cell: 69.9 is still column 0, and 0.5 above the
  // lower edge is row 8.
  EXPECT_EQ(board::GetGridPosFromPosition(69.9f, 0.5f), (Cell{0, 8}));
  // A huge value is limited to 1000000 before it becomes an integer, which gives column 14285.
  // Converting 1e30 to int directly would be undefined.
  EXPECT_EQ(board::GetGridPosFromPosition(1e30f, -1e30f).x, 1000000 / 70);
}

TEST(BoardGeometry, NeighboursAndBounds) {
  struct Case {
    int direction;
    Cell expected;
  };
  // Up lowers y and down raises it. An unknown direction gives (-1, -1), which is off the board.
  const Case cases[] = {{GRID_UP, {4, 3}},       {GRID_RIGHT, {5, 4}},     {GRID_DOWN, {4, 5}},
                        {GRID_LEFT, {3, 4}},     {GRID_LEFT_DOWN, {3, 5}}, {GRID_RIGHT_DOWN, {5, 5}},
                        {GRID_RIGHT_UP, {5, 3}}, {GRID_LEFT_UP, {3, 3}},   {GRID_DEFAULE, {-1, -1}},
                        {42, {-1, -1}}};
  for (const Case& c : cases) EXPECT_EQ(board::getArrountPos({4, 4}, c.direction), c.expected) << c.direction;

  EXPECT_TRUE(board::isPosCrossBorder({9, 0}));
  EXPECT_TRUE(board::isPosCrossBorder({0, -1}));
  EXPECT_TRUE(board::isPosCrossBorder({-1, 3}));
  EXPECT_TRUE(board::isPosCrossBorder({0, 9}));
  EXPECT_FALSE(board::isPosCrossBorder({8, 8}));
}

board::HasTile tilesAt(std::set<std::pair<int, int>> cells) {
  // The lambda keeps its own copy of the set, because the parameter is gone once the function
  // returns.
  return [cells](Cell c) { return cells.count({c.x, c.y}) > 0; };
}

TEST(FrameRules, IsolatedTileGetsFourEdgesAndFourOuterCorners) {
  // Each open side gives its edge and then the piece at its clockwise end: up with right-up, down
  // with left-down, left with left-up, right with right-down. The order of the sides is part of
  // the expected result.
  std::vector<board::FrameCall> calls = board::frameCallsFor({4, 4}, tilesAt({{4, 4}}));
  std::vector<board::FrameCall> expected = {
      {GRID_UP, false, false},   {GRID_RIGHT_UP, true, true}, {GRID_DOWN, false, false},  {GRID_LEFT_DOWN, true, true},
      {GRID_LEFT, false, false}, {GRID_LEFT_UP, true, true},  {GRID_RIGHT, false, false}, {GRID_RIGHT_DOWN, true, true},
  };
  EXPECT_EQ(calls, expected);
}

TEST(FrameRules, CornerPiecesFollowTheCellsAroundTheCorner) {
  // Top side of (4, 4) open in every case; the cells (5, 4) and (5, 3) decide the corner piece.
  struct Case {
    std::set<std::pair<int, int>> tiles;
    board::FrameCall corner;
  };
  const Case cases[] = {
      {{{4, 4}, {4, 5}, {3, 4}}, {GRID_RIGHT_UP, true, true}},  // neither: outer corner
      {{{4, 4}, {5, 3}}, {GRID_RIGHT_UP, false, true}},         // diagonal tiled: inner corner
      {{{4, 4}, {5, 4}}, {GRID_UP, false, true}},               // beside tiled: the edge goes on
  };
  // Other sides of these tiles are open too and add further calls. The upper side is handled
  // first, so its edge and corner piece are the first two.
  for (const Case& c : cases) {
    std::vector<board::FrameCall> calls = board::frameCallsFor({4, 4}, tilesAt(c.tiles));
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], (board::FrameCall{GRID_UP, false, false}));
    EXPECT_EQ(calls[1], c.corner);
  }
}

TEST(FrameRules, EnclosedTileAndBoardEdge) {
  std::set<std::pair<int, int>> all;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) all.insert({x, y});
  EXPECT_TRUE(board::frameCallsFor({4, 4}, tilesAt(all)).empty());
  // The top-left cell of a full board: off-board neighbours count as untiled.
  std::vector<board::FrameCall> corner = board::frameCallsFor({0, 0}, tilesAt(all));
  // Only the upper and left sides are open. Along the top, (1, 0) is tiled, so the edge goes on as
  // a line; at the left side's upper end nothing is tiled, which gives the outer corner.
  std::vector<board::FrameCall> expected = {
      {GRID_UP, false, false}, {GRID_UP, false, true}, {GRID_LEFT, false, false}, {GRID_LEFT_UP, true, true}};
  EXPECT_EQ(corner, expected);
}

// Each direction owns two neighbouring indices. For the four straight directions, line picks the
// first. For the diagonals, outSide picks the first and line has no effect: left-down with line
// false gives 8, and left-up with line true gives 10. Unknown directions give -1.
TEST(FrameRules, FrameListIndices) {
  struct Case {
    int direction;
    bool outSide, line;
    int index;
  };
  const Case cases[] = {
      {GRID_UP, false, true, 0},         {GRID_UP, true, false, 1},          {GRID_DOWN, false, true, 2},
      {GRID_DOWN, false, false, 3},      {GRID_LEFT, false, true, 4},        {GRID_LEFT, false, false, 5},
      {GRID_RIGHT, false, true, 6},      {GRID_RIGHT, false, false, 7},      {GRID_LEFT_DOWN, true, false, 8},
      {GRID_LEFT_DOWN, false, true, 9},  {GRID_LEFT_UP, true, true, 10},     {GRID_LEFT_UP, false, true, 11},
      {GRID_RIGHT_DOWN, true, true, 12}, {GRID_RIGHT_DOWN, false, true, 13}, {GRID_RIGHT_UP, true, true, 14},
      {GRID_RIGHT_UP, false, false, 15}, {GRID_DEFAULE, true, true, -1},     {99, false, false, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(board::frameListIndex(c.direction, c.outSide, c.line), c.index);
}

}  // namespace
