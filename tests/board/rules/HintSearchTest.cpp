/*
 * Checks which swaps the hint search finds, how it ranks them and which one is shown. Boards are
 * drawn with the inherited draw(), and special kinds are then written onto chosen pieces.
 * searchHints fills one list per rank and chooseHint picks from those lists, while
 * firstPossibleSwap answers separately whether a move exists. The last test builds random boards
 * and compares both searches with a slow reference made from the board's own swap test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "board/rules/HintSearch.h"
#include "board/rules/SwapRules.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::Cell;
using board::tipGrid;

class HintSearchTest : public SpecialBoardTest {
 public:
  // Draws the board, then gives the pieces at the listed cells a special kind.
  void drawWith(const std::vector<std::string>& rows, std::vector<std::pair<Cell, SKILL_TYPE>> specials = {}) {
    draw(rows);
    // Each listed cell must hold a piece after the drawing, because the pointer is used without a
    // check.
    for (auto [cell, kind] : specials) model.getMapGridData(cell, GRID_CENTER)->sKILL = kind;
  }
  void rainbowAt(Cell cell) { put(17, cell)->sKILL = SKILL_RAINBOW; }
  board::HintLists search(bool goalWantsAll = false) {
    // The callback stands for the level's goals and gives the same answer for whatever number it
    // is asked about.
    return board::searchHints(model, [goalWantsAll](int) { return goalWantsAll; });
  }
};

TEST_F(HintSearchTest, BoardsWithoutAMove) {
  const std::vector<std::vector<std::string>> boards = {
      {},
      {"12", "34"},
      {"1212", "3434", "1212", "3434"},
  };
  for (const auto& rows : boards) {
    // The empty board comes first and the loop reuses one model, so pieces of a larger board must
    // not stay for the next one.
    model.reset();
    draw(rows);
    EXPECT_FALSE(board::firstPossibleSwap(model).has_value());
    auto lists = search();
    for (const auto& list : lists) EXPECT_TRUE(list.empty());
    EXPECT_FALSE(board::chooseHint(lists, true).has_value());
  }
}

TEST_F(HintSearchTest, EachKindOfMoveLandsInItsList) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<Cell, SKILL_TYPE>> specials;
    bool goalWantsColour;
    int rank;
    tipGrid move;
  };
  // In "112" over "341" the 1 at (2,1) moves up to (2,0) and completes 111. The same swap seen
  // from the 2 at (2,0) makes no line for the 2, so the move is recorded from (2,1). With "1121"
  // over "3414" the same move completes four and lands in the list for making a special.
  const Case cases[] = {
      {"plain three", {"112", "341"}, {}, false, board::kHintPlainMatch, {{2, 1}, {2, 0}}},
      {"four in a row makes a line", {"1121", "3414"}, {}, false, board::kHintMakesSpecial, {{2, 1}, {2, 0}}},
      {"two specials side by side",
       {"12", "34"},
       {{{0, 1}, SKILL_BOOM}, {{1, 1}, SKILL_VLINE}},
       false,
       board::kHintTwoSpecials,
       {{0, 1}, {1, 1}}},
      {"a match with a line in it",
       {"112", "341"},
       {{{0, 0}, SKILL_HLINE}},
       false,
       board::kHintSetsOffSpecial,
       {{2, 1}, {2, 0}}},
      {"a match with a fire whose colour no goal wants",
       {"112", "341"},
       {{{0, 0}, SKILL_FIRE}},
       false,
       board::kHintIdleFire,
       {{2, 1}, {2, 0}}},
      {"a match with a fire whose colour a goal wants",
       {"112", "341"},
       {{{0, 0}, SKILL_FIRE}},
       true,
       board::kHintSetsOffSpecial,
       {{2, 1}, {2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.reset();
    drawWith(c.rows, c.specials);
    auto lists = search(c.goalWantsColour);
    ASSERT_FALSE(lists[c.rank].empty());
    EXPECT_EQ(lists[c.rank].front(), c.move);
    // Lists of a lower index are preferred, so they must be empty for chooseHint to return this
    // move.
    for (int rank = 0; rank < c.rank; ++rank) EXPECT_TRUE(lists[rank].empty()) << "rank " << rank;
    EXPECT_EQ(board::chooseHint(lists, true), c.move);
    EXPECT_TRUE(board::firstPossibleSwap(model).has_value());
  }
}

TEST_F(HintSearchTest, TwoSpecialsAreHintedOverAPlainMatchElsewhere) {
  // The empty third row separates the two parts of the board. The upper part still offers the
  // plain match from (2,1) to (2,0), which has to lose against the pair of specials.
  drawWith({"112", "341", "....", "5656"}, {{{0, 3}, SKILL_BOOM}, {{1, 3}, SKILL_BOOM}});
  auto hint = board::chooseHint(search(), true);
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(*hint, (tipGrid{{0, 3}, {1, 3}}));
}

TEST_F(HintSearchTest, RainbowBesideAnyClickablePieceIsAMoveAtTheFront) {
  draw({"12", "34"});
  rainbowAt({0, 2});
  auto lists = search();
  // The rainbow's swaps (right would be empty; up onto the 3) each go to the front, so the last one found leads.
  ASSERT_EQ(lists[board::kHintSetsOffSpecial].size(), 1u);
  // The 3 moving down onto the rainbow is not listed as well: a rainbow counts as a partner for a
  // plain piece when the rainbow is the piece that moves.
  EXPECT_EQ(lists[board::kHintSetsOffSpecial].front(), (tipGrid{{0, 2}, {0, 1}}));
  rainbowAt({1, 2});
  lists = search();
  // Two rainbows side by side are two specials; each rainbow's move onto its plain neighbour is inserted first.
  EXPECT_EQ(lists[board::kHintTwoSpecials].size(), 2u);
  EXPECT_EQ(lists[board::kHintSetsOffSpecial].front(), (tipGrid{{1, 2}, {1, 1}}));
}

TEST_F(HintSearchTest, TutorialTakesTheTwelfthOrTheLastEntry) {
  board::HintLists lists;
  // The 20 entries start from 20 different cells, so a wrong index gives a different move. With 20
  // entries the tutorial takes index 11; after the cut to 3 entries it takes index 2.
  for (int i = 0; i < 20; ++i) lists[board::kHintPlainMatch].push_back({{i % 9, i / 9}, {i % 9, i / 9 + 1}});
  EXPECT_EQ(board::chooseHint(lists, false), lists[board::kHintPlainMatch][11]);
  EXPECT_EQ(board::chooseHint(lists, true), lists[board::kHintPlainMatch][0]);
  lists[board::kHintPlainMatch].resize(3);
  EXPECT_EQ(board::chooseHint(lists, false), lists[board::kHintPlainMatch][2]);
}

TEST_F(HintSearchTest, SearchLeavesNoVisitedMarks) {
  draw({"112", "341"});
  // A mark left from earlier must be gone after the search too, not just the marks the search sets
  // itself.
  model.getMapGridData({1, 1}, GRID_CENTER)->isChecked = true;
  search();
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_FALSE(model.getMapGridData({x, y}, GRID_CENTER)->isChecked);
}

// The search decides its candidates from facts it reads once per search; on mixed boards (gaps, busy pieces,
// specials, covers that hold a piece or refuse the click) they must be the moves the board's own swap test
// and the special pairings accept, in scan order.
TEST_F(HintSearchTest, CandidatesAreTheMovesTheSwapTestAccepts) {
  elimateGridInfo holdingCover = boardtest::usableRow(18);
  holdingCover.isCheckCenter = true;
  holdingCover.CanClick = true;
  elimateGridInfo lockingCover = holdingCover;
  lockingCover.CanClick = false;
  const SKILL_TYPE kinds[] = {SKILL_HLINE, SKILL_FIRE, SKILL_BOOM, SKILL_RAINBOW};
  // The fixed seed and the plain remainder give the same boards on each run and with each standard
  // library; the results of the library's distributions are not fixed by the standard.
  std::mt19937 random(5);
  auto chance = [&](unsigned percent) { return random() % 100 < percent; };
  for (int board = 0; board < 300; ++board) {
    SCOPED_TRACE(board);
    model.reset();
    for (int x = 0; x < board::BoardModel::kColumns; ++x)
      for (int y = 0; y < board::BoardModel::kRows; ++y) {
        if (chance(6)) continue;
        OccupantState* piece = put(1 + static_cast<int>(random() % 3), {x, y});
        if (chance(5)) piece->willBeClearn = true;
        if (chance(4)) piece->isMoveing = true;
        if (chance(3)) piece->isChecked = true;
        if (chance(6)) piece->sKILL = kinds[random() % 4];
        if (chance(4)) {
          put(holdingCover, {x, y}, GRID_TOP);
        } else if (chance(4)) {
          put(lockingCover, {x, y}, GRID_TOP);
        }
      }
    std::vector<tipGrid> expected;
    // Stray marks from the drawing are cleared first, since the search is expected to ignore them.
    for (int x = 0; x < board::BoardModel::kColumns; ++x)
      for (int y = 0; y < board::BoardModel::kRows; ++y)
        if (OccupantState* piece = model.getMapGridData({x, y}, GRID_CENTER)) piece->isChecked = false;
    for (int x = 0; x < board::BoardModel::kColumns; ++x)
      for (int y = 0; y < board::BoardModel::kRows; ++y) {
        OccupantState* piece = model.getMapGridData({x, y}, GRID_CENTER);
        if (!piece || !model.CheckCanClick(*piece)) continue;
        // The mark is set while this piece's own swaps are tested and removed before the next
        // piece, so the swap test sees one marked piece at a time.
        piece->isChecked = true;
        for (Cell to : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 1}}) {
          const OccupantState* other = model.getMapGridData(to, GRID_CENTER);
          // The two pairings have different conditions. A rainbow needs a partner that can be
          // clicked, while two specials pair without asking that of the partner.
          const bool pairs = other && ((piece->sKILL == SKILL_RAINBOW && model.CheckCanClick(*other)) ||
                                       (piece->sKILL != SKILL_NORMAL && other->sKILL != SKILL_NORMAL));
          if (pairs || board::getMoveToPointListCol(model, *piece, to)) expected.push_back({{x, y}, to});
        }
        piece->isChecked = false;
      }
    const std::optional<tipGrid> first = board::firstPossibleSwap(model);
    ASSERT_EQ(first.has_value(), !expected.empty());
    if (first) {
      // The reference goes column by column, top to bottom, and tries left, right, up, down, so
      // its first entry is the swap the quick search must return.
      EXPECT_EQ(*first, expected.front());
    }
    std::vector<tipGrid> found;
    for (const auto& list : search()) found.insert(found.end(), list.begin(), list.end());
    auto order = [](const tipGrid& a, const tipGrid& b) {
      return std::tie(a.posFrom.x, a.posFrom.y, a.posTo.x, a.posTo.y) <
             std::tie(b.posFrom.x, b.posFrom.y, b.posTo.x, b.posTo.y);
    };
    // The search spreads its moves over the rank lists and puts some at the front, so scan order
    // is lost. Sorting both sides still shows a missing, extra or repeated move.
    std::sort(found.begin(), found.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    EXPECT_EQ(found, expected);
  }
}

}  // namespace
