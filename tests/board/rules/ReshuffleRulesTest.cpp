/*
 * Takes the reshuffle through its stages on small drawn boards: collecting the pool of cells that
 * may change, dealing them, building one sure move and breaking up ready-made matches. The
 * fixture's swap and recolour callbacks record each change and also apply it to the model, so a
 * test can compare both the calls and the resulting board. The seed test runs the stages in that
 * order and uses one pool for all of them.
 */
#include <gtest/gtest.h>

#include <utility>

#include "board/rules/HintSearch.h"
#include "board/rules/Reshuffle.h"
#include "tests/board/support/RuleBoardFixture.h"

namespace {

using board::Cell;
using Cells = std::vector<Cell>;

class ReshuffleRulesTest : public RuleBoardTest {
 public:
  std::vector<std::pair<Cell, Cell>> swaps;
  std::vector<std::pair<Cell, int>> recolours;
  // The swap has to reach the model at once, because the rules read the board again between swaps:
  // the breaker's second pass must see what the first one changed. The lambda holds the fixture's
  // this pointer, so it must not outlive the test.
  board::SwapPieces swapper() {
    return [this](Cell a, Cell b) {
      swaps.push_back({a, b});
      model.reverSetGrid(a, b);
    };
  }
  board::RecolourPiece recolourer() {
    return [this](Cell cell, int id) {
      recolours.push_back({cell, id});
      OccupantState* piece = model.getMapGridData(cell, GRID_CENTER);
      piece->m_Id = id;
      // The catalogue row is replaced together with the id; otherwise the piece would carry the
      // attributes of its old colour.
      piece->row = elimateGridInfo::GetInfoById(id);
    };
  }
};

TEST_F(ReshuffleRulesTest, PoolTakesNormalRefreshablePiecesUnderNoFixedCover) {
  draw({"12H", "xSR"});
  put(IRONCHAIN, {1, 0}, GRID_TOP);
  EXPECT_EQ(board::refreshPool(model), (Cells{{0, 0}, {2, 0}, {2, 1}}))
      << "claimed pieces, slime and a piece under a chain keep their cells; specials are dealt";

  struct Case {
    const char* name;
    int cover;
    bool refreshable;
  };
  for (const Case& c : {Case{"no cover", 0, true}, Case{"chain", IRONCHAIN, false}, Case{"bubble", ID_BUBBLE, false}}) {
    SCOPED_TRACE(c.name);
    draw({"1"});
    if (c.cover) put(c.cover, {0, 0}, GRID_TOP);
    EXPECT_EQ(board::isRefreshableCell(model, {0, 0}), c.refreshable);
  }
}

TEST_F(ReshuffleRulesTest, ClickableSpecialNeedsAFreeSpecial) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool chained;
    bool expected;
  };
  const Case cases[] = {
      {"plain pieces only", {"123"}, false, false},
      {"a line special", {"1H3"}, false, true},
      {"a rainbow", {"1R3"}, false, true},
      {"a line special under a chain", {"1H3"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    // The special of the chained case stands in column 1, so the chain lands on top of it.
    if (c.chained) put(IRONCHAIN, {1, 0}, GRID_TOP);
    EXPECT_EQ(board::hasClickableSpecial(model), c.expected);
  }
}

TEST_F(ReshuffleRulesTest, LineWalkStopsAtTheFirstNonLineCellOrTheLength) {
  draw({"1111S1"});
  Cells list;
  // The start cell is not listed itself, so a length of 3 from (0,0) ends at (3,0).
  board::getGridCanRefresh(model, {0, 0}, GRID_RIGHT, list, 3);
  EXPECT_EQ(list, (Cells{{1, 0}, {2, 0}, {3, 0}}));
  list.clear();
  board::getGridCanRefresh(model, {0, 0}, GRID_RIGHT, list, 5);
  EXPECT_EQ(list, (Cells{{1, 0}, {2, 0}, {3, 0}})) << "the slime stops the walk";
  // The walk appends to the list and does not clear it. With two cells already there, a length of
  // 3 leaves room for one more.
  list = {{7, 7}, {8, 8}};
  board::getGridCanRefresh(model, {0, 0}, GRID_RIGHT, list, 3);
  EXPECT_EQ(list.size(), 3u) << "cells already listed count toward the length";
  list.clear();
  board::getGridCanRefresh(model, {5, 0}, GRID_RIGHT, list, 3);
  board::getGridCanRefresh(model, {-1, 0}, GRID_RIGHT, list, 3);
  EXPECT_TRUE(list.empty()) << "an empty cell and a start off the board give nothing";
}

TEST_F(ReshuffleRulesTest, SatisfiableCellsAndTheLineBuiltThroughThem) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell pos;
    bool satisfiable;
    std::optional<Cells> line;
  };
  // Slime fills the places that must not count. Lines are listed outward from pos, left before
  // right and above before below. The two answers can differ: two cells in a row are enough for a
  // line, but the cell is satisfiable only if a third piece is near enough to complete it.
  const Case cases[] = {
      {"nothing around", {"SSS", "S6S", "SSS"}, {1, 1}, false, std::nullopt},
      {"three to the left", {"1116"}, {3, 0}, true, Cells{{2, 0}, {1, 0}, {0, 0}}},
      {"one left, two right", {"1611"}, {1, 0}, true, Cells{{0, 0}, {2, 0}, {3, 0}}},
      {"two above, one below", {"S1S", "S1S", "S6S", "S1S"}, {1, 2}, true, Cells{{1, 1}, {1, 0}, {1, 3}}},
      {"two above, nothing beside them", {"S1S", "S1S", "S6S"}, {1, 2}, false, Cells{{1, 1}, {1, 0}}},
      {"two above, one beside the top", {"11S", "S1S", "S6S"}, {1, 2}, true, Cells{{1, 1}, {1, 0}}},
      {"one above, two beside", {"S1S", "161", "SSS"}, {1, 1}, true, Cells{{0, 1}, {2, 1}}},
      {"one above, one beside", {"S1S", "S61", "SSS"}, {1, 1}, false, std::nullopt},
      {"two beside, one below the far one", {"SSS", "116", "1SS"}, {2, 1}, true, Cells{{1, 1}, {0, 1}}},
      {"two beside, nothing above or below", {"SSS", "116", "SSS"}, {2, 1}, false, Cells{{1, 1}, {0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    EXPECT_EQ(board::canSatisfyRefresh(model, c.pos), c.satisfiable);
    EXPECT_EQ(board::creatRandonGridForRefresh(model, c.pos), c.line);
  }
}

TEST_F(ReshuffleRulesTest, DealPairsTheFirstCellWithADrawnPartner) {
  draw({"12345"});
  // Drawing 3 pairs (0,0) with (3,0), and both leave the list. Three cells remain, where index 1
  // is the one partner in range, so (1,0) goes with (2,0). The odd cell (4,0) keeps its piece.
  boardtest::ScriptedRandom random({3, 0});
  board::dealPool({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, random, swapper());
  EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{1, 4}, {1, 2}})) << "partners from 1 to count - 2";
  EXPECT_EQ(swaps, (std::vector<std::pair<Cell, Cell>>{{{0, 0}, {3, 0}}, {{1, 0}, {2, 0}}}));
  EXPECT_EQ(centreRows(5, 1), (std::vector<std::string>{"43215"}));

  swaps.clear();
  boardtest::ScriptedRandom none({});
  board::dealPool({{0, 0}, {1, 0}}, none, swapper());
  EXPECT_TRUE(none.asked.empty()) << "the last two swap without a draw";
  EXPECT_EQ(swaps.size(), 1u);
}

TEST_F(ReshuffleRulesTest, SureMoveRecoloursWhenNoSparePieceIsLeft) {
  draw({"2311"});
  boardtest::ScriptedRandom random({0});
  EXPECT_EQ(board::buildSureMove(model, board::refreshPool(model), random, swapper(), recolourer()),
            board::SureMove::Built);
  EXPECT_TRUE(swaps.empty());
  // Colour 1 is the most common, but both of its pieces already stand in the row being completed.
  // The other two cells can only get it by recolouring.
  EXPECT_EQ(recolours, (std::vector<std::pair<Cell, int>>{{{1, 0}, 1}, {{0, 0}, 1}}));
}

TEST_F(ReshuffleRulesTest, SureMoveTakesASparePieceBeforeRecolouring) {
  draw({"2311", "1SSS"});
  boardtest::ScriptedRandom random({0, 1, 0});
  EXPECT_EQ(board::buildSureMove(model, board::refreshPool(model), random, swapper(), recolourer()),
            board::SureMove::Built);
  // The 1 from (0,1) goes to (0,0), which makes the top row 1311. Swapping its first two pieces
  // then lines up three 1s, so the 3 can stay.
  EXPECT_EQ(swaps, (std::vector<std::pair<Cell, Cell>>{{{0, 0}, {0, 1}}}));
  EXPECT_TRUE(recolours.empty()) << "a single off-colour cell is left as it is";
  // Slime is printed as a dot, and the displaced 2 now stands where the spare piece was.
  EXPECT_EQ(centreRows(4, 2), (std::vector<std::string>{"1311", "2..."}));
}

TEST_F(ReshuffleRulesTest, SureMoveNeedsACandidateOfTheMostCommonColour) {
  // Slime separates the three 1s, so no cell has a line to complete. The call must then leave the
  // board untouched.
  draw({"1S1S1"});
  boardtest::ScriptedRandom random({0});
  EXPECT_EQ(board::buildSureMove(model, board::refreshPool(model), random, swapper(), recolourer()),
            board::SureMove::NoCandidate);
  EXPECT_TRUE(swaps.empty());
  EXPECT_TRUE(recolours.empty());
}

TEST_F(ReshuffleRulesTest, BreakerSwapsWouldBeMatchesApartOrGivesUpAfterTenPasses) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool expected;
    int passes;
    std::vector<std::string> after;
  };
  // True means that matches were still there after the tenth pass. For 1112 the first pass swaps
  // the last two pieces and the second finds nothing left, hence false after 2 passes. In 111
  // there is no other colour to swap in.
  const Case cases[] = {
      {"nothing would match", {"12", "34"}, false, 1, {"12", "34"}},
      {"a line beside another colour", {"1112"}, false, 2, {"1121"}},
      {"a line with no other colour beside it", {"111"}, true, 10, {"111"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    boardtest::ScriptedRandom random({0});
    int passes = 0;
    EXPECT_EQ(board::checkCanEliamte(model, board::refreshPool(model), random, swapper(), passes), c.expected);
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(centreRows(int(c.rows[0].size()), int(c.rows.size())), c.after);
  }
  int passes = 0;
  boardtest::ScriptedRandom random({0});
  // An empty pool still counts as one pass, the one that finds nothing.
  EXPECT_FALSE(board::checkCanEliamte(model, {}, random, swapper(), passes));
  EXPECT_EQ(passes, 1);
}

// A full board with no move left, dealt and given its sure move, has a move afterwards.
TEST_F(ReshuffleRulesTest, DealtBoardHasAMoveForEverySeed) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<std::string> rows;
    // Rows of 1 and 2 alternate with rows of 3 and 4, so no single swap brings three of a colour
    // together. The assertion below confirms this before the deal.
    for (int y = 0; y < 9; ++y) rows.push_back(y % 2 ? "343434343" : "121212121");
    draw(rows);
    ASSERT_FALSE(board::firstPossibleSwap(model).has_value());
    board::SeededRandom random(seed);
    // The pool lists cells and not pieces, so it stays usable after the deal has moved the pieces
    // around.
    Cells pool = board::refreshPool(model);
    board::dealPool(pool, random, swapper());
    ASSERT_EQ(board::buildSureMove(model, pool, random, swapper(), recolourer()), board::SureMove::Built);
    int passes = 0;
    board::checkCanEliamte(model, pool, random, swapper(), passes);
    // The breaker swaps pieces once more, so the move is looked for after it and not straight
    // after buildSureMove.
    EXPECT_TRUE(board::firstPossibleSwap(model).has_value());
  }
}

}  // namespace
