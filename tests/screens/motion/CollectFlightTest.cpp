/*
 * Follows a collected item's flight from the board to its goal: taking the object from its pool or
 * template, steering it and speeding it up, reporting the landing and putting it back. The main
 * path runs from GetItem through OnPlayItem or onPlayToTarget to LookAtMoveSystem, and its arrival
 * is observed through the flight's entryCommand event, the finish callbacks and the pool. The
 * turning rule is also tested alone, as arithmetic. Event handlers are shared state, so the tests
 * take off the probes they add.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "board/GameControll.h"
#include "board/data/ConfigCurve.h"
#include "core/events/DispathMethod.h"
#include "screens/motion/CollectMoveContorl.h"
#include "screens/motion/CurveMotions.h"
#include "screens/motion/HomingFlight.h"
#include "screens/motion/MotionMath.h"
#include "tests/screens/motion/MotionFixture.h"

namespace {

// The paths in the fields have to match the children below: Picture holds Image, and that child
// carries the Image component which CurveAlpha and MoveImage are pointed at. Renaming one side
// alone breaks the link.
const nlohmann::json kFlightTemplate = {
    {"name", "CollectMove_01"},
    {"components",
     {{{"type", "LookAtMoveSystem"}},
      {{"type", "CurveScale"}},
      {{"type", "CurveMove"}},
      {{"type", "CurveAlpha"}, {"fields", {{"m_image", "Picture/Image"}}}},
      {{"type", "MoveImage"},
       {"fields",
        {{"m_Image", "Picture/Image"},
         {"m_curveMove", ""},
         {"m_curveScale", ""},
         {"m_curveAlpha", ""},
         {"m_MoveSystem", ""}}}}}},
    {"children",
     {{{"name", "Picture"},
       {"children", {{{"name", "Image"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}}}}}}};

class CollectFlight : public MotionTest {
 protected:
  void SetUp() override {
    MotionTest::SetUp();
    // Registered after the base set-up and withdrawn, by registering nullptr, before the base
    // tear-down.
    engine::registerTemplate(CollectMoveContorl::FlightTemplate, kFlightTemplate);
    goal = &engine::createObject("goalEntry");
    goal->transform().setPosition({-200, 560, 0});
  }
  void TearDown() override {
    engine::registerTemplate(CollectMoveContorl::FlightTemplate, nullptr);
    MotionTest::TearDown();
  }

  engine::SceneObject* goal = nullptr;
};

// Filled by the event handler and held through a shared_ptr, so it lives as long as the handler
// does, even if a failing ASSERT leaves the test before the handler is removed.
struct EntryCounter {
  int calls = 0;
  engine::Vec3 landedAt{};
};

TEST_F(CollectFlight, FromABoardCellLandsOnTheGoalCallsBackOnceAndReturnsToItsPool) {
  const ConfigCurve* curves = ConfigCurve::i();
  ASSERT_NE(curves, nullptr);
  for (bool toTarget : {false, true}) {
    SCOPED_TRACE(toTarget ? "onPlayToTarget" : "OnPlayItem");
    MoveImage* flight = CollectMoveContorl::GetItem();
    ASSERT_NE(flight, nullptr);
    engine::SceneObject& object = flight->object();
    EXPECT_EQ(object.name(), "CollectMove_01(Clone)");

    auto counter = std::make_shared<EntryCounter>();
    engine::Handle<engine::SceneObject> watched = &object;
    // A delegate is identified by its owner and key, not by its body, which lets the removal at
    // the end of the round pass an empty lambda under the same goal and "probe".
    DispathMethod::registerEvent(flight->entryCommand(),
                                 DispathMethod::MethodDelgate::keyed(goal, "probe", [counter, watched](std::any p) {
                                   ++counter->calls;
                                   EXPECT_EQ(std::any_cast<engine::SceneObject*>(p), watched.get());
                                   // Taken inside the handler, at the moment of landing, because
                                   // the object afterwards goes back to its pool.
                                   counter->landedAt = watched->transform().position();
                                 }));
    int finished = 0, completed = 0;
    LookAtMoveSystem& system = *flight->m_MoveSystem;
    system.finish = goal;
    system.m_funtionFinish = [&finished, this](engine::SceneObject* o) {
      ++finished;
      EXPECT_EQ(o, goal);
    };
    const engine::Vec3 start = GameControll::getPositionByPoint(4, 2, 0);
    if (toTarget)
      CollectMoveContorl::onPlayToTarget(flight, start, &goal->transform(), 180, curves->collectAngleSpeed,
                                         curves->collectSpeed, curves->collectSpeedAcc, curves->m_collectScale,
                                         curves->m_collectAlpha, 1.2f, [&completed] { ++completed; });
    else
      CollectMoveContorl::OnPlayItem(flight, start, &goal->transform(), 180, curves->collectAngleSpeed,
                                     curves->collectSpeed, curves->collectSpeedAcc, curves->m_collectScale,
                                     curves->m_collectAlpha, 1.2f);
    EXPECT_EQ(object.transform().position().x, start.x);

    ASSERT_TRUE(runUntil([&] { return counter->calls > 0; }, 6));
    frames(10);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(completed, toTarget ? 1 : 0);
    const engine::Vec3 d = counter->landedAt - goal->transform().position();
    // It lands within its last step of the goal: one frame at its top speed.
    EXPECT_LT(std::hypot(d.x, d.y), system.MoveSpeed * kFrame + 1e-3f);
    // The pool goes by the template's name, without the (Clone) suffix that the object carries.
    ASSERT_EQ(pools.idle("CollectMove_01").size(), 1u);
    EXPECT_EQ(pools.idle("CollectMove_01")[0], &object);
    EXPECT_FALSE(object.activeSelf());
    DispathMethod::removeEvent(flight->entryCommand(),
                               DispathMethod::MethodDelgate::keyed(goal, "probe", [](std::any) {}));
    // The second round takes the same object from the pool and registers its pool entry once.
  }
}

TEST_F(CollectFlight, ReusedFlightKeepsOnePoolEntryAndDestroyingItDropsIt) {
  MoveImage* flight = CollectMoveContorl::GetItem();
  ASSERT_NE(flight, nullptr);
  const std::string command = flight->entryCommand();
  const auto empty = DispathMethod::MethodDelgate::keyed(flight, CollectMoveContorl::EntryPool, [](std::any) {});
  // Pooled by hand so that the next GetItem reuses this object; a second registration of its pool
  // entry would survive the single removal below.
  pools.addGameObjPool(std::string("CollectMove_01"), flight->object());
  EXPECT_EQ(CollectMoveContorl::GetItem(), flight);
  EXPECT_TRUE(DispathMethod::hasFun(command, empty));
  DispathMethod::removeEvent(command, empty);
  EXPECT_FALSE(DispathMethod::hasFun(command, empty)) << "registered once, so one removal clears it";

  // Put back so that destruction has an entry to drop. command and empty were made earlier because
  // flight may not be used after destroyImmediate.
  DispathMethod::registerEvent(command, empty);
  engine::destroyImmediate(flight->object());
  EXPECT_FALSE(DispathMethod::hasFun(command, empty));
}

TEST_F(CollectFlight, UnknownTemplateGivesNoFlight) {
  engine::registerTemplate(CollectMoveContorl::FlightTemplate, nullptr);
  engine::LogCapture log;
  EXPECT_EQ(CollectMoveContorl::GetItem(), nullptr);
  EXPECT_TRUE(log.containsText("gives no flight"));
  CollectMoveContorl::OnPlayItem(nullptr, {}, &goal->transform(), 0, 1, 1, 1, std::nullopt, std::nullopt, 1);
}

// The heading rule: snap when the gap is under a third of the step or after 210 degrees of turning; otherwise a
// turn of at most the step in the sense fixed at the start.
TEST(HomingTurn, SnapsOrTurnsInItsFixedSense) {
  struct Case {
    const char* name;
    float current, target, step, total;
    bool clockwise;
    float rotation;
    bool snapped;
  };
  // Targets are first shifted by whole turns towards the heading: -345 becomes 15, a gap of 5 from
  // 10, which is under 16 / 3 = 5.33 and snaps. From 0 to -10 with step 12 the gap is over 4, so
  // it turns, but by 10 rather than 12, and does not count as snapped. From 350, -20 becomes 340
  // and a step of -9 gives 341. In the clockwise sense a target at -90 is still approached by +9,
  // the long way round.
  const Case cases[] = {
      {"already facing", 90, -270, 9, 9, true, 90, true},
      {"gap under a third of the step", 10, -345, 16, 16, true, 15, true},
      {"past 210 degrees of turning", 0, -120, 9, 211, false, -120, true},
      {"clockwise turns by positive angles", 0, -90, 9, 9, true, 9, false},
      {"counter-clockwise by negative ones", 0, -90, 9, 9, false, -9, false},
      {"the last bit of the gap", 0, -10, 12, 12, false, -10, false},
      {"unwraps by 360 towards the current heading", 350, -20, 9, 9, false, 341, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto turn = motion_rules::homingTurn(c.current, c.target, c.step, c.total, c.clockwise);
    EXPECT_FLOAT_EQ(turn.rotation, c.rotation);
    EXPECT_EQ(turn.snapped, c.snapped);
  }
}

TEST_F(CollectFlight, TurnSenseIsFixedByTheStartSideAndAFacingFlightAccelerates) {
  struct Case {
    float startX;
    float startAngle;
    bool clockwise;
  };
  // Both starts lie left of the goal at x 400, yet 0.05 gives the clockwise sense and 0.2 the
  // other, so the sense follows the start's own x and not the shorter way to the goal.
  for (const Case c : {Case{0.05f, 0, true}, Case{0.2f, 0, false}}) {
    SCOPED_TRACE(c.startX);
    auto& object = engine::createObject("flight");
    auto& system = object.addComponent<LookAtMoveSystem>();
    object.transform().setPosition({c.startX, 0, 0});
    // The goal is up and to the right: the short way is negative, the fixed sense may not be.
    goal->transform().setPosition({400, 400, 0});
    system.OnPlay(c.startAngle, &goal->transform(), 60, 10, 10);
    EXPECT_EQ(system.IsClockwise, c.clockwise);
    frames(1);
    const float turned = object.transform().localRotation() - c.startAngle;
    EXPECT_EQ(turned > 0, c.clockwise) << turned;
    engine::destroyImmediate(object);
  }

  auto& object = engine::createObject("facing");
  auto& system = object.addComponent<LookAtMoveSystem>();
  // Straight above the start, which is heading 0, so no turn is due and the speed-up can begin in
  // the first frame.
  goal->transform().setPosition({0, 400, 0});
  system.OnPlay(0, &goal->transform(), 60, 10, 10);
  frames(1);
  EXPECT_TRUE(system.isNeedAcc);
  EXPECT_FLOAT_EQ(motion_rules::euler360(object.transform().localRotation()), 0);
  // Both values are taken between the frames, because the second frame works out the new Acc from
  // the distance left at its start. The factor is 1 + 50 / b: 1.125 at 400 units and 1.5 at 100,
  // so the gain grows as the goal nears.
  const float before = system.Acc;
  const float b = 400 - object.transform().position().y;
  frames(1);
  EXPECT_FLOAT_EQ(system.Acc, before * (1 + 50 / b));
}

TEST_F(CollectFlight, AFlightOnItsTargetArrivesWithoutDividingByZero) {
  auto& object = engine::createObject("flight");
  auto& system = object.addComponent<LookAtMoveSystem>();
  // Start and goal coincide, so the distance is 0 and a term such as 50 / b would be infinite. The
  // flight has to arrive in its first frame, with its speeds finite and x unmoved.
  goal->transform().setPosition({30, 40, 0});
  object.transform().setPosition({30, 40, 0});
  int finished = 0;
  system.m_funtionFinish = [&finished](engine::SceneObject*) { ++finished; };
  system.OnPlay(0, &goal->transform(), 60, 10, 10);
  frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(std::isfinite(system.RotateSpeed));
  EXPECT_TRUE(std::isfinite(system.Acc));
  EXPECT_EQ(object.transform().position().x, 30);
  // An object without MoveImage is pooled as well, under its own name.
  ASSERT_EQ(pools.idle("flight").size(), 1u);
}

}  // namespace
