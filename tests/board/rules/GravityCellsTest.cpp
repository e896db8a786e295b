/*
 * Checks how one piece falls on small drawn boards, and which empty cells can still be supplied
 * from above. draw() turns rows of characters into a fresh BoardModel, with x as the column and y
 * counted downwards from the top row. The step tests call board::gravityStep from one cell with a
 * scripted random source, then compare the kind of step, the path and the random ranges asked for.
 * The supply tests query the same model without random numbers. The portal test passes a feeding
 * predicate to both the supply check and the step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/rules/GravityCells.h"
#include "tests/board/support/BoardTestCatalogue.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::BoardModel;
using board::Cell;
using board::GravityStep;

// Boards drawn with the legend of BoardDrawing.h: '1'..'6' a piece on a tile, '.' an empty tile, '#' a piece
// that cannot fall (frosting), 'm' an empty tile with a spawner, 'p' a pass-through cell without tile, 'k' a
// piece held by a chain on top; a space is a cell without tile.
class GravityCellsTest : public DrawnBoardTest {
 protected:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};

  // Several tests run many boards through this method, so the reset keeps pieces of the previous
  // case from staying behind. Blockers, spawners and chained pieces stand on tiles as well; a
  // space and 'p' are the two characters that get none.
  void draw(const std::vector<std::string>& rows) {
    model.reset();
    forEachDrawn(rows, [this](char ch, Cell cell) {
      if (ch != ' ' && ch != 'p') model.setTile(cell, board::FloorTile{});
      if (ch >= '1' && ch <= '6') put(ch - '0', cell, GRID_CENTER);
      if (ch == '#') put(14, cell, GRID_CENTER);
      // The spawner goes on GRID_ALBUTTOM and leaves the centre layer empty, so a piece can still
      // land on it.
      if (ch == 'm') put(42, cell, GRID_ALBUTTOM);
      if (ch == 'p') put(-3, cell, GRID_CENTER);
      if (ch == 'k') {
        put(1, cell, GRID_CENTER);
        put(18, cell, GRID_TOP);
      }
    });
  }
};

TEST_F(GravityCellsTest, OneStepOfAPiece) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell from;
    int draw;  // the side draw: 1 tries the left first
    std::optional<GravityStep::Kind> kind;
    std::vector<Cell> path;
  };
  // A draw of 0 tries the right first. In "around a blocker beside a wall" the right cell (2,1) is
  // empty, but its column is open up to the top row, so the piece slides left to (0,1), which has
  // a blocker above it. The two column cases differ in one cell: a piece at (2,0) can fill (2,2)
  // from above and forbids the slide, while a blocker at (2,0) allows it.
  const Case cases[] = {
      {"straight down", {"1", "."}, {0, 0}, 0, GravityStep::Straight, {{0, 1}}},
      {"straight down onto a spawner", {"1", "m"}, {0, 0}, 0, GravityStep::Straight, {{0, 1}}},
      {"around a blocker beside a wall", {"#1.", ".#."}, {1, 0}, 0, GravityStep::Diagonal, {{0, 1}}},
      {"both sides open, left drawn", {"#1#", ".#."}, {1, 0}, 1, GravityStep::Diagonal, {{0, 1}}},
      {"both sides open, right drawn", {"#1#", ".#."}, {1, 0}, 0, GravityStep::Diagonal, {{2, 1}}},
      {"never diagonally onto a spawner", {"#1#", "m#."}, {1, 0}, 1, GravityStep::Diagonal, {{2, 1}}},
      {"no slide beside a column fed from above", {"##1", "#1.", "##."}, {1, 1}, 0, std::nullopt, {}},
      {"slide beside a column nothing feeds", {"###", "#1.", "##."}, {1, 1}, 0, GravityStep::Diagonal, {{2, 2}}},
      {"through a pass-through cell in one step",
       {"1", "p", ".", "."},
       {0, 0},
       0,
       GravityStep::Pass,
       {{0, 1}, {0, 2}, {0, 3}}},
      {"pass-through with nothing to take the piece", {"1", "p", "#"}, {0, 0}, 0, std::nullopt, {}},
      {"held by a chain on top", {"k", "."}, {0, 0}, 0, std::nullopt, {}},
      {"resting on a blocker", {"1", "#"}, {0, 0}, 0, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    boardtest::ScriptedRandom random({c.draw});
    std::optional<GravityStep> step = board::gravityStep(model, c.from, random);
    ASSERT_EQ(step.has_value(), c.kind.has_value());
    // A reused step is refilled, whatever path it held before, with the same draws.
    GravityStep reused{GravityStep::Pass, {{5, 5}, {5, 6}, {5, 7}, {5, 8}}};
    // The old path of four cells is longer than the longest expected path of three, so a leftover
    // cell would show in the comparison below.
    boardtest::ScriptedRandom again({c.draw});
    ASSERT_EQ(board::gravityStep(model, c.from, again, reused), c.kind.has_value());
    EXPECT_EQ(again.asked, random.asked);
    // At this point c.kind is empty too, so it must not be dereferenced.
    if (!step) continue;
    EXPECT_EQ(step->kind, *c.kind);
    EXPECT_EQ(step->path, c.path);
    EXPECT_EQ(reused.kind, *c.kind);
    EXPECT_EQ(reused.path, c.path);
  }
}

TEST_F(GravityCellsTest, SideDrawUsesTwoOutcomes) {
  draw({"#1#", ".#."});
  boardtest::ScriptedRandom random({0});
  board::gravityStep(model, {1, 0}, random);
  EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(GravityCellsTest, APieceWithNowhereToGoDrawsItsSideOnceAndStays) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell from;
    bool held;
  };
  // Held means that no straight, pass-through or diagonal move is open. With "#1#" over ".#3" the
  // cell below is blocked, but (0,1) is empty under a blocker, so the piece can slide and is not
  // held.
  const Case cases[] = {
      {"on a piece, walls beside", {"1", "2"}, {0, 0}, true},
      {"on the bottom row", {"1"}, {0, 0}, true},
      {"over a cell without tile", {"1", " "}, {0, 0}, true},
      {"over pieces and blockers", {"#1#", "2#3"}, {1, 0}, true},
      {"an empty lower diagonal", {"#1#", ".#3"}, {1, 0}, false},
      {"an empty cell below", {"1", "."}, {0, 0}, false},
      {"a pass-through gap below", {"1", "p", "."}, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    EXPECT_EQ(board::isHeldInPlace(model, c.from), c.held);
    if (!c.held) continue;
    boardtest::ScriptedRandom random({1});
    EXPECT_FALSE(board::gravityStep(model, c.from, random).has_value());
    // The side is drawn even though neither side is open. Code that skips gravityStep for a held
    // piece without making this draw shifts the later draws from the same random source.
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
  }
}

TEST_F(GravityCellsTest, ArrivalFromAboveAndFromTheDiagonals) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell cell;
    bool straight;  // fillUpCanDrop
    bool any;       // loopFillUpCanDrop
  };
  // An empty column is no supply by itself: in the "nothing on the diagonals" case (1,1) is empty,
  // but the blocker at (1,0) cuts it off from the top. In "a blocker ends a diagonal" the top row
  // is open, yet (1,1) and (2,1) are blockers, so nothing reaches (2,2).
  const Case cases[] = {
      {"top row empty", {"."}, {0, 0}, true, true},
      {"piece higher in the column", {"1", ".", "."}, {0, 2}, true, true},
      {"blocked column, nothing on the diagonals", {"###", "#.#", "#.#"}, {1, 2}, false, false},
      {"blocked column, open top on the left diagonal", {".##", ".##", "#.#"}, {1, 2}, false, true},
      {"blocked column, piece on the right diagonal", {"#.#", "##1", "#.#"}, {1, 2}, false, true},
      {"a blocker ends a diagonal", {"...", "###", "#.."}, {2, 2}, false, false},
      {"pass-through cell with a piece above it", {"1", "p", "."}, {0, 2}, true, true},
      {"off the board", {"."}, {0, 9}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw(c.rows);
    EXPECT_EQ(board::fillUpCanDrop(model, c.cell), c.straight);
    EXPECT_EQ(board::loopFillUpCanDrop(model, c.cell), c.any);
  }
}

TEST_F(GravityCellsTest, PortalExitIsFedOnlyThroughItsPortal) {
  draw({"1", "."});
  auto exit = std::make_shared<OccupantState>();
  exit->m_Id = ID_TRANSFERGATE;
  exit->row = elimateGridInfo::GetInfoById(ID_TRANSFERGATE);
  exit->m_ngongneng = 2;
  // The gate lies on GRID_ALTOP, so the centre layer of (0,1) stays empty and the piece above
  // could otherwise drop in.
  model.setMapGridData(exit, {0, 1}, GRID_ALTOP);
  auto fed = [](const BoardModel&, Cell) { return true; };
  auto unfed = [](const BoardModel&, Cell) { return false; };
  EXPECT_FALSE(board::checkIsCanSupplement(model, {0, 1}, fed));
  EXPECT_TRUE(board::checkIsCanSupplement(model, {0, 1}, unfed));
  EXPECT_TRUE(board::checkIsCanSupplement(model, {0, 1})) << "portals not considered";

  // A piece above the exit steps into it only when its portal does not feed it.
  board::GravityStep step;
  boardtest::ScriptedRandom feeding({0});
  EXPECT_FALSE(board::gravityStep(model, {0, 0}, feeding, step, fed));
  EXPECT_EQ(feeding.asked.size(), 1u) << "the side is drawn for a slide that finds no cell";
  boardtest::ScriptedRandom notFeeding({0});
  ASSERT_TRUE(board::gravityStep(model, {0, 0}, notFeeding, step, unfed));
  EXPECT_EQ(step.kind, GravityStep::Straight);
  EXPECT_EQ(step.path, (std::vector<Cell>{{0, 1}}));
  // A straight fall is settled before the side draw and uses no random number.
  EXPECT_TRUE(notFeeding.asked.empty());
}

}  // namespace
