/*
 * Checks which pieces each special takes: a column, a row, a diamond-shaped blast or the pieces of
 * one colour. The results pair a piece with a distance, which counts steps from the origin for
 * lines and is 0 for blasts and colours. Empty cells and reserved pieces, drawn as x, are left
 * out. A rainbow works in two steps, with pickRainbowColour drawing the colour that colourArea
 * then collects.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/rules/SpecialArea.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::Cell;

using SpecialAreaTest = SpecialBoardTest;

TEST_F(SpecialAreaTest, LinesTakeTheirColumnOrRowWithDistances) {
  draw({
      "1.2",
      "x34",
      "563",
  });
  // Column 0 from (0, 1): the reserved piece there is skipped, the others keep their distance.
  EXPECT_EQ(cellsOf(board::columnArea(model, {0, 1})), (decltype(cellsOf({})){{{0, 0}, 1}, {{0, 2}, 1}}));
  // Row 2 from (2, 2): walked left to right.
  EXPECT_EQ(cellsOf(board::rowArea(model, {2, 2})), (decltype(cellsOf({})){{{0, 2}, 2}, {{1, 2}, 1}, {{2, 2}, 0}}));
  EXPECT_EQ(board::farthestDistance(board::rowArea(model, {2, 2})), 2);
  EXPECT_EQ(board::farthestDistance({}), 0);
  // Off-board origins take nothing rather than reading outside the board.
  EXPECT_TRUE(board::columnArea(model, {-1, 0}).empty());
  EXPECT_TRUE(board::rowArea(model, {0, 9}).empty());
}

TEST_F(SpecialAreaTest, FullLineOnAFullBoard) {
  fill();
  auto column = board::columnArea(model, {4, 2});
  ASSERT_EQ(column.size(), 9u);
  // From y = 2 the far end is y = 8, six steps away.
  EXPECT_EQ(board::farthestDistance(column), 6);
  EXPECT_EQ(board::rowArea(model, {8, 8}).size(), 9u);
}

TEST_F(SpecialAreaTest, BlastIsADiamondClippedByTheBoard) {
  fill();
  struct Case {
    const char* name;
    Cell at;
    int range;
    std::size_t taken;
  };
  // An open diamond of range r has 2r(r + 1) + 1 cells, which gives 13 for r = 2 and 25 for r = 3.
  // In a corner only 3 + 2 + 1 = 6 remain.
  const Case cases[] = {
      {"single bomb, open board", {4, 4}, board::kBoomRange, 13},
      {"double bomb, open board", {4, 4}, board::kBoomRange + 1, 25},
      {"single bomb in a corner", {0, 0}, board::kBoomRange, 6},
      {"single bomb on an edge", {4, 0}, board::kBoomRange, 9},
      {"range 0 takes only itself", {3, 3}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = board::blastArea(model, c.at, c.range);
    EXPECT_EQ(list.size(), c.taken);
    for (const auto& entry : list) {
      EXPECT_LE(std::abs(entry.piece->m_pos.x - c.at.x) + std::abs(entry.piece->m_pos.y - c.at.y), c.range);
      EXPECT_EQ(entry.distance, 0);
    }
  }
}

TEST_F(SpecialAreaTest, BlastSkipsEmptyAndReservedCells) {
  draw({
      "...",
      ".x1",
      ".23",
  });
  // The centre is missing because its piece is reserved, and (2,2) because it is two steps away.
  EXPECT_EQ(cellSet(board::blastArea(model, {1, 1}, 1)), (std::set<std::pair<int, int>>{{2, 1}, {1, 2}}));
}

TEST_F(SpecialAreaTest, RainbowColourIsDrawnAmongTheBaseColoursOnTheBoard) {
  draw({
      "33",
      "15",
      "x",
  });
  put(17, {5, 5});  // the rainbow itself is no colour
  // Colours in scan order (x outer, y inner): 3, 1, 5. The reserved piece still counts as a colour.
  struct Case {
    int draw;
    int colour;
  };
  // The second 3 adds no entry, so draw 2 reaches 5.
  for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 5}}) {
    boardtest::ScriptedRandom random({c.draw});
    EXPECT_EQ(board::pickRainbowColour(model, random), c.colour);
    ASSERT_EQ(random.asked.size(), 1u);
    EXPECT_EQ(random.asked[0], (std::pair<int, int>{0, 3}));
  }
}

TEST_F(SpecialAreaTest, RainbowOnABoardWithoutColoursTakesNothing) {
  put(17, {0, 0});
  boardtest::ScriptedRandom random({0});
  EXPECT_EQ(board::pickRainbowColour(model, random), -1);
  EXPECT_TRUE(random.asked.empty());
  // The pick's answer for no colour, -1, can be passed straight on and collects nothing.
  EXPECT_TRUE(board::colourArea(model, -1).empty());
}

TEST_F(SpecialAreaTest, ColourAreaTakesNormalPiecesOfThatColour) {
  draw({
      "12",
      "x1",
      "21",
  });
  EXPECT_EQ(cellsOf(board::colourArea(model, 1)), (decltype(cellsOf({})){{{0, 0}, 0}, {{1, 1}, 0}, {{1, 2}, 0}}));
}

}  // namespace
