/*
 * Checks the path, segment, angle, curve and motion calculations against values that can be worked
 * out by hand. Many tests are tables of inputs with expected results, with the boundary cases next
 * to the ordinary ones: empty or single-point paths, shares beyond the end, parallel segments and
 * zero acceleration. Results that pass through roots or trigonometry are compared with a
 * tolerance, the others exactly. CommonFunction and Commonfun appear side by side where they agree
 * or differ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "tests/core/util/UtilityFixture.h"

namespace {

using Geometry = UtilityFixture;
using Path = std::vector<Vector3>;

void expectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// Two legs of 10 with the corner at exactly half of the total length of 20.
const Path kCorner{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};

TEST_F(Geometry, PointsAlongAPath) {
  EXPECT_EQ(CommonFunction::NavDistance(kCorner), 20);
  EXPECT_EQ(CommonFunction::GetPointPercent(kCorner), (std::vector<float>{0, 0.5f, 1}));
  struct Case {
    float distance;
    Vector3 point;
  };
  // Distance 15 uses up the first leg and goes 5 along the second, to (10, 5, 0). Distances before
  // the start or beyond the end are held at the nearer end.
  const Case byDistance[] = {{15, {10, 5, 0}}, {25, {10, 10, 0}}, {-3, {0, 0, 0}}, {20, {10, 10, 0}}, {4, {4, 0, 0}}};
  for (const auto& c : byDistance) {
    expectNear(CommonFunction::GetVector3ByDis(kCorner, c.distance), c.point, "old by distance");
    expectNear(Commonfun::GetVector3ByDis(kCorner, c.distance), c.point, "new by distance");
  }
  // The distance field holds a share of the length here: 0.25 of 20 is 5. A share above 1 gives
  // the zero vector and is not held at the end.
  const Case byPercent[] = {{0.25f, {5, 0, 0}}, {0.75f, {10, 5, 0}}, {0, {0, 0, 0}}, {1, {10, 10, 0}}, {1.5f, {}}};
  for (const auto& c : byPercent)
    expectNear(CommonFunction::GetVector3ByPercent(kCorner, c.distance), c.point, "percent");
  // Gives the index of the first point at or beyond the share: the corner at 0.5 is index 1, and
  // 0.6 already needs index 2. Past the end the answer is 0, which is also the index of the start.
  EXPECT_EQ(CommonFunction::GetPointByProgress(kCorner, 0.5f), 1);
  EXPECT_EQ(CommonFunction::GetPointByProgress(kCorner, 0.6f), 2);
  EXPECT_EQ(CommonFunction::GetPointByProgress(kCorner, 2), 0);

  // The two libraries part on a path of one point.
  const Path single{{3, 4, 5}};
  EXPECT_EQ(CommonFunction::NavDistance(single), 0);
  EXPECT_EQ(CommonFunction::GetVector3ByDis(single, 7), (Vector3{3, 4, 5}));
  EXPECT_EQ(Commonfun::GetVector3ByDis(single, 7), Vector3{});
  EXPECT_EQ(CommonFunction::GetVector3ByPercent(single, 0), Vector3{});
  EXPECT_EQ(CommonFunction::GetVector3ByDis({}, 1), Vector3{});
  // A path whose points coincide has no length to share out.
  const Path still{{1, 1, 1}, {1, 1, 1}};
  // Dividing by the total length of 0 would give no usable shares, so they are expected to be 0.
  EXPECT_EQ(CommonFunction::GetPointPercent(still), (std::vector<float>{0, 0}));
  EXPECT_EQ(CommonFunction::GetVector3ByPercent(still, 0), (Vector3{1, 1, 1}));
}

TEST_F(Geometry, ProgressOfAPointOnAPath) {
  // The answer is a point of the path itself, not the closest place on a leg.
  EXPECT_EQ(CommonFunction::GetNearestPoint(kCorner, {9, 1, 0}), (Vector3{10, 0, 0}));
  EXPECT_EQ(CommonFunction::GetNearestPoint({}, {9, 1, 0}), Vector3{});
  EXPECT_FLOAT_EQ(CommonFunction::GetProgress(kCorner, {10, 0, 0}), 0.5f);
  EXPECT_FLOAT_EQ(CommonFunction::GetProgress(kCorner, {0, 0, 0}), 0);
  // From the corner the neighbours are the start, with share 0, and the end, with share 1. The
  // point is hypot(10, 5) = 11.18 from the start and 5 from the end, so its share is 11.18 /
  // 16.18, about 0.69.
  EXPECT_FLOAT_EQ(CommonFunction::GetProgressByPoint(kCorner, {10, 0, 0}, {10, 5, 0}),
                  0 + 1.0f * std::hypot(10.0f, 5.0f) / (std::hypot(10.0f, 5.0f) + 5));
  // A reference point that is not on the path gives 0, as does a path of one point.
  EXPECT_EQ(CommonFunction::GetProgressByPoint(kCorner, {7, 7, 7}, {10, 5, 0}), 0);
  EXPECT_EQ(CommonFunction::GetProgressByPoint({{2, 2, 2}}, {2, 2, 2}, {2, 2, 2}), 0);

  // The points lie at shares 0, 0.25, 0.5, 0.75 and 1, and both results come back in path order.
  const Path line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  EXPECT_EQ(CommonFunction::GetRangeVector3(line, 0.6f, 0.1f), (Path{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
  EXPECT_EQ(CommonFunction::GetRangeVector3(line, 0.5f, 2), (Path{{2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
  // Drops values closer than 1 to 2.2: 2 is 0.2 away and 3 is 0.8 away, while 1 is 1.2 away and
  // stays.
  EXPECT_EQ(CommonFunction::ReMoveListTips({1, 2, 3, 5}, {2.2f}, 1), (std::vector<float>{1, 5}));
}

TEST_F(Geometry, SegmentsAndIntersections) {
  struct DistanceCase {
    Vector2 p1, p2, q;
    double distance;
  };
  // Beside the segment the perpendicular distance counts, past an end the distance to that end:
  // (13, 4) is 3 and 4 away from (10, 0), hence 5. The last segment is a single point.
  const DistanceCase distances[] = {
      {{0, 0}, {10, 0}, {0, 0}, 0},  {{0, 0}, {10, 0}, {5, 3}, 3}, {{0, 0}, {10, 0}, {13, 4}, 5},
      {{0, 0}, {10, 0}, {-3, 4}, 5}, {{2, 2}, {2, 2}, {5, 6}, 5},
  };
  for (const auto& c : distances) EXPECT_NEAR(CommonFunction::pointToLine(c.p1, c.p2, c.q), c.distance, 1e-9);

  struct CrossCase {
    Vector2 a, b, c, d;
    bool crossing;
  };
  const CrossCase crossings[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {{0, 0}, {1, 1}, {3, 0}, {4, 1}, false},
      {{1, 1}, {2, 2}, {1, 2}, {2, 3}, false},    // parallel: the test falls on (0, 0), outside both
      {{-1, -1}, {1, 1}, {-1, 0}, {1, 2}, true},  // parallel segments round (0, 0) pass the test
  };
  for (const auto& c : crossings) EXPECT_EQ(CommonFunction::IsCrossingLine(c.a, c.b, c.c, c.d), c.crossing);
  // Only x and z matter: the heights 9 and -9 are far apart, yet the lines cross at (1, 1) seen
  // from above.
  EXPECT_TRUE(CommonFunction::IsCrossingLineV3({0, 9, 0}, {2, 9, 2}, {0, -9, 2}, {2, -9, 0}));

  struct SpaceCase {
    Vector3 a, b, c, d;
    bool meets;
  };
  // Unlike the flat test above, this one needs a common plane and a meeting point within both
  // segments. In the last row cd would reach ab at (1, 0, 0) only if it were extended.
  const SpaceCase space[] = {
      {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true},
      {{0, 0, 0}, {2, 2, 0}, {0, 2, 1}, {2, 0, 1}, false},   // different planes
      {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}, false},   // parallel
      {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {4, -1, 0}, false},  // boxes apart
      {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}, false},   // cd stops short of ab
  };
  for (const auto& c : space) EXPECT_EQ(CommonFunction::TryGetIntersectPoint(c.a, c.b, c.c, c.d), c.meets);
}

TEST_F(Geometry, AnglesAndDirections) {
  struct Case {
    float current, target, difference, diff;
  };
  // The difference is the unsigned shorter way round; diff is current minus target brought back by
  // a full turn where needed. For 10 and 350 that is -340 + 360 = 20, with the two swapped -20.
  // Half a turn comes out as -180.
  const Case cases[] = {
      {10, 350, 20, 20}, {350, 10, 20, -20}, {90, 45, 45, 45}, {0, 180, 180, -180}, {-170, 170, 20, 20}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(CommonFunction::AngleDifference(c.current, c.target), c.difference) << c.current << " " << c.target;
    EXPECT_FLOAT_EQ(CommonFunction::DiffValue(c.current, c.target), c.diff) << c.current << " " << c.target;
  }
  // Angles run clockwise from straight up, and up itself is 360, not 0.
  EXPECT_FLOAT_EQ(CommonFunction::XYToAngle({0, 1}), 360);
  EXPECT_FLOAT_EQ(CommonFunction::XYToAngle({1, 0}), 90);
  EXPECT_FLOAT_EQ(CommonFunction::XYToAngle({0, -1}), 180);
  EXPECT_FLOAT_EQ(CommonFunction::XYToAngle({-1, 0}), 270);
  // This one counts from the x axis instead, so 90 points up; an angle from XYToAngle does not fit
  // here unchanged.
  const Vector2 push = CommonFunction::AngleForceToXY(90, 2);
  EXPECT_NEAR(push.x, 0, 1e-6);
  EXPECT_NEAR(push.y, 2, 1e-6);
  EXPECT_NEAR(CommonFunction::AngleForceToXY(60, 1).x, 0.5, 1e-6);
}

TEST_F(Geometry, InterpolationCurvesAndMotion) {
  // The factor is not held to the range 0 to 1: 1.5 times (2, 4, 6) goes beyond the end, and -1
  // below goes before the start.
  EXPECT_EQ(CommonFunction::Vector3Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), (Vector3{3, 6, 9}));
  EXPECT_EQ(CommonFunction::getOnePoint(2, 4, -1), 0);
  EXPECT_EQ(Commonfun::Vector2Lerp({1, 1}, {2, 3}, 2), (Vector2{3, 5}));
  EXPECT_EQ(Commonfun::Vector3MulVector3({1, 2, 3}, {4, 5, 6}), (Vector3{4, 10, 18}));
  EXPECT_EQ(Commonfun::CombineVector2({1, 2}), (Vector3{1, 2, 0}));

  const Vector3 p0{0, 0, 0}, p1{4, 8, 0}, p2{8, 0, 4}, p3{12, 4, 0};
  expectNear(Commonfun::Bezier_2(p0, p1, p2, 0), p0, "quadratic start");
  expectNear(Commonfun::Bezier_2(p0, p1, p2, 1), p2, "quadratic end");
  // At the middle the quadratic weights are 1/4, 1/2, 1/4 and the cubic ones 1/8, 3/8, 3/8, 1/8.
  expectNear(Commonfun::Bezier_2(p0, p1, p2, 0.5f), p0 * 0.25f + p1 * 0.5f + p2 * 0.25f, "quadratic middle");
  expectNear(Commonfun::Bezier_3(p0, p1, p2, p3, 0.5f), (p0 + p3) * 0.125f + (p1 + p2) * 0.375f, "cubic middle");
  expectNear(Commonfun::Bezier_3(p0, p1, p2, p3, 1), p3, "cubic end");

  struct Motion {
    float time, speed, acceleration, top, distance;
  };
  // In the first row the top speed of 1 is reached after 1 s and 0.5 of distance, and the second
  // at full speed adds 1, making 1.5. In the last row the starting speed of 6 is held to the top
  // speed, so 3 s give 15.
  const Motion motions[] = {{2, 0, 1, 1, 1.5f}, {0.5f, 0, 1, 1, 0.125f}, {3, 2, 0, 5, 6}, {3, 6, 0, 5, 15}};
  for (const auto& m : motions) {
    EXPECT_FLOAT_EQ(CommonFunction::DistanceBySpeedAccTime(m.time, m.speed, m.acceleration, m.top), m.distance);
  }
  // Without acceleration the time is simply distance over speed, 6 / 2. The next line solves 1.5 =
  // t + t * t / 2, so t is 1.
  EXPECT_FLOAT_EQ(CommonFunction::GetTimeByDisSpeed(6, 2, 0), 3);
  EXPECT_FLOAT_EQ(CommonFunction::GetTimeByDisSpeed(1.5f, 1, 1), 1);
  EXPECT_FLOAT_EQ(Commonfun::GetTimeByDisSpeed2(0.125f, 0, 1, 1), CommonFunction::GetTimeByDisSpeed(0.125f, 0, 1));
  // The inverse of the first motion above: 1.5 takes 2 s once the top speed limits it.
  EXPECT_FLOAT_EQ(Commonfun::GetTimeByDisSpeed2(1.5f, 0, 1, 1), 2);
}

TEST_F(Geometry, NearestValuesAndSnapping) {
  // 2 is equally far from both values, and the earlier one wins.
  EXPECT_EQ(Commonfun::FindNearestValue({1, 3}, 2), 1);
  EXPECT_EQ(Commonfun::FindNearestValue({1, 3, 2.5f}, 2.6f), 2.5f);
  const std::vector<float> stops{0, 10, 20};
  struct Case {
    float value, original, minStep;
    bool leftward;
    float result;
  };
  // If the nearest stop is not the original, it is taken. If it is, the value must have moved at
  // least minStep to go on to the next nearest: 14 from 10 has moved 4, and 20 is closer to it
  // than 0. At either end, a drag further outward stays put unless the flag points the other way.
  const Case cases[] = {
      {11, 0, 5, false, 10},                         // nearest differs from the original
      {11, 10, 5, false, 10},                        // too close to move on
      {26, 20, 5, false, 20},                        // nearest is the last and the drag goes further right: stays
      {14, 10, 1, false, 20},                        // steps on to the next nearest
      {6, 10, 1, true, 0},    {-6, 0, 1, true, 10},  // leftward from the first stop: the next nearest
      {-6, 0, 1, false, 0},                          // rightward flag with the value left of the first stop: at the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Commonfun::FindNearestValue2(stops, c.value, c.original, c.minStep, c.leftward), c.result) << c.value;
  }
}

}  // namespace
