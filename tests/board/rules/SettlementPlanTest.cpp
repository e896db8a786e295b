/*
 * Checks the plan that spends leftover moves on distinct pieces and times their launches.
 * planSettlement draws from the engine's global random, so the tests that expect launches seed it
 * first. The number of launches is the smaller of moves and pieces, and the plan also says how
 * long to hold afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/rules/SettlementPlan.h"
#include "platform/engine/Random.h"

namespace {

using board::Cell;
using board::planSettlement;
using board::SettlementTiming;

// The cells differ only in x, so the column alone identifies a piece.
std::vector<Cell> rowOfCells(int count) {
  std::vector<Cell> cells;
  for (int x = 0; x < count; ++x) cells.push_back({x, 4});
  return cells;
}

TEST(SettlementPlan, MoreMovesThanPiecesConvertsEachPieceOnce) {
  engine::random::seed(7);
  const board::SettlementPlan plan = planSettlement(rowOfCells(3), 5, SettlementTiming{});
  ASSERT_EQ(plan.launches.size(), 3u);
  std::vector<int> columns;
  for (const auto& launch : plan.launches) columns.push_back(launch.cell.x);
  // The launch order depends on the draws, so the columns are sorted before they are compared.
  std::sort(columns.begin(), columns.end());
  EXPECT_EQ(columns, (std::vector<int>{0, 1, 2}));
}

TEST(SettlementPlan, FewerMovesThanPiecesPicksDistinctPieces) {
  engine::random::seed(11);
  const board::SettlementPlan plan = planSettlement(rowOfCells(9), 4, SettlementTiming{});
  ASSERT_EQ(plan.launches.size(), 4u);
  for (std::size_t i = 0; i < plan.launches.size(); ++i)
    for (std::size_t j = i + 1; j < plan.launches.size(); ++j)
      EXPECT_FALSE(plan.launches[i].cell == plan.launches[j].cell);
}

TEST(SettlementPlan, TheSameSeedGivesTheSamePlan) {
  engine::random::seed(3);
  const auto first = planSettlement(rowOfCells(9), 6, SettlementTiming{});
  // The first plan has advanced the generator, so it needs the same seed again.
  engine::random::seed(3);
  const auto second = planSettlement(rowOfCells(9), 6, SettlementTiming{});
  ASSERT_EQ(first.launches.size(), second.launches.size());
  for (std::size_t i = 0; i < first.launches.size(); ++i) EXPECT_EQ(first.launches[i].cell, second.launches[i].cell);
}

TEST(SettlementPlan, TimesOfTheLaunchesAndTheHold) {
  engine::random::seed(1);
  const SettlementTiming timing{0.2f, 0.5f, true};
  const board::SettlementPlan plan = planSettlement(rowOfCells(4), 4, timing);
  ASSERT_EQ(plan.launches.size(), 4u);
  // Waits fall by the 0.2 step while delays rise by it. Launch 2 waits 2 * 0.2 = 0.4 and has a
  // delay of 1.0 + 0.5 + 2 * 0.2 = 1.9. The two add up to 2.3 for all four launches.
  const float waits[] = {0.8f, 0.6f, 0.4f, 0.2f};
  const float delays[] = {1.5f, 1.7f, 1.9f, 2.1f};
  const bool sounds[] = {true, false, false, true};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(plan.launches[i].waitTime, waits[i]) << i;
    EXPECT_FLOAT_EQ(plan.launches[i].launchDelay, delays[i]) << i;
    EXPECT_EQ(plan.launches[i].playSound, sounds[i]) << i;
  }
  EXPECT_FLOAT_EQ(plan.holdTime, 1.0f + 0.8f + 1.0f);
}

TEST(SettlementPlan, NoMovesOrNoPieces) {
  struct Case {
    const char* name;
    int pieces;
    int moves;
    float hold;
  };
  // Without moves there is nothing to hold for, but moves without pieces still give a short hold.
  const Case cases[] = {{"no moves", 5, 0, 0.0f}, {"negative moves", 5, -2, 0.0f}, {"no pieces", 0, 3, 0.2f}};
  for (const Case& c : cases) {
    const auto plan = planSettlement(rowOfCells(c.pieces), c.moves, SettlementTiming{});
    EXPECT_TRUE(plan.launches.empty()) << c.name;
    EXPECT_FLOAT_EQ(plan.holdTime, c.hold) << c.name;
  }
}

TEST(SettlementPlan, FlightTimeAndTheWaitAfterLaunch) {
  EXPECT_FLOAT_EQ(board::settlementFlightTime(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(board::settlementFlightTime(500.0f), 0.4f);
  EXPECT_FLOAT_EQ(board::waitAfterLaunch(0.3f, 0.4f), 0.4f);
}

}  // namespace
