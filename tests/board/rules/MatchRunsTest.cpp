/*
 * Checks how connected pieces of one kind become a group to clear and which special piece they
 * leave. group() runs the flood fill getArrountSameGrid from a start cell and clears its marks,
 * and pickGroupCentre turns the cells into a centre, a special kind and a run of other members.
 * Further tests take the steps alone: the line walks, the search for a square, the merging of two
 * lines and the choice of the cell for the special. The last test compares the line walks and the
 * fill with simple reference versions on random boards.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/rules/MatchRuns.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::Cell;

// Boards drawn as rows of colour digits from the top; '.' is an empty cell,
// 'u' a colour-1 piece under a cover that cannot be clicked (legend of BoardDrawing.h).
class MatchRunsTest : public DrawnBoardTest {
 protected:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};

  // The model is not reset here, so a test that draws a second board must call model.reset()
  // first.
  void draw(const std::vector<std::string>& rows) {
    forEachDrawn(rows, [this](char ch, Cell cell) {
      if (ch >= '1' && ch <= '6') put(ch - '0', cell);
      if (ch == 'u') {
        put(1, cell);
        // The catalogue row of the placed cover is replaced by the fixture's own row, which
        // refuses clicks.
        put(43, cell, GRID_ALTOP)->row = &blockingCover;
      }
    });
  }

  std::vector<Cell> group(Cell from) {
    std::vector<Cell> found;
    board::getArrountSameGrid(model, *model.getMapGridData(from, GRID_CENTER), found);
    // The fill leaves its cells marked as visited. The marks are removed here so that the next
    // step starts from an unmarked board.
    board::resetGridCheck(model, found, false);
    return found;
  }

  // Covers on the board point at this row, so it is a fixture member that lasts through the whole
  // test body.
  elimateGridInfo stoppingCover = [] {
    elimateGridInfo row = boardtest::usableRow(18);
    row.isCheckCenter = true;
    return row;
  }();

  // A usable cover that does not stop matching but makes the piece below it unclickable.
  elimateGridInfo blockingCover = [] {
    elimateGridInfo row = boardtest::usableRow(43);
    row.CanClick = false;
    return row;
  }();
};

TEST_F(MatchRunsTest, SpecialAndCentreOfEachShape) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell from;  // where the flood fill starts: the landed or swapped piece
    SKILL_TYPE special;
    Cell centre;
    std::size_t members;
  };
  // The member count leaves out the centre, so three in a row gives 2. In the case with the longer
  // L the fill starts at (3,0), which lies on the row alone, but the corner (0,0) joins a row of
  // four and a column of four and becomes the centre: 7 cells less the centre give 6 members. In
  // "square with a fifth in line" the group has five cells, but the run holds just three besides
  // the centre, so one cell is left out.
  const Case cases[] = {
      {"three in a row", {"111"}, {0, 0}, SKILL_NORMAL, {0, 0}, 2},
      {"four in a row", {"1111"}, {0, 0}, SKILL_VLINE, {0, 0}, 3},
      {"four in a row from its other end", {"1111"}, {3, 0}, SKILL_VLINE, {3, 0}, 3},
      {"four in a column", {"1", "1", "1", "1"}, {0, 3}, SKILL_HLINE, {0, 3}, 3},
      {"four in a column and a longer L beside it", {"1111", "1...", "1...", "1..."}, {3, 0}, SKILL_BOOM, {0, 0}, 6},
      {"five in a row from its end", {"11111"}, {0, 0}, SKILL_RAINBOW, {0, 0}, 4},
      {"six in a row", {"111111"}, {2, 0}, SKILL_RAINBOW, {2, 0}, 5},
      {"five in a column", {"1", "1", "1", "1", "1"}, {0, 4}, SKILL_RAINBOW, {0, 4}, 4},
      {"L with a shared corner", {"1..", "1..", "111"}, {2, 2}, SKILL_BOOM, {0, 2}, 4},
      {"T at the junction", {"111", ".1.", ".1."}, {1, 2}, SKILL_BOOM, {1, 0}, 4},
      {"cross", {".1.", "111", ".1."}, {1, 0}, SKILL_BOOM, {1, 1}, 4},
      {"2 by 2 square", {"11", "11"}, {1, 1}, SKILL_FIRE, {1, 1}, 3},
      {"square with a fifth in line", {"111", "11."}, {0, 1}, SKILL_FIRE, {0, 1}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.reset();
    draw(c.rows);
    std::optional<board::GroupCentre> picked = board::pickGroupCentre(model, group(c.from));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->special, c.special);
    EXPECT_EQ(picked->centre, c.centre);
    EXPECT_EQ(picked->run.size(), c.members);
    for (const OccupantState* o : picked->run) EXPECT_NE(o->m_pos, c.centre) << "the centre is never a member";
  }
}

TEST_F(MatchRunsTest, NoLineAndNoSquareClearsNothing) {
  // Three pieces around a corner are connected but form neither a line of three nor a square.
  for (const std::vector<std::string>& rows : {std::vector<std::string>{"11", "1."}, {"11"}, {"1", "1"}}) {
    model.reset();
    draw(rows);
    EXPECT_FALSE(board::pickGroupCentre(model, group({0, 0})));
  }
}

TEST_F(MatchRunsTest, FloodFillOrderAndMarks) {
  draw({"11", "12", "1."});
  std::vector<Cell> found;
  board::getArrountSameGrid(model, *model.getMapGridData({0, 1}, GRID_CENTER), found);
  // The fill goes deep before it goes on: from (0,1) it moves up to (0,0), then right to (1,0),
  // and only after that returns to take (0,2) below the start.
  EXPECT_EQ(found, (std::vector<Cell>{{0, 1}, {0, 0}, {1, 0}, {0, 2}})) << "up, down, left, then right";
  EXPECT_TRUE(model.getMapGridData({1, 0}, GRID_CENTER)->isChecked);
  EXPECT_FALSE(model.getMapGridData({1, 1}, GRID_CENTER)->isChecked);
  board::reSetGridCheckState(model);
  EXPECT_FALSE(model.getMapGridData({1, 0}, GRID_CENTER)->isChecked);
}

TEST_F(MatchRunsTest, BusyOrCoveredPiecesBreakALine) {
  draw({"11111"});
  model.getMapGridData({2, 0}, GRID_CENTER)->isMoveing = true;
  board::RunList row;
  board::getRowSameList(model, *model.getMapGridData({0, 0}, GRID_CENTER), row);
  // The walk leaves out its own start and stops before the moving piece at (2,0), so (1,0) is the
  // one entry. The two pieces beyond the gap are not reached.
  EXPECT_EQ(row.size(), 1u);

  model.getMapGridData({2, 0}, GRID_CENTER)->isMoveing = false;
  put(18, {1, 0}, GRID_TOP)->row = &stoppingCover;
  // Without this the entry of the first walk would still be in the list and the check for an empty
  // result would fail.
  row.clear();
  board::getRowSameList(model, *model.getMapGridData({0, 0}, GRID_CENTER), row);
  EXPECT_TRUE(row.empty()) << "a chain over the neighbour stops the line";
}

TEST_F(MatchRunsTest, SquareDiagonalsAreTriedInOrder) {
  // Centre (1,1) with all four neighbours and all four diagonals: left-up comes first.
  draw({"111", "111", "111"});
  OccupantState& centre = *model.getMapGridData({1, 1}, GRID_CENTER);
  board::RunList column{model.getMapGridData({1, 0}, GRID_CENTER), model.getMapGridData({1, 2}, GRID_CENTER)};
  board::RunList row{model.getMapGridData({0, 1}, GRID_CENTER), model.getMapGridData({2, 1}, GRID_CENTER)};
  // The first three answers are a diagonal cell that completes a square with the centre, one piece
  // of the column and one of the row.
  EXPECT_EQ(board::canCreateAircraft(model, column, row, {1, 1}, 1), (Cell{0, 0}));
  model.getMapGridData({0, 0}, GRID_CENTER)->willBeClearn = true;
  EXPECT_EQ(board::canCreateAircraft(model, column, row, {1, 1}, 1), (Cell{2, 0}));
  // With just the lower and the right neighbour given, (2,2) is the one diagonal that touches
  // both.
  EXPECT_EQ(board::canCreateAircraft(model, {column[1]}, {row[1]}, {1, 1}, 1), (Cell{2, 2}));
  // The board holds pieces of kind 1, so asking for kind 2 finds no square; (-1,-1) stands for no
  // result.
  EXPECT_EQ(board::canCreateAircraft(model, column, row, {1, 1}, 2), (Cell{-1, -1}));
  EXPECT_EQ(board::canCreateAircraft(model, column, row, {5, 5}, 1), (Cell{-1, -1})) << "no centre piece";
  (void)centre;
}

TEST_F(MatchRunsTest, ArrangementPrefersBothLinesThenTheLongerOne) {
  draw({".1.", "111", ".1."});
  const OccupantState& centre = *model.getMapGridData({1, 1}, GRID_CENTER);
  auto at = [&](int x, int y) { return model.getMapGridData({x, y}, GRID_CENTER); };
  board::RunList column{at(1, 0), at(1, 2)}, row{at(0, 1), at(2, 1)};
  // Two column pieces plus the centre make a line of three, and so do the two row pieces, so both
  // lists are joined.
  EXPECT_EQ(board::arrangementList(model, column, row, centre).size(), 4u);
  board::RunList one{at(1, 0)};
  // One piece and the centre are too short for a line, so the column is dropped and the row is
  // returned alone.
  EXPECT_EQ(board::arrangementList(model, one, row, centre), row);
  EXPECT_EQ(
      board::arrangementList(model, board::RunList{at(1, 0), at(1, 2)}, board::RunList{at(0, 1), at(2, 1)}, centre)
          .front(),
      at(1, 0))
      << "the first list leads";
  board::RunList tieFirst{at(1, 0)}, tieSecond{at(0, 1)};
  EXPECT_EQ(board::arrangementList(model, tieFirst, tieSecond, centre), tieSecond) << "a tie gives the second";
}

TEST_F(MatchRunsTest, SpecialGoesToAClickableCell) {
  // Four in a row whose centre (0,0) lies under a cover that cannot be clicked.
  draw({"u111"});
  std::optional<board::GroupCentre> picked = board::pickGroupCentre(model, group({0, 0}));
  ASSERT_TRUE(picked);
  ASSERT_EQ(picked->centre, (Cell{0, 0}));
  boardtest::ScriptedRandom random({2});
  // The clickable members are (1,0), (2,0) and (3,0), and the scripted draw of 2 picks the last of
  // them.
  EXPECT_EQ(board::chooseSpecialCell(model, picked->run, picked->centre, random), (Cell{3, 0}));
  EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 3}})) << "uniform over the clickable members";

  model.reset();
  draw({"1111"});
  picked = board::pickGroupCentre(model, group({0, 0}));
  ASSERT_TRUE(picked);
  // A centre that can be clicked keeps the special.
  EXPECT_EQ(board::chooseSpecialCell(model, picked->run, picked->centre, random), picked->centre);

  model.reset();
  draw({"uuu"});
  picked = board::pickGroupCentre(model, group({0, 0}));
  ASSERT_TRUE(picked) << "the group still clears";
  EXPECT_FALSE(board::chooseSpecialCell(model, picked->run, picked->centre, random)) << "no clickable member";
}

// The line walks and the flood fill read the board by cell index; on mixed boards (gaps, busy and visited
// pieces, pieces of other kinds, covers that stop matching) they must give what plain walks with bounds tests
// give: the runs up then down and left then right, and the fill's cells depth first up, down, left, right,
// with exactly those marked.
TEST_F(MatchRunsTest, LinesAndFloodFillAsPlainWalks) {
  using board::BoardModel;
  std::mt19937 random(7);
  auto chance = [&](unsigned percent) { return random() % 100 < percent; };
  auto at = [&](Cell cell) { return model.getMapGridData(cell, GRID_CENTER); };
  auto line = [&](const OccupantState& centre, int dx, int dy) {
    board::RunList list;
    // The near side comes first: up before down, or left before right. For a start at x = 2 in a
    // full row of five the list holds x = 1, 0, 3, 4. The start itself is not tested and not
    // added.
    for (int sign : {-1, 1})
      for (Cell c{centre.m_pos.x + sign * dx, centre.m_pos.y + sign * dy};; c = {c.x + sign * dx, c.y + sign * dy}) {
        OccupantState* o = at(c);
        if (!o || o->m_Id != centre.m_Id || !board::isCanGetToElimate(model, *o)) break;
        list.push_back(o);
      }
    return list;
  };
  std::vector<Cell> expected;
  // The lambda takes itself as a parameter because a lambda cannot name itself. Marking the piece
  // before looking at its neighbours keeps the recursion from coming back to it.
  auto fill = [&](auto& self, OccupantState& piece) -> void {
    expected.push_back(piece.m_pos);
    piece.isChecked = true;
    for (Cell c : {Cell{piece.m_pos.x, piece.m_pos.y - 1}, Cell{piece.m_pos.x, piece.m_pos.y + 1},
                   Cell{piece.m_pos.x - 1, piece.m_pos.y}, Cell{piece.m_pos.x + 1, piece.m_pos.y}}) {
      OccupantState* o = at(c);
      if (o && o->m_Id == piece.m_Id && model.isCanCheckElimate(*o)) self(self, *o);
    }
  };
  for (int board = 0; board < 200; ++board) {
    SCOPED_TRACE(board);
    model.reset();
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y) {
        if (chance(8)) continue;
        // Ordinary pieces come in just two kinds, which makes long runs and large groups likely.
        OccupantState* o = put(chance(4) ? 14 : 1 + static_cast<int>(random() % 2), {x, y});
        if (chance(4)) o->isMoveing = true;
        if (chance(4)) o->isChecked = true;
        if (chance(4)) put(18, {x, y}, GRID_TOP)->row = &stoppingCover;
      }
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y) {
        OccupantState* o = at({x, y});
        if (!o) continue;
        board::RunList column, row;
        board::getColSameList(model, *o, column);
        board::getRowSameList(model, *o, row);
        ASSERT_EQ(column, line(*o, 0, 1)) << x << "," << y;
        ASSERT_EQ(row, line(*o, 1, 0)) << x << "," << y;
      }
    // The fill from each piece in turn, on the marks the board was drawn with: the plain fill runs first.
    std::vector<std::pair<OccupantState*, bool>> drawn;
    // The pieces are kept with the marks they were drawn with, so both fills can start from the
    // same state, including pieces already marked as visited.
    for (int x = 0; x < BoardModel::kColumns; ++x)
      for (int y = 0; y < BoardModel::kRows; ++y)
        if (OccupantState* o = at({x, y})) drawn.push_back({o, o->isChecked});
    auto marks = [&] {
      std::vector<bool> now;
      for (auto [o, mark] : drawn) now.push_back(o->isChecked);
      return now;
    };
    auto restore = [&] {
      for (auto [o, mark] : drawn) o->isChecked = mark;
    };
    for (auto [start, mark] : drawn) {
      expected.clear();
      // The reference tests neighbours before it enters them but not its start, so the start is
      // tested here. A start that cannot be matched must give an empty fill.
      if (model.isCanCheckElimate(*start)) fill(fill, *start);
      const std::vector<bool> expectedMarks = marks();
      // Without restoring the marks, the second fill would meet the pieces the reference has just
      // visited and stop early.
      restore();
      std::vector<Cell> found;
      board::getArrountSameGrid(model, *start, found);
      ASSERT_EQ(found, expected) << start->m_pos.x << "," << start->m_pos.y;
      ASSERT_EQ(marks(), expectedMarks) << start->m_pos.x << "," << start->m_pos.y;
      // The next start piece needs the drawn marks again.
      restore();
    }
  }
}

}  // namespace
