/*
 * Covers how the flights of a fire piece find their cells. getTianXiaoTarget files candidate cells
 * in a map by priority, and getTianxiaoTargetPosByDic then draws cells from that map one by one,
 * removing each cell it returns. Flights that share one map therefore cannot draw the same entry
 * twice. The walk below a collectible and the fallback to a tiled cell are tested on their own,
 * and in all these searches (-1, -1) stands for no cell.
 */
#include <gtest/gtest.h>

#include "board/rules/FireTargets.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::Cell;
using board::GoalItem;
using board::TargetMap;

// The members have to stay public: the set-up lambdas in WalkBelowACollectible reach them through
// a FireTargetsTest reference, which protected access would not allow from the derived test class.
class FireTargetsTest : public SpecialBoardTest {
 public:
  // setUp runs last, so it can override the defaults, as passThrough does when it turns isCanUse
  // off.
  static elimateGridInfo makeRow(int id, auto&& setUp) {
    elimateGridInfo row;
    row.m_Id = id;
    row.isCanUse = true;
    setUp(row);
    return row;
  }
  // A collectible that is gathered when it falls out at the bottom.
  elimateGridInfo collectible = makeRow(65, [](elimateGridInfo& r) { r.isAutoElimate = 1; });
  elimateGridInfo clearableCover = makeRow(18, [](elimateGridInfo& r) {
    r.skillElimate = true;
    r.TianxiaoCore = 2;
  });
  elimateGridInfo meadow = makeRow(ID_MEADOW, [](elimateGridInfo& r) { r.TianxiaoCore = 3; });
  elimateGridInfo passThrough = makeRow(-3, [](elimateGridInfo& r) {
    r.isCanUse = false;
    r.isCanPass = true;
  });

  // The occupant keeps a pointer to the row, so the row must outlive its use on the board. Pass a
  // fixture member, not a temporary.
  OccupantState* putRow(const elimateGridInfo& row, Cell cell, int layer) {
    OccupantState* o = put(row.m_Id, cell, layer);
    o->row = &row;
    return o;
  }
  void tile(Cell cell) { model.setTile(cell, board::FloorTile{}); }
};

TEST_F(FireTargetsTest, PlainPiecesWithoutGoalsAreLowestPriority) {
  draw({"12", "3"});
  auto map = board::getTianXiaoTarget(model, {{7, false}});
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map.begin()->first, board::kPlainPriority);
  // No drawn piece matches goal 7, so all three share one entry, listed column by column.
  EXPECT_EQ(map.begin()->second, (std::vector<Cell>{{0, 0}, {0, 1}, {1, 0}}));
}

TEST_F(FireTargetsTest, PriorityByGoal) {
  struct Case {
    const char* name;
    std::vector<GoalItem> goals;
    int priorityOfColour2;
  };
  const Case cases[] = {
      {"a colour goal", {{2, false}}, board::kGoalPriority},
      {"the same goal already complete", {{2, true}}, board::kPlainPriority},
      {"another colour", {{4, false}}, board::kPlainPriority},
      // Meadow as a goal: a cell with nothing on its bottom layer is worth laying meadow on.
      {"meadow goal, bare cell", {{ID_MEADOW, false}}, board::kGoalPriority},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run in one fixture, so the board has to be emptied or pieces of the previous case
    // would be filed too.
    model.reset();
    draw({"2"});
    auto map = board::getTianXiaoTarget(model, c.goals);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->first, c.priorityOfColour2);
  }
}

TEST_F(FireTargetsTest, CellOnMeadowGetsThePlainPriorityPlusTheMeadowBonus) {
  draw({"12"});
  putRow(meadow, {0, 0}, GRID_BUTTOM);
  auto map = board::getTianXiaoTarget(model, {{ID_MEADOW, false}});
  // The 3 is the TianxiaoCore of the meadow row. Cell (1, 0) has a bare bottom layer and gets the
  // goal priority instead. Looking up a missing priority adds an empty list, so a wrong priority
  // fails the comparison.
  EXPECT_EQ(map[board::kPlainPriority + 3], (std::vector<Cell>{{0, 0}}));
  EXPECT_EQ(map[board::kGoalPriority], (std::vector<Cell>{{1, 0}}));
}

TEST_F(FireTargetsTest, CoveredCollectibleGoalIsHitFirst) {
  draw({"11"});
  putRow(collectible, {0, 1}, GRID_CENTER);
  putRow(clearableCover, {0, 1}, GRID_TOP);
  auto map = board::getTianXiaoTarget(model, {{collectible.m_Id, false}});
  ASSERT_FALSE(map.empty());
  EXPECT_EQ(map.begin()->first, board::kCoveredCollectiblePriority);
  EXPECT_EQ(map.begin()->second, (std::vector<Cell>{{0, 1}}));
}

TEST_F(FireTargetsTest, UncoveredCollectibleGoalFilesThePieceBelowIt) {
  putRow(collectible, {2, 3}, GRID_CENTER);
  tile({2, 4});  // an empty tiled cell between
  put(5, {2, 5});
  auto map = board::getTianXiaoTarget(model, {{collectible.m_Id, false}});
  EXPECT_EQ(map[board::kBelowCollectiblePriority], (std::vector<Cell>{{2, 5}}));
  // The plain piece is still filed as itself too.
  EXPECT_EQ(map[board::kPlainPriority], (std::vector<Cell>{{2, 5}}));
}

TEST_F(FireTargetsTest, CollectibleWithNothingBelowCountsAsAGoalPiece) {
  // Row 8 is the bottom row, so there is no piece below to file and the collectible's own cell is
  // used.
  putRow(collectible, {2, 8}, GRID_CENTER);
  auto map = board::getTianXiaoTarget(model, {{collectible.m_Id, false}});
  EXPECT_EQ(map[board::kGoalPriority], (std::vector<Cell>{{2, 8}}));
}

TEST_F(FireTargetsTest, WalkBelowACollectible) {
  struct Case {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so the fixture is handed in
    // as a parameter.
    void (*setUp)(FireTargetsTest&);
    Cell found;
  };
  const Case cases[] = {
      {"piece right below",
       [](FireTargetsTest& t) {
         t.put(1, {0, 1});
       },
       {0, 1}},
      {"past an empty tiled cell",
       [](FireTargetsTest& t) {
         t.tile({0, 1});
         t.put(1, {0, 2});
       },
       {0, 2}},
      {"past a pass-through cell",
       [](FireTargetsTest& t) {
         t.putRow(t.passThrough, {0, 1}, GRID_CENTER);
         t.put(1, {0, 2});
       },
       {0, 2}},
      {"stopped by an empty untiled cell",
       [](FireTargetsTest& t) {
         t.put(1, {0, 2});
       },
       {-1, -1}},
      {"stopped by a reserved piece",
       [](FireTargetsTest& t) {
         // A reserved piece ends the walk; it is not skipped, so the free piece at (0, 2) is not
         // found.
         t.put(1, {0, 1})->willBeClearn = true;
         t.put(1, {0, 2});
       },
       {-1, -1}},
      {"nothing to the bottom",
       [](FireTargetsTest& t) {
         for (int y = 1; y < 9; ++y) t.tile({0, y});
       },
       {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.reset();
    c.setUp(*this);
    EXPECT_EQ(board::getCollectDownPos(model, {0, 0}), c.found);
  }
}

TEST_F(FireTargetsTest, PickTakesTheHighestPriorityAndRemovesIt) {
  TargetMap map{{1, {{0, 0}}}, {6, {{1, 1}, {2, 2}, {3, 3}}}};
  // Each number is an index into what is left of the current list. Draw 1 takes (2, 2) from three
  // cells, then 0 takes (1, 1) and 0 takes (3, 3), which empties priority 6 and removes its entry.
  // The last 0 takes (0, 0) from priority 1. The fifth call meets an empty map and has no number
  // scripted for it.
  boardtest::ScriptedRandom random({1, 0, 0, 0});
  EXPECT_EQ(board::getTianxiaoTargetPosByDic(map, random), (Cell{2, 2}));
  EXPECT_EQ(random.asked.back(), (std::pair<int, int>{0, 3}));
  EXPECT_EQ(board::getTianxiaoTargetPosByDic(map, random), (Cell{1, 1}));
  EXPECT_EQ(board::getTianxiaoTargetPosByDic(map, random), (Cell{3, 3}));
  EXPECT_EQ(map.count(6), 0u);
  EXPECT_EQ(board::getTianxiaoTargetPosByDic(map, random), (Cell{0, 0}));
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(board::getTianxiaoTargetPosByDic(map, random), (Cell{-1, -1}));
}

TEST_F(FireTargetsTest, TwoFiresWithTwoCandidatesLeaveTheThirdFlightWithoutTarget) {
  draw({"12"});
  auto map = board::getTianXiaoTarget(model, {});
  // The checks hold whichever cell is drawn first, so they do not depend on the seed.
  board::SeededRandom random(7);
  ASSERT_EQ(board::fireFlightCount(SKILL_FIRE), 3);
  std::vector<Cell> picked;
  for (int i = 0; i < board::fireFlightCount(SKILL_FIRE); ++i)
    picked.push_back(board::getTianxiaoTargetPosByDic(map, random));
  EXPECT_NE(picked[0], picked[1]);
  EXPECT_EQ(picked[2], (Cell{-1, -1}));
  EXPECT_EQ(board::fireFlightCount(SKILL_BOOM), 1);
}

TEST_F(FireTargetsTest, FallbackCellIsATiledOne) {
  // The single number is meant for the second call, where it picks index 1, (4, 5). The first call
  // meets an empty list.
  boardtest::ScriptedRandom random({1});
  EXPECT_EQ(board::getNotNullGridPos(model, random), (Cell{-1, -1}));
  model.gridDiIsNotNullList = {{0, 0}, {4, 5}, {8, 8}};
  EXPECT_EQ(board::getNotNullGridPos(model, random), (Cell{4, 5}));
}

}  // namespace
