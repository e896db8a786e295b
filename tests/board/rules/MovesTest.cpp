/*
 * Pins the arithmetic of the move counter: spending stops at zero, and a relife step is clamped to
 * the range from 0 to INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>

#include "board/rules/Moves.h"

namespace {

TEST(Moves, AMoveSpendsOneOnlyWhenSomeAreLeft) {
  int moves = 1;
  EXPECT_TRUE(board::spendMove(moves));
  EXPECT_EQ(moves, 0);
  EXPECT_FALSE(board::spendMove(moves));
  EXPECT_EQ(moves, 0);
}

TEST(Moves, RelifeAddsASignedStepWithinRange) {
  struct Case {
    int moves;
    int step;
    int after;
  };
  // Adding 10 to INT_MAX would overflow, so that row expects saturation.
  const Case cases[] = {
      {0, 5, 5}, {3, 5, 8}, {3, -1, 2}, {3, -1000, 0}, {0, INT_MIN, 0}, {INT_MAX, 10, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board::movesAfterRelife(c.moves, c.step), c.after) << c.moves << " + " << c.step;
  }
}

}  // namespace
