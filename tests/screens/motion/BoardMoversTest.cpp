/*
 * Drives the board's movers and shakes one at a time on bare scene objects, and tests the
 * arithmetic behind them without a scene. The fixture tests start a motion, advance time by
 * frames, then compare positions, callback counts and whether the component or object still
 * exists. The arithmetic tests are tables of inputs and results for control points and the gravity
 * limit. End positions that a motion must hit are compared exactly, points along the way with a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/GameControll.h"
#include "board/data/BoardAssets.h"
#include "board/data/ConfigTime.h"
#include "board/model/BusyCounters.h"
#include "screens/motion/BoardMovers.h"
#include "screens/motion/MotionMath.h"
#include "screens/motion/Shakes.h"
#include "tests/screens/motion/MotionFixture.h"

namespace {

using BoardMovers = MotionTest;

void expectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(BoardMovers, QuadraticFlightPassesTheCurveMiddleAndEndsExactlyOnItsEnd) {
  auto& parent = engine::createObject("board");
  parent.transform().setLocalPosition({1000, 0, 0});  // the flight runs in local coordinates
  auto& piece = engine::createObject("piece", &parent);
  auto& mover = piece.addComponent<doMoveBybesizer>();
  const engine::Vec3 start{0, 0, 5}, control{140, 0, 5}, end{280, -350, 5};
  int arrivals = 0;
  engine::Vec3 atArrival{};
  mover.doMoveToBezier2ByPosition(
      [&](engine::SceneObject& o) {
        ++arrivals;
        atArrival = o.transform().localPosition();
      },
      start, control, end, 0.5f);
  // Five frames of 0.05 s are half of the 0.5 s flight, where the curve weighs its points 1/4,
  // 1/2, 1/4: x is 70 + 70 = 140 and y is -87.5. The subtracted 5 takes the depth of the three
  // points back to 0.
  frames(5, 0.05f);
  expectNear(piece.transform().localPosition(), start * 0.25f + control * 0.5f + end * 0.25f - engine::Vec3{0, 0, 5});
  EXPECT_EQ(arrivals, 0);
  // One frame more than the remaining 0.25 s needs, so rounding in the summed frame times cannot
  // leave the flight unfinished.
  frames(6, 0.05f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(atArrival, (engine::Vec3{280, -350, 0})) << "exactly the end, at depth 0";
  frames(5, 0.05f);
  EXPECT_EQ(arrivals, 1);
}

TEST(FireSpecialOffsets, DirectionCodePicksTheControlOffsets) {
  struct Case {
    engine::Vec3 end;
    int code;
    engine::Vec3 first, second;
  };
  // The codes fit ten times the sign of x plus the sign of y: (500, -500) gives 10 - 1 = 9 and
  // (-500, 500) gives -10 + 1 = -9. Opposite directions have opposite codes and negated offsets.
  const Case cases[] = {
      {{0, 500, 0}, 1, {-342, -342, 0}, {570, -570, 0}},  {{500, 500, 0}, 11, {-342, 0, 0}, {0, -570, 0}},
      {{500, 0, 0}, 10, {-342, 342, 0}, {-570, -570, 0}}, {{500, -500, 0}, 9, {0, 342, 0}, {-570, 0, 0}},
      {{0, -500, 0}, -1, {342, 342, 0}, {-570, 570, 0}},  {{-500, -500, 0}, -11, {342, 0, 0}, {0, 570, 0}},
      {{-500, 0, 0}, -10, {342, -342, 0}, {570, 570, 0}}, {{-500, 500, 0}, -9, {0, -342, 0}, {570, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(motion_rules::directionCode({0, 0, 0}, c.end), c.code);
    motion_rules::CubicOffsets offsets;
    ASSERT_TRUE(motion_rules::cubicOffsets(c.code, offsets));
    EXPECT_EQ(offsets.first, c.first);
    EXPECT_EQ(offsets.second, c.second);
  }
  motion_rules::CubicOffsets kept{{1, 2, 0}, {3, 4, 0}};
  // Code 0 means that start and end coincide; the call then returns false and must leave the
  // caller's offsets as they were.
  EXPECT_FALSE(motion_rules::cubicOffsets(0, kept));
  EXPECT_EQ(kept.first, (engine::Vec3{1, 2, 0}));
}

TEST(FireSpecialOffsets, QuadraticControlMirrorsTheStartAcrossTheBoardMiddle) {
  struct Case {
    engine::Vec3 start, control;
  };
  // x goes to the far side and y to the near side: a start at (100, 100) is left of 280 and under
  // 315, giving (560, 0). A start exactly on the middle counts as right and upper, giving (0,
  // 630).
  const engine::Vec3 middle{280, 315, 0};
  for (const Case& c : {Case{{300, 100, 0}, {0, 0, 0}}, Case{{100, 100, 0}, {560, 0, 0}},
                        Case{{280, 315, 0}, {0, 630, 0}}, Case{{0, 400, 0}, {560, 630, 0}}})
    EXPECT_EQ(motion_rules::quadraticControl(c.start, middle), c.control);
}

TEST_F(BoardMovers, FireSpecialMoverKeepsItsPreviousPointsWithoutADirectionAndEndsNearItsEnd) {
  auto& object = engine::createObject("fire");
  auto& mover = object.addComponent<tianxiaoMove>();
  mover.pos1 = {10, 0, 0};
  mover.pos2 = {0, 10, 0};
  int done = 0;
  // With start equal to end there is no direction, so the values already in pos1 and pos2 serve as
  // offsets: (100, 100) plus (10, 0) is (110, 100). They go in as offsets and come out as absolute
  // points.
  mover.doMoveBezier3({100, 100, 0}, {100, 100, 0}, [&done] { ++done; });
  EXPECT_EQ(mover.pos1, (engine::Vec3{110, 100, 0}));
  EXPECT_EQ(mover.pos2, (engine::Vec3{100, 110, 0}));

  auto& second = engine::createObject("fire2");
  auto& flight = second.addComponent<tianxiaoMove>();
  flight.doMoveBezier3({0, 0, 0}, {500, 0, 0}, [&done] { ++done; });
  EXPECT_EQ(flight.pos1, (engine::Vec3{-342, 342, 0}));
  EXPECT_EQ(flight.pos2, (engine::Vec3{-570, -570, 0}));
  frames(90);
  EXPECT_EQ(done, 2) << "one ends at once on its end, the other within 50 units of it";
}

TEST_F(BoardMovers, RocketOfTenCellsTakesTenRocketTimesAndReleasesTheBlastCounter) {
  // Only ConfigTime is answered, with a rocket time of 0.05 s per cell; the reset after it keeps
  // an earlier loaded value from being used.
  board::setAssetSource([](std::string_view id) -> std::optional<std::string> {
    if (id == "ConfigTime") return R"({"m_RocketMove": 0.05})";
    return std::nullopt;
  });
  ConfigTime::resetForTest();
  BusyCounters::boomCount = 0;
  GameControll::GameBoomCount(1);
  auto& rocket = engine::createObject("rocket");
  auto& mover = rocket.addComponent<spineMove>();
  engine::Handle<engine::SceneObject> alive = &rocket;
  mover.domove({0, 700, 0});
  // Ten cells of 70 units at 0.05 s each take 0.5 s, so after 0.49 s the rocket is at 700 * 0.98 =
  // 686. The next 0.03 s carry it past the end.
  runFor(0.49f, 0.01f);
  EXPECT_TRUE(alive.get());
  EXPECT_NEAR(rocket.transform().localPosition().y, 686, 1.5f);
  runFor(0.03f, 0.01f);
  EXPECT_FALSE(alive.get());
  EXPECT_EQ(GameControll::GameBoomCount(), 0);
  board::setAssetSource({});
  ConfigTime::resetForTest();
}

TEST_F(BoardMovers, GravityFallLimitedOnYNeverOvershootsThePoint) {
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    engine::random::seed(static_cast<std::uint64_t>(seed));
    auto& point = engine::createObject("point");
    point.transform().setPosition({0, -300, 0});
    auto& drop = engine::createObject("drop");
    auto& fall = drop.addComponent<GravitySystem>();
    fall.m_gravityPoint = &point;
    fall.isSetSpeed = true;
    fall.m_g = 4000;
    // A null m_gravityPoint is the sign of landing, and 600 frames bound the wait. The height is
    // checked in each frame because an overshoot corrected later would not show in the final
    // position.
    for (int i = 0; i < 600 && fall.m_gravityPoint; ++i) {
      frames(1);
      EXPECT_GE(drop.transform().position().y, -300.0f);
    }
    EXPECT_FALSE(fall.m_gravityPoint) << "it lands";
    EXPECT_EQ(drop.transform().position(), point.transform().position());
    engine::destroyImmediate(point);
    engine::destroyImmediate(drop);
  }
}

TEST(GravityStep, LimitCutsOnlyTheLimitedAxes) {
  struct Case {
    motion_rules::GravityLimit limit;
    engine::Vec3 relative, step, cut;
  };
  using L = motion_rules::GravityLimit;
  // relative is the position seen from the point, so a limited axis may step back to 0 but not
  // past it: from 10, a step of -20 is cut to -10. A step of +5 from 10 leads away and stays
  // whole, while an axis already at 0 has its -8 cut to 0.
  const Case cases[] = {
      {L::Free, {10, 10, 0}, {-20, -20, 0}, {-20, -20, 0}},   {L::LimitY, {10, 10, 0}, {-20, -20, 0}, {-20, -10, 0}},
      {L::LimitX, {10, 10, 0}, {-20, -20, 0}, {-10, -20, 0}}, {L::LimitXY, {10, 10, 0}, {-20, -20, 0}, {-10, -10, 0}},
      {L::LimitXY, {10, 10, 0}, {-5, 5, 0}, {-5, 5, 0}},      {L::LimitY, {10, 0, 0}, {-5, -8, 0}, {-5, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(motion_rules::limitGravityStep(c.relative, c.step, c.limit), c.cut);
}

TEST_F(BoardMovers, CurveOnOneAxisEndsAtDepthZeroAndRemovesItself) {
  auto& object = engine::createObject("axis");
  object.transform().setLocalPosition({5, 6, 7});
  int done = 0;
  curveMovePos::Play(object, 2, 0, 100, std::nullopt, 0.5f, [&done] { ++done; });
  frames(40);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(object.transform().localPosition(), (engine::Vec3{5, 100, 0}));
  EXPECT_EQ(object.getComponent<curveMovePos>(), nullptr);
}

// Positions seen frame by frame until the shake gives its callback: the first displacement (made at the start)
// up to the restored position.
template <class Shake>
std::vector<engine::Vec3> watchShake(engine::SceneObject& object, Shake& shake, bool world, float dt, int& calls) {
  std::vector<engine::Vec3> seen;
  auto read = [&] { return world ? object.transform().position() : object.transform().localPosition(); };
  shake.statShake([&calls] { ++calls; });
  seen.push_back(read());
  for (int i = 0; i < 2000 && calls == 0; ++i) {
    engine::stepFrame(dt);
    // Only changes are recorded and the last one is the restore, so 25 displacements give 26
    // entries, and size() - 1 is the number of displacements.
    if (read() != seen.back()) seen.push_back(read());
  }
  return seen;
}

TEST_F(BoardMovers, ShakesRestoreTheExactPositionCallBackAndRemoveThemselves) {
  auto& cell = engine::createObject("cell");
  cell.transform().setPosition({123.25f, -77.5f, 0});
  auto& board = cell.addComponent<shakeBoard>();
  board.shakeRate = {3, 3, 0};
  int boardCalls = 0;
  const auto boardSeen = watchShake(cell, board, true, 0.005f, boardCalls);
  EXPECT_EQ(boardCalls, 1);
  EXPECT_EQ(cell.transform().position(), (engine::Vec3{123.25f, -77.5f, 0}));
  EXPECT_EQ(boardSeen.size() - 1, 25u) << "displacements before the restore, in the shipped half second";
  for (const engine::Vec3& p : boardSeen) EXPECT_LE(std::fabs(p.x - 123.25f), 3.0f);
  // The component may outlast the callback by a frame, so its removal is looked for after one
  // more.
  frames(1);
  EXPECT_EQ(cell.getComponent<shakeBoard>(), nullptr);

  auto& item = engine::createObject("item");
  item.transform().setLocalPosition({10, 20, 0});
  auto& ui = item.addComponent<ShakeUI>();
  int uiCalls = 0;
  const auto uiSeen = watchShake(item, ui, false, 0.005f, uiCalls);
  EXPECT_EQ(uiCalls, 1);
  EXPECT_EQ(item.transform().localPosition(), (engine::Vec3{10, 20, 0}));
  EXPECT_EQ(uiSeen.size() - 1, 11u) << "displacements before the restore";
  frames(1);
  EXPECT_EQ(item.getComponent<ShakeUI>(), nullptr);
}

TEST_F(BoardMovers, TwoShakesOnOneComponentEndWithTheFirstRestoringItsPosition) {
  auto& item = engine::createObject("item");
  item.transform().setLocalPosition({10, 20, 0});
  auto& ui = item.addComponent<ShakeUI>();
  int calls = 0;
  ui.statShake([&calls] { ++calls; });
  frames(2, 0.005f);
  // Started when the first shake is 0.01 s old and the item may be off its place. Both callbacks
  // share the counter, so a final 1 means that only one of the two shakes reported.
  ui.statShake([&calls] { ++calls; });
  runFor(0.5f, 0.005f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(item.transform().localPosition(), (engine::Vec3{10, 20, 0}));
  EXPECT_EQ(item.getComponent<ShakeUI>(), nullptr);
}

}  // namespace
