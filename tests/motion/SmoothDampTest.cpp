/*
 * Steps motion::smoothDamp at a sixtieth of a second and checks that it never passes the target,
 * that the smoothing time sets its pace and that zero inputs stay finite. The velocity goes in by
 * reference and carries the motion from one step to the next, so run and the loops keep one
 * variable for a whole approach.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/motion/SmoothDamp.h"

namespace {

// Steps the smoothing at 60 frames a second for that many seconds.
float run(float from, float to, float smoothTime, float seconds, float* velocityOut = nullptr) {
  float value = from, velocity = 0;
  // The cast cuts off a fraction of a frame; 0.5 s gives 30 steps and 4 s gives 240.
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
    value = motion::smoothDamp(value, to, velocity, smoothTime, 1.0f / 60);
  if (velocityOut) *velocityOut = velocity;
  return value;
}

TEST(SmoothDamp, ApproachesFromEitherSideWithoutPassingTheTarget) {
  struct Case {
    float from, to;
  };
  for (Case c : {Case{1000, 50}, Case{-20, 300}, Case{5, 5}}) {
    float value = c.from, velocity = 0, previousGap = std::abs(c.from - c.to);
    for (int i = 0; i < 120; ++i) {
      value = motion::smoothDamp(value, c.to, velocity, 0.5f, 1.0f / 60);
      const float gap = std::abs(value - c.to);
      // The slack of 1e-3 absorbs float rounding; the pair 5 and 5 starts with a gap of 0 and has
      // to stay there within it.
      EXPECT_LE(gap, previousGap + 1e-3f) << c.from << " -> " << c.to << " step " << i;
      EXPECT_TRUE(c.from >= c.to ? value >= c.to - 1e-3f : value <= c.to + 1e-3f) << "passed the target";
      previousGap = gap;
    }
  }
}

TEST(SmoothDamp, TheSmoothingTimeSetsHowFarItGets) {
  // After one smoothing time a critically damped approach has covered most of the way, not all of it.
  const float half = run(1000, 0, 0.5f, 0.5f);
  EXPECT_GT(half, 50);
  EXPECT_LT(half, 500);
  float velocity = 1;
  EXPECT_NEAR(run(1000, 0, 0.5f, 4.0f, &velocity), 0, 0.5f);
  EXPECT_NEAR(velocity, 0, 1.0f);
  EXPECT_LT(run(1000, 0, 0.1f, 0.5f), run(1000, 0, 0.5f, 0.5f));
}

TEST(SmoothDamp, NoTimeChangesNothingAndAZeroSmoothingTimeStaysFinite) {
  float velocity = 3;
  EXPECT_EQ(motion::smoothDamp(10, 0, velocity, 0.5f, 0), 10);
  EXPECT_EQ(velocity, 3);
  velocity = 0;
  // Dividing by a smoothing time of 0 would give infinity or NaN, and a NaN velocity would spoil
  // the steps after it.
  const float value = motion::smoothDamp(10, 0, velocity, 0, 1.0f / 60);
  EXPECT_TRUE(std::isfinite(value) && std::isfinite(velocity));
  EXPECT_GE(value, 0);
}

}  // namespace
