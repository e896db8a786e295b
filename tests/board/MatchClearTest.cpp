#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/board/support/SwapBoardFixture.h"

namespace {

using board::Cell;
using CellSet = std::set<std::pair<int, int>>;

class MatchClearTest : public SwapBoardTest {
 protected:
  CellSet occupiedCentres() const {
    CellSet cells;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (centre({x, y})) cells.insert({x, y});
    return cells;
  }
};

// Each shape of the creation table, made by a swap that brings the last piece in: the special appears on
// the cell the piece moved into, the rest of the group is gone, and the counters are back at 0.
TEST_F(MatchClearTest, EachShapeMakesItsSpecialOnTheSwappedCell) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell from, to;  // the swap; the matching piece moves from `from` into `to`
    SKILL_TYPE special;
    int id;           // element of the new special
    CellSet cleared;  // cells left empty
    const char* sound;
  };
  const Case cases[] = {
      {"four in a row", {"1121", "..1."}, {2, 1}, {2, 0}, SKILL_VLINE, 1, {{0, 0}, {1, 0}, {3, 0}}, "合成炸弹音效"},
      {"four in a column",
       {"1.", "1.", "21", "1."},
       {1, 2},
       {0, 2},
       SKILL_HLINE,
       1,
       {{0, 0}, {0, 1}, {0, 3}},
       "合成炸弹音效"},
      {"L",
       {"1..", "1..", "211", "1.."},
       {0, 3},
       {0, 2},
       SKILL_BOOM,
       1,
       {{0, 0}, {0, 1}, {1, 2}, {2, 2}},
       "合成炸弹音效"},
      {"T",
       {".1.", ".1.", "121", ".1."},
       {1, 3},
       {1, 2},
       SKILL_BOOM,
       1,
       {{1, 0}, {1, 1}, {0, 2}, {2, 2}},
       "合成炸弹音效"},
      {"2 by 2 square", {"11", "21", "1."}, {0, 2}, {0, 1}, SKILL_FIRE, 1, {{0, 0}, {1, 0}, {1, 1}}, "合成炸弹音效"},
      {"square with a fifth in line",
       {"11", "211", "1.."},
       {0, 2},
       {0, 1},
       SKILL_FIRE,
       1,
       {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
       "合成炸弹音效"},
      {"five in a row",
       {"11211", "..1.."},
       {2, 1},
       {2, 0},
       SKILL_RAINBOW,
       ID_RAINBOOM,
       {{0, 0}, {1, 0}, {3, 0}, {4, 0}},
       "合成彩球音效"},
      {"three in a row", {"121", ".1."}, {1, 1}, {1, 0}, SKILL_NORMAL, 0, {{0, 0}, {1, 0}, {2, 0}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearBoard();
    sounds.played.clear();
    draw(c.rows);
    swap(c.from, c.to);
    if (c.sound) {
      EXPECT_TRUE(played(c.sound));
    }
    EXPECT_FALSE(played("SoundError"));
    settle();
    for (const auto& [x, y] : c.cleared) EXPECT_EQ(centre({x, y}), nullptr) << x << "," << y;
    gridControll* made = centre(c.to);
    if (c.special == SKILL_NORMAL) {
      EXPECT_EQ(made, nullptr);
    } else {
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->info().m_Id, c.id);
      EXPECT_EQ(made->info().sKILL, c.special);
      EXPECT_FALSE(made->info().isCreateSkill);
      EXPECT_TRUE(made->isNormal()) << "the new special can be swapped";
    }
    EXPECT_EQ(centreId(c.from), 2) << "the piece swapped out stays";
    expectQuiet();
  }
}

// A group found from one piece (a landed piece, or the per-frame check): the centre of the group decides.
TEST_F(MatchClearTest, AGroupFoundFromOnePieceClearsTheLinesOfItsCentre) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell from;
    bool clears;
    Cell specialAt;
    SKILL_TYPE special;
    CellSet left;  // centre cells still occupied afterwards
  };
  const Case cases[] = {
      {"five from its end", {"11111"}, {0, 0}, true, {0, 0}, SKILL_RAINBOW, {{0, 0}}},
      {"six in a row", {"111111"}, {0, 0}, true, {0, 0}, SKILL_RAINBOW, {{0, 0}}},
      {"three in an L clears nothing", {"11", "1."}, {0, 0}, false, {0, 0}, SKILL_NORMAL, {{0, 0}, {1, 0}, {0, 1}}},
      {"L found from its end", {"1..", "1..", "111"}, {0, 0}, true, {0, 2}, SKILL_BOOM, {{0, 2}}},
      {"two lines of four meeting in a corner",
       {"1111", "1...", "1...", "1..."},
       {0, 0},
       true,
       {0, 0},
       SKILL_BOOM,
       {{0, 0}}},
      {"a line of three only", {"2111"}, {1, 0}, true, {1, 0}, SKILL_NORMAL, {{0, 0}}},
      {"a line of three from its middle", {"111"}, {1, 0}, true, {1, 0}, SKILL_NORMAL, {}},
      {"a piece alone", {"121"}, {0, 0}, false, {0, 0}, SKILL_NORMAL, {{0, 0}, {1, 0}, {2, 0}}},
      {"a pair", {"112"}, {0, 0}, false, {0, 0}, SKILL_NORMAL, {{0, 0}, {1, 0}, {2, 0}}},
      {"a pair beside another id",
       {"2", "1", "1", "2"},
       {0, 2},
       false,
       {0, 0},
       SKILL_NORMAL,
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {"three in an L from its end clears nothing",
       {"11", ".1"},
       {0, 0},
       false,
       {0, 0},
       SKILL_NORMAL,
       {{0, 0}, {1, 0}, {1, 1}}},
      {"a line of three reached through its end clears the line only",
       {"1.", "111"},
       {0, 0},
       true,
       {0, 1},
       SKILL_NORMAL,
       {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearBoard();
    board->comboNum = 0;
    draw(c.rows);
    EXPECT_EQ(board->checkElimateByOne(centre(c.from), true), c.clears);
    settle();
    CellSet expected = c.left;
    EXPECT_EQ(occupiedCentres(), expected);
    if (c.special != SKILL_NORMAL) {
      ASSERT_NE(centre(c.specialAt), nullptr);
      EXPECT_EQ(centre(c.specialAt)->info().sKILL, c.special);
    }
    EXPECT_EQ(board->comboNum, c.clears ? 1 : 0);
    expectQuiet();
  }
}

// The centre under a cover that cannot be clicked: the special moves to a clickable member drawn at random,
// or is not made when no member can be clicked; the group clears either way.
TEST_F(MatchClearTest, ACoveredCentreMakesItsSpecialOnAClickableMember) {
  // (0,2) is the centre of the L: chained, so it cannot be clicked (the chain does not stop matching).
  draw({"1..", "1..", "k11"});
  ASSERT_FALSE(centre({0, 2})->CheckCanClick());
  EXPECT_TRUE(board->checkElimateByOne(centre({0, 0}), true));
  settle();
  int specials = 0;
  for (Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{1, 2}, Cell{2, 2}})
    if (gridControll* piece = centre(cell)) {
      EXPECT_EQ(piece->info().sKILL, SKILL_BOOM);
      ++specials;
    }
  EXPECT_EQ(specials, 1) << "exactly one member became the bomb";
  ASSERT_NE(centre({0, 2}), nullptr) << "the chained piece is spared: the chain took the hit";
  EXPECT_EQ(centre({0, 2})->info().sKILL, SKILL_NORMAL);
  EXPECT_EQ(board->getMapGridData({0, 2}, GRID_TOP), nullptr) << "the one-hit chain is gone";
  expectQuiet();
}

TEST_F(MatchClearTest, AGroupUnderChainsOnlyBreaksTheChainsAndMakesNoSpecial) {
  draw({"k..", "k..", "kkk"});
  EXPECT_TRUE(board->checkElimateByOne(centre({0, 0}), true));
  settle();
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      if (gridControll* piece = centre({x, y})) {
        EXPECT_EQ(piece->info().sKILL, SKILL_NORMAL) << x << "," << y;
      }
  for (Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{0, 2}, Cell{1, 2}, Cell{2, 2}})
    EXPECT_EQ(board->getMapGridData(cell, GRID_TOP), nullptr) << "every chain took its hit";
  expectQuiet();
}

TEST_F(MatchClearTest, AMatchOnMeadowSpreadsItUnderEveryClearedCell) {
  draw({"w121", "3456"});
  swap({2, 0}, {3, 0});
  settle();
  for (int x = 0; x < 3; ++x) {
    gridControll* floor = board->getMapGridData({x, 0}, GRID_BUTTOM);
    ASSERT_NE(floor, nullptr) << x;
    EXPECT_EQ(floor->info().m_Id, ID_MEADOW);
  }
  EXPECT_EQ(board->getMapGridData({3, 0}, GRID_BUTTOM), nullptr) << "the swapped-away piece did not match";
  expectQuiet();
}

}  // namespace
