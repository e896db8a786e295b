/*
 * Pins how a score becomes stars in two steps: progressForScore maps the score and its thresholds
 * to a target fill, and starsForFill counts the marks a fill has passed. nextProgressFill moves a
 * fill towards its target a frame at a time, so the last test chains it with starsForFill.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/rules/StarProgress.h"

namespace {

using board::progressForScore;
using board::starsForFill;

TEST(StarProgress, TargetOfTheBarForAScore) {
  const std::vector<int> thresholds{1000, 2000, 4000};
  struct Case {
    int score;
    float target;
  };
  // The marks sit at 0.22, 0.33 and 0.46 with straight lines between: 3000 is halfway from 2000 to
  // 4000, so 0.33 + 0.5 * 0.13 = 0.395.
  const Case cases[] = {
      {0, 0.0f},     {500, 0.11f},   {1000, 0.22f}, {1500, 0.275f},
      {2000, 0.33f}, {3000, 0.395f}, {4000, 0.46f}, {8000, 0.65f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(progressForScore(c.score, thresholds), c.target, 1e-5f) << "score " << c.score;
  }
}

TEST(StarProgress, StarsNeedTheMarkPassed) {
  struct Case {
    double fill;
    int stars;
  };
  const Case cases[] = {{0.0, 0}, {0.22, 0}, {0.2201, 1}, {0.33, 1}, {0.3301, 2}, {0.46, 2}, {0.4601, 3}, {1.0, 3}};
  for (const Case& c : cases) EXPECT_EQ(starsForFill(c.fill), c.stars) << "fill " << c.fill;
}

TEST(StarProgress, AScoreAtTheFirstThresholdEarnsNoStar) {
  const std::vector<int> thresholds{1000, 2000, 4000};
  EXPECT_EQ(starsForFill(progressForScore(1000, thresholds)), 0);
  EXPECT_EQ(starsForFill(progressForScore(1001, thresholds)), 1);
}

TEST(StarProgress, GapsThatAreNotPositiveCountAsPassed) {
  struct Case {
    const char* name;
    std::vector<int> thresholds;
    int score;
    float target;
  };
  // With 500 below 1000, a score of 800 counts from the second threshold: 0.33 + 300 / 2500 * 0.13
  // = 0.3456.
  const Case cases[] = {
      {"no thresholds, no score", {}, 0, 0.22f},
      {"no thresholds", {}, 10, 0.65f},
      {"equal first and second", {1000, 1000, 3000}, 1000, 0.22f},
      {"second below first uses the second stretch", {1000, 500, 3000}, 800, 0.3456f},
      {"third equal second", {1000, 2000, 2000}, 2000, 0.33f},
      {"negative third", {0, 0, -5}, 1, 0.65f},
  };
  for (const Case& c : cases) {
    const float target = progressForScore(c.score, c.thresholds);
    EXPECT_TRUE(std::isfinite(target)) << c.name;
    EXPECT_NEAR(target, c.target, 1e-5f) << c.name;
  }
}

TEST(StarProgress, TheFillClimbsAHundredthOfTheGapAndNeverFalls) {
  EXPECT_FLOAT_EQ(board::nextProgressFill(0.0f, 0.5f), 0.005f);
  EXPECT_FLOAT_EQ(board::nextProgressFill(0.4f, 0.3f), 0.4f);
  float fill = 0.0f;
  int frames = 0;
  // Steps shrink as the gap to 0.3 closes, so 0.22 is passed after about 132 frames; the bound
  // ends the loop if the fill stalls.
  while (starsForFill(fill) < 1 && frames < 1000) {
    fill = board::nextProgressFill(fill, 0.3f);
    ++frames;
  }
  EXPECT_EQ(starsForFill(fill), 1);
  EXPECT_LT(frames, 1000);
}

}  // namespace
