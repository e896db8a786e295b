/*
 * Runs the same checks over the eases in kAll through a parameterised suite, then looks at the
 * shapes of the curves. The suite covers what an ease has to satisfy by itself: exact ends,
 * clamping, no jump near the ends and a name that converts back. The plain tests cover mirroring
 * within a family, the overshoot of OutBack and the rejection of unknown names.
 */
#include "platform/motion/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace motion {
namespace {

// The list is written by hand, so an ease left out of it gets none of the EveryEase checks.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic,   Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InBack,   Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

class EveryEase : public testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneAndClampsOutsideTheRange) {
  const Ease ease = GetParam();
  EXPECT_EQ(applyEase(ease, 0.0f), 0.0f);
  EXPECT_EQ(applyEase(ease, 1.0f), 1.0f);
  EXPECT_EQ(applyEase(ease, -0.5f), 0.0f);
  EXPECT_EQ(applyEase(ease, 1.5f), 1.0f);
  // NaN fails every ordered comparison, so range checks such as t < 0 or t > 1 would let it
  // through; it has to come out as 0.
  EXPECT_EQ(applyEase(ease, NAN), 0.0f);
}

TEST_P(EveryEase, IsContinuousNearBothEnds) {
  const Ease ease = GetParam();
  // An ease that special-cases 0 and 1 could pass the exact end checks and still jump just inside
  // them.
  EXPECT_NEAR(applyEase(ease, 1e-4f), 0.0f, 0.01f);
  EXPECT_NEAR(applyEase(ease, 1.0f - 1e-4f), 1.0f, 0.01f);
}

TEST_P(EveryEase, NameRoundTrips) {
  const Ease ease = GetParam();
  EXPECT_EQ(easeFromName(easeName(ease)), ease);
}

// GoogleTest builds test names from these strings, so easeName has to give distinct names of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Eases, EveryEase, testing::ValuesIn(kAll),
                         [](const testing::TestParamInfo<Ease>& p) { return std::string(easeName(p.param)); });

// Each "out" ease is its "in" ease mirrored through the centre, and each "in-out" passes the
// centre at one half; a wrong constant or a swapped branch breaks one of these.
struct Family {
  Ease in, out, inOut;
};

TEST(Ease, OutMirrorsInAndInOutPassesTheCentre) {
  const Family families[] = {
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},       {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack},       {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(std::string(easeName(f.in)));
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      EXPECT_NEAR(applyEase(f.out, t), 1.0f - applyEase(f.in, 1.0f - t), 2e-3f) << "t=" << t;
    }
    EXPECT_NEAR(applyEase(f.inOut, 0.5f), 0.5f, 2e-3f);
  }
}

TEST(Ease, BackOvershootsAndQuadDoesNot) {
  float backPeak = 0.0f;
  float quadPeak = 0.0f;
  for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
    backPeak = std::max(backPeak, applyEase(Ease::OutBack, t));
    quadPeak = std::max(quadPeak, applyEase(Ease::OutQuad, t));
  }
  // Steps of 0.01 can miss the true peak slightly, hence the tolerance.
  EXPECT_NEAR(backPeak, 1.1f, 0.01f);  // the usual 10 % overshoot of the back constant
  EXPECT_LE(quadPeak, 1.0f);
}

TEST(Ease, UnknownNameGivesNothing) {
  EXPECT_FALSE(easeFromName("outquad").has_value());
  EXPECT_FALSE(easeFromName("").has_value());
}

}  // namespace
}  // namespace motion
