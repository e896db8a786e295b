/*
 * Checks the rules that apply between moves: where slime and slime covers spread, how bubbles
 * rise, arrive and appear, and when a cat window heals. Each test draws a small board, adds covers
 * on other layers with put() and asks one rule function for its answer. The functions report a
 * target cell, a list of cells or a yes or no, and the tests compare that with the expected value.
 * Just the number and places of new bubbles depend on random draws, which are scripted.
 */
#include <gtest/gtest.h>

#include "board/rules/MoveRules.h"
#include "tests/board/support/RuleBoardFixture.h"

namespace {

using board::Cell;
using Cells = std::vector<Cell>;

class MoveRulesTest : public RuleBoardTest {};

TEST_F(MoveRulesTest, SlimeTurnsTheFirstPlainNeighbourUpRightLeftDown) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cells slimes;
    std::optional<Cell> target;
  };
  // The caller's list of slime cells is tried in order. In "a blocked slime lets the next one
  // spread" the slime at (1,0) has no plain neighbour, so the one at (1,2) is asked; the cell
  // above it is not plain, and the 2 to its right at (2,2) becomes the target. In the last case
  // the listed cell holds a 1, so the list may be out of date.
  const Case cases[] = {
      {"up first", {"234", "5S6", "123"}, {{1, 1}}, Cell{1, 0}},
      {"right when up is a special", {"2H4", "5S6", "123"}, {{1, 1}}, Cell{2, 1}},
      {"left next", {"2H4", "5SC", "123"}, {{1, 1}}, Cell{0, 1}},
      {"down last", {"2H4", "RSC", "123"}, {{1, 1}}, Cell{1, 2}},
      {"a blocked slime lets the next one spread", {"HSR", "xCH", "1S2"}, {{1, 0}, {1, 2}}, Cell{2, 2}},
      {"a cell whose slime is gone is skipped", {"234", "516", "123"}, {{1, 1}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    EXPECT_EQ(board::slimeSpreadTarget(model, c.slimes), c.target);
  }
}

TEST_F(MoveRulesTest, SlimeCoverSpreadsWithItsHitPointsUpRightDownLeft) {
  struct Case {
    const char* name;
    Cells chained;
    std::optional<Cell> target;
  };
  // The order differs from slime itself, which tries left before down. A chain on the top layer of
  // a neighbour rules that cell out.
  const Case cases[] = {
      {"up first", {}, Cell{1, 0}},
      {"right next", {{1, 0}}, Cell{2, 1}},
      {"down next", {{1, 0}, {2, 1}}, Cell{1, 2}},
      {"left last", {{1, 0}, {2, 1}, {1, 2}}, Cell{0, 1}},
      {"every neighbour covered", {{1, 0}, {2, 1}, {1, 2}, {0, 1}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw({"123", "456", "123"});
    put(ID_SLIME_TOP, {1, 1}, GRID_TOP)->mBlood = 3;
    for (Cell cell : c.chained) put(IRONCHAIN, cell, GRID_TOP);
    auto spread = board::slimeCoverSpreadTarget(model, {{1, 1}});
    ASSERT_EQ(spread.has_value(), c.target.has_value());
    if (!spread) continue;
    EXPECT_EQ(spread->cell, *c.target);
    // The new cover takes over the 3 hit points of the one it spreads from.
    EXPECT_EQ(spread->hitPoints, 3);
  }
  // The key ends with the hit points after the dot.
  EXPECT_EQ(board::slimeCoverKey(3), "71.3");

  draw({"123", "4 6", "123"});
  put(ID_SLIME_TOP, {1, 1}, GRID_TOP)->mBlood = 1;
  EXPECT_FALSE(board::slimeCoverSpreadTarget(model, {{1, 1}})) << "a cover on a cell without a tile stays";
}

TEST_F(MoveRulesTest, BubbleArrivesOnlyOnAMouseHole) {
  draw({"123"});
  put(ID_MOUSE_HOLE, {0, 0}, GRID_ALBUTTOM);
  put(ID_MOUSE_HOLE, {1, 0}, GRID_ALBUTTOM);
  put(ID_BUBBLE, {1, 0}, GRID_TOP);
  put(ID_BUBBLE, {2, 0}, GRID_TOP);
  // The cell (0,0) has a hole without a bubble and (2,0) a bubble without a hole; just (1,0) has
  // both.
  EXPECT_EQ(board::bubblesOnMouseHoles(model, {{0, 0}, {1, 0}, {2, 0}}), (Cells{{1, 0}}));
}

TEST_F(MoveRulesTest, BubbleRisesOnlyPastAClickablePiece) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell bubble;
    bool chainAbove;
    bool rises;
  };
  const Case cases[] = {
      {"a plain piece above", {"1", "2"}, {0, 1}, false, true},
      {"the top edge", {"1", "2"}, {0, 0}, false, false},
      {"a piece locked by a chain", {"1", "2"}, {0, 1}, true, false},
      {"no piece above", {".", "2"}, {0, 1}, false, false},
      {"slime above", {"S", "2"}, {0, 1}, false, false},
      {"no piece under the bubble", {"1", "."}, {0, 1}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    put(ID_BUBBLE, c.bubble, GRID_TOP);
    // The chain goes on (0,0), the cell above the bubble in the case that uses it.
    if (c.chainAbove) put(IRONCHAIN, {0, 0}, GRID_TOP);
    EXPECT_EQ(board::bubbleCanRise(model, c.bubble), c.rises);
  }
}

TEST_F(MoveRulesTest, NewBubblesAppearOnTheLowestTileOfEachColumnFromTheRight) {
  draw({"111", "1 1", "1  "});
  // The columns end at different heights, so the candidates lie in different rows: (2,1), then
  // (1,0), then (0,2).
  EXPECT_EQ(board::newBubbleCandidates(model), (Cells{{2, 1}, {1, 0}, {0, 2}}));
  put(ID_BUBBLE, {1, 0}, GRID_TOP);
  EXPECT_EQ(board::newBubbleCandidates(model), (Cells{{2, 1}, {0, 2}})) << "a column with a bubble at the bottom";
}

TEST_F(MoveRulesTest, NewBubbleCountIsDrawnBelowTheLevelMaximum) {
  const Cells candidates = {{2, 8}, {1, 8}, {0, 8}};
  boardtest::ScriptedRandom one({5});
  EXPECT_TRUE(board::pickNewBubbles(candidates, 1, one).empty()) << "a maximum of 1 never makes a bubble";
  // The upper bound is not included, so the range (0, 1) allows no count but 0.
  EXPECT_EQ(one.asked, (std::vector<std::pair<int, int>>{{0, 1}}));

  boardtest::ScriptedRandom two({2, 1, 0});
  EXPECT_EQ(board::pickNewBubbles(candidates, 5, two), (Cells{{1, 8}, {2, 8}}));
  // The maximum of 5 is cut to the 3 candidates, and the first draw of 2 is the count. The next
  // draw takes index 1, (1,8), out of the list, so the last draw chooses between two and index 0
  // gives (2,8).
  EXPECT_EQ(two.asked, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {0, 2}}));

  boardtest::ScriptedRandom none({1});
  EXPECT_TRUE(board::pickNewBubbles({}, 5, none).empty());
}

TEST_F(MoveRulesTest, CatWindowHealsFromOneHitPointWhenNotHit) {
  struct Case {
    const char* name;
    int hitPoints;
    bool claimed;
    bool hit;
    bool heals;
  };
  // All three conditions are needed: exactly one hit point left, no hit in this move and no claim
  // for clearing.
  const Case cases[] = {
      {"one hit point, not hit", 1, false, false, true},
      {"one hit point, hit this move", 1, false, true, false},
      {"still closed", 2, false, false, false},
      {"claimed for clearing", 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw({"C"});
    OccupantState* window = model.getMapGridData({0, 0}, GRID_CENTER);
    window->mBlood = c.hitPoints;
    window->willBeClearn = c.claimed;
    EXPECT_EQ(board::catWindowHeals(*window, c.hit), c.heals);
  }
}

}  // namespace
