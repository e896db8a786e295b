/*
 * Checks which special fires next at settlement. The choice is made afresh from the current board
 * and the number already fired, so the caller has to remove each fired special before asking
 * again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/rules/SettlementSpecials.h"

namespace {

using board::Cell;
using board::nextSettlementSpecial;
using board::SpecialOnBoard;

TEST(SettlementSpecials, FiresInKindOrderThenBoardOrder) {
  std::vector<SpecialOnBoard> board{
      {{0, 0}, SKILL_FIRE},  {{1, 2}, SKILL_RAINBOW}, {{2, 5}, SKILL_BOOM},
      {{4, 1}, SKILL_VLINE}, {{3, 7}, SKILL_HLINE},   {{3, 2}, SKILL_HLINE},
  };
  // Kind decides first: HLINE, VLINE, BOOM, RAINBOW, FIRE. The two HLINE specials share column 3,
  // so the smaller y goes first.
  const std::vector<Cell> expected{{3, 2}, {3, 7}, {4, 1}, {2, 5}, {1, 2}, {0, 0}};
  int fired = 0;
  for (const Cell& cell : expected) {
    const std::optional<Cell> next = nextSettlementSpecial(board, fired++);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, cell);
    std::erase_if(board, [&](const SpecialOnBoard& s) { return s.cell == *next; });
  }
  EXPECT_FALSE(nextSettlementSpecial(board, fired));
}

TEST(SettlementSpecials, KindsOutsideTheOrderDoNotHoldTheSettlement) {
  EXPECT_FALSE(nextSettlementSpecial({{{1, 1}, SKILL_ITEM1}, {{2, 2}, SKILL_NORMAL}}, 0));
}

TEST(SettlementSpecials, TheSettlementStopsAfterItsMostSpecials) {
  const std::vector<SpecialOnBoard> board{{{0, 0}, SKILL_HLINE}};
  EXPECT_TRUE(nextSettlementSpecial(board, board::kMaxSettlementSpecials - 1));
  // The second argument counts specials already fired, so the limit itself is the first value
  // refused.
  EXPECT_FALSE(nextSettlementSpecial(board, board::kMaxSettlementSpecials));
}

}  // namespace
