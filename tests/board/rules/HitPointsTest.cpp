/*
 * Checks what one hit does to an occupant: positive hit points drop by one, and with -1 or 0 it is
 * cleared at once with the value unchanged.
 */
#include <gtest/gtest.h>

#include "board/rules/HitPoints.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

using board::HitOutcome;

TEST(HitPoints, OneHitByHitPointsLeft) {
  struct Case {
    int blood;
    HitOutcome outcome;
    int left;
    bool logged;
  };
  const Case cases[] = {
      {3, HitOutcome::Damaged, 2, false},
      {1, HitOutcome::Removed, 0, false},
      {-1, HitOutcome::Cleared, -1, false},
      {0, HitOutcome::Cleared, 0, true},  // would otherwise hold its clearing unit for ever
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the error logged for 0 out of the other counts.
    boardtest::LogCapture log;
    board::Hit hit = board::applyHit(c.blood, 14);
    EXPECT_EQ(hit.outcome, c.outcome) << c.blood;
    EXPECT_EQ(hit.bloodLeft, c.left) << c.blood;
    EXPECT_EQ(log.errors.size(), c.logged ? 1u : 0u) << c.blood;
  }
}

}  // namespace
