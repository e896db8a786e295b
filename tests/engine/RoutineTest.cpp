#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/EngineFixture.h"

using engine::Routine;
using engine::SceneObject;

namespace {

// Counts how far each routine got; its routines are written inline in the tests below.
class Runner : public engine::Component {};

struct Progress {
  int step = 0;
  std::int64_t resumedAtFrame = -1;
};

Routine waitScaled(Progress& p, float seconds) {
  p.step = 1;
  co_await engine::waitSeconds(seconds);
  p.step = 2;
  p.resumedAtFrame = engine::time::frameCount();
}

Routine waitUnscaled(Progress& p, float seconds) {
  p.step = 1;
  co_await engine::waitSecondsUnscaled(seconds);
  p.step = 2;
  p.resumedAtFrame = engine::time::frameCount();
}

Routine everyFrame(Progress& p) {
  for (;;) {
    ++p.step;
    co_await engine::nextFrame();
  }
}

Routine fixedSteps(Progress& p, int count) {
  for (int i = 0; i < count; ++i) co_await engine::nextFixedStep();
  p.step = count;
  p.resumedAtFrame = engine::time::fixedStepCount();
}

class RoutineTest : public EngineTest {
 protected:
  Runner& runner() { return engine::createObject("runner").addComponent<Runner>(); }
};

TEST_F(RoutineTest, FirstSegmentRunsAtOnce) {
  Progress p;
  runner().startRoutine(waitScaled(p, 1));
  EXPECT_EQ(p.step, 1);
}

struct WaitCase {
  const char* name;
  bool unscaled;
  float timeScale;
  float seconds;
  std::int64_t resumesAtFrame;  // -1: still waiting after 120 frames
  friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheFirstFrameTheTimeHasPassed) {
  const WaitCase& c = GetParam();
  engine::time::setTimeScale(c.timeScale);
  Progress p;
  runner().startRoutine(c.unscaled ? waitUnscaled(p, c.seconds) : waitScaled(p, c.seconds));
  frames(120);
  EXPECT_EQ(p.resumedAtFrame, c.resumesAtFrame);
}

INSTANTIATE_TEST_SUITE_P(Routines, RoutineWaitTest,
                         ::testing::Values(WaitCase{"ScaledHalfSecond", false, 1, 0.5f, 30},
                                           WaitCase{"ScaledAtDoubleSpeed", false, 2, 0.5f, 15},
                                           WaitCase{"ScaledStopsAtTimeScaleZero", false, 0, 0.5f, -1},
                                           WaitCase{"UnscaledRunsAtTimeScaleZero", true, 0, 0.5f, 30},
                                           WaitCase{"ZeroWaitsOneFrame", false, 1, 0, 1},
                                           WaitCase{"NegativeWaitsOneFrame", false, 1, -2.0f, 1},
                                           WaitCase{"UnscaledNegativeWaitsOneFrame", true, 1, -2.0f, 1},
                                           WaitCase{"NotANumberNeverComes", false, 1, std::nanf(""), -1},
                                           WaitCase{"UnscaledNotANumberNeverComes", true, 1, std::nanf(""), -1},
                                           WaitCase{"InfinityNeverComes", false, 1, INFINITY, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  Progress p;
  runner().startRoutine(everyFrame(p));
  EXPECT_EQ(p.step, 1);
  frames(3);
  EXPECT_EQ(p.step, 4);
}

TEST_F(RoutineTest, FixedStepWaitsCountFixedSteps) {
  engine::time::setFixedDeltaTime(0.02f);
  Progress p;
  runner().startRoutine(fixedSteps(p, 5));
  frames(5);  // 1/60 s frames: five frames hold four fixed steps
  EXPECT_EQ(p.step, 0);
  frames(1);
  EXPECT_EQ(p.step, 5);
  EXPECT_EQ(p.resumedAtFrame, 5);
}

struct Sentinel {
  bool* destroyed;
  ~Sentinel() { *destroyed = true; }
};

Routine holdsSentinel(bool* destroyed, Progress& p) {
  Sentinel s{destroyed};
  for (;;) {
    ++p.step;
    co_await engine::nextFrame();
  }
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponent) {
  bool localsDestroyed = false;
  Progress p;
  Runner& r = runner();
  r.startRoutine(holdsSentinel(&localsDestroyed, p));
  frames(2);
  EXPECT_EQ(p.step, 3);
  engine::destroy(r.object());
  EXPECT_FALSE(localsDestroyed);
  frames(1);
  EXPECT_TRUE(localsDestroyed) << "the routine's locals go with the component";
  EXPECT_EQ(p.step, 4) << "it ran in the frame that destroyed it, before the destroy phase";
  frames(3);
  EXPECT_EQ(p.step, 4);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
  Progress a, b;
  Runner& r = runner();
  engine::RoutineId first = r.startRoutine(everyFrame(a));
  r.startRoutine(everyFrame(b));
  r.stopRoutine(first);
  frames(2);
  EXPECT_EQ(a.step, 1);
  EXPECT_EQ(b.step, 3);
}

Routine destroysOwnObject(Runner& owner, Progress& p) {
  co_await engine::nextFrame();
  p.step = 1;
  engine::destroyImmediate(owner.object());
  p.step = 2;  // the frame lives on until this segment ends
  co_await engine::nextFrame();
  p.step = 3;
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
  Progress p;
  Runner& r = runner();
  r.startRoutine(destroysOwnObject(r, p));
  frames(3);
  EXPECT_EQ(p.step, 2);
}

Routine untilFlag(const bool& flag, Progress& p) {
  co_await engine::waitUntil([&flag] { return flag; });
  p.step = 1;
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
  bool flag = false;
  Progress p;
  runner().startRoutine(untilFlag(flag, p));
  frames(3);
  EXPECT_EQ(p.step, 0);
  flag = true;
  frames(1);
  EXPECT_EQ(p.step, 1);
}

// What another layer (HTTP, downloads) gives a routine to wait for.
class FakeRequest : public engine::PendingOperation {
 public:
  bool done() const override { return finished; }
  bool finished = false;
};

Routine waitsForRequest(std::shared_ptr<FakeRequest> request, Progress& p) {
  co_await request;
  p.step = 1;
  p.resumedAtFrame = engine::time::frameCount();
}

TEST_F(RoutineTest, PendingOperationIsPolledAfterBeforeRoutinesHooks) {
  auto request = std::make_shared<FakeRequest>();
  Progress p;
  runner().startRoutine(waitsForRequest(request, p));
  frames(2);
  EXPECT_EQ(p.step, 0);
  // The HTTP layer completes requests in its BeforeRoutines hook; the routine sees it the same frame.
  engine::addFrameHook(engine::FramePhase::BeforeRoutines, "net", [&] { request->finished = true; });
  frames(1);
  EXPECT_EQ(p.step, 1);
  EXPECT_EQ(p.resumedAtFrame, 3);
  engine::removeFrameHook(engine::FramePhase::BeforeRoutines, "net");
}

TEST_F(RoutineTest, FinishedOperationGoesOnAtOnce) {
  auto request = std::make_shared<FakeRequest>();
  request->finished = true;
  Progress p;
  runner().startRoutine(waitsForRequest(request, p));
  EXPECT_EQ(p.step, 1);
}

Routine waitsForOther(engine::RoutineId other, Progress& p) {
  co_await engine::waitForRoutine(other);
  p.step = 1;
  p.resumedAtFrame = engine::time::frameCount();
}

TEST_F(RoutineTest, WaitForRoutineResumesAfterItEnds) {
  Progress inner, outer;
  Runner& r = runner();
  engine::RoutineId id = r.startRoutine(waitScaled(inner, 0.1f));
  EXPECT_TRUE(engine::isRoutineRunning(id));
  r.startRoutine(waitsForOther(id, outer));
  frames(10);
  EXPECT_FALSE(engine::isRoutineRunning(id));
  EXPECT_EQ(inner.resumedAtFrame, 6);
  EXPECT_EQ(outer.resumedAtFrame, 6) << "started later, it is resumed after the first in the same frame";
  EXPECT_FALSE(engine::isRoutineRunning(0));
}

// ---- resume order -----------------------------------------------------------------------------------------

using Log = std::vector<std::string>;

void note(Log& log, const std::string& name) {
  log.push_back(std::to_string(engine::time::frameCount()) + ":" + name);
}

// Writes its name each time it goes on, waiting the same way `rounds` times.
Routine logs(Log& log, std::string name, std::function<engine::WaitAwaitable()> wait, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    co_await wait();
    note(log, name);
  }
}

// Whatever each one waits for, the routines due in a walk go on in the order they were started, not in the
// order of their wake times.
TEST_F(RoutineTest, RoutinesDueTogetherGoOnInStartOrder) {
  Log log;
  bool flag = false;
  engine::time::setFixedDeltaTime(0.02f);
  Runner& r = runner();
  struct Start {
    const char* name;
    std::function<engine::WaitAwaitable()> wait;
    int rounds;
  };
  const Start starts[] = {
      {"late", [] { return engine::waitSeconds(0.05f); }, 1},          // due in frame 3
      {"frame", [] { return engine::nextFrame(); }, 4},
      {"early", [] { return engine::waitSeconds(0.04f); }, 1},         // due in frame 3 as well
      {"unscaled", [] { return engine::waitSecondsUnscaled(0.02f); }, 2},  // frames 2 and 4
      {"flag", [&flag] { return engine::waitUntil([&flag] { return flag; }); }, 1},
      {"zero", [] { return engine::waitSeconds(0); }, 3},
      {"fixed", [] { return engine::nextFixedStep(); }, 2},
  };
  for (const Start& s : starts) r.startRoutine(logs(log, s.name, s.wait, s.rounds));
  frames(2);
  flag = true;
  frames(3);
  EXPECT_EQ(log, (Log{"1:frame", "1:zero",                                              //
                      "2:fixed", "2:frame", "2:unscaled", "2:zero",                       //
                      "3:fixed", "3:late", "3:frame", "3:early", "3:flag", "3:zero",      //
                      "4:frame", "4:unscaled"}));
}

// A routine started during a walk, even one that is due at once, waits for the next walk; one that a routine
// ahead of it stops does not go on.
TEST_F(RoutineTest, AWalkTakesOnlyTheRoutinesThatWereWaitingWhenItBegan) {
  Log log;
  Runner& r = runner();
  engine::RoutineId victim = 0;
  auto starter = [&]() -> Routine {
    co_await engine::nextFrame();
    note(log, "starter");
    r.startRoutine(logs(log, "started", [] { return engine::waitSeconds(0); }, 1));
    r.stopRoutine(victim);
  };
  r.startRoutine(starter());
  victim = r.startRoutine(logs(log, "victim", [] { return engine::waitSeconds(0); }, 1));
  frames(3);
  EXPECT_EQ(log, (Log{"1:starter", "2:started"}));
  EXPECT_FALSE(engine::isRoutineRunning(victim));
}

// Stopped while asleep, a routine is gone at once and never goes on; the others keep their wake times.
TEST_F(RoutineTest, StoppingASleepingRoutineLeavesTheOthersOnTime) {
  Log log;
  Runner& r = runner();
  std::vector<engine::RoutineId> ids;
  for (int i = 0; i < 6; ++i)
    ids.push_back(r.startRoutine(logs(log, "r" + std::to_string(i), [i] { return engine::waitSeconds(0.1f * (6 - i)); }, 1)));
  for (int i : {1, 4}) r.stopRoutine(ids[static_cast<std::size_t>(i)]);
  for (int i : {1, 4}) EXPECT_FALSE(engine::isRoutineRunning(ids[static_cast<std::size_t>(i)]));
  frames(40);
  EXPECT_EQ(log, (Log{"6:r5", "18:r3", "24:r2", "36:r0"}));
  for (engine::RoutineId id : ids) EXPECT_FALSE(engine::isRoutineRunning(id));
}

// Wake times that never come (not a number, infinity) neither go on nor hold back the waits around them.
TEST_F(RoutineTest, WaitsThatNeverComeHoldNoOneBack) {
  Log log;
  Runner& r = runner();
  r.startRoutine(logs(
      log, "nan", [] { return engine::waitSeconds(std::nanf("")); }, 1));
  r.startRoutine(logs(
      log, "soon", [] { return engine::waitSeconds(0.05f); }, 2));
  r.startRoutine(logs(
      log, "never", [] { return engine::waitSeconds(INFINITY); }, 1));
  r.startRoutine(logs(
      log, "unscaled", [] { return engine::waitSecondsUnscaled(std::nanf("")); }, 1));
  r.startRoutine(logs(
      log, "later", [] { return engine::waitSecondsUnscaled(0.1f); }, 1));
  frames(10);
  EXPECT_EQ(log, (Log{"3:soon", "6:soon", "6:later"}));
}

// ---- timed calls ------------------------------------------------------------------------------------------

// The routine a timed call stands in for.
Routine waitThenCall(float seconds, engine::Callback<> call, engine::Handle<engine::EngineObject> alsoAlive) {
  co_await engine::waitSeconds(seconds);
  if (alsoAlive.alive()) call.call();
}

// A timed call goes on as that routine would: in the same frame and the same place among the routines in start
// order, also for no time or a time in the past, while the time scale is 0, when a call starts another one, and
// when one throws; it does not call once what it waits with is gone, and ends with its component or its stop.
TEST_F(RoutineTest, ATimedCallGoesOnLikeTheRoutineThatWaitsAndThenCalls) {
  Log log;
  auto run = [&log](bool asCalls) {
    engine::reset();
    log.clear();
    engine::LogCapture errors;
    Runner& r = engine::createObject("runner").addComponent<Runner>();
    Runner& doomed = engine::createObject("doomed").addComponent<Runner>();
    SceneObject& kept = engine::createObject("kept");
    SceneObject& gone = engine::createObject("gone");
    auto start = [asCalls](Runner& on, float seconds, engine::Callback<> call, const SceneObject& with) {
      return asCalls ? on.callAfterSeconds(seconds, std::move(call), &with)
                     : on.startRoutine(waitThenCall(seconds, std::move(call), &with));
    };
    auto noting = [&log](const std::string& name) {
      return engine::Callback<>::keyed(name, [&log, name] { note(log, name); });
    };
    r.startRoutine(logs(
        log, "frames", [] { return engine::nextFrame(); }, 8));
    struct Wait {
      const char* name;
      float seconds;
    };
    const Wait waits[] = {{"late", 0.1f},  {"zero", 0},         {"past", -1},
                          {"soon", 0.05f}, {"soon too", 0.05f}, {"one frame", 1.0f / 60.0f}};
    for (const Wait& w : waits) start(r, w.seconds, noting(w.name), kept);
    start(r, 0.02f, noting("with a gone object"), gone);
    const engine::RoutineId stopped = start(r, 0.02f, noting("stopped"), kept);
    EXPECT_TRUE(engine::isRoutineRunning(stopped));
    r.stopRoutine(stopped);
    EXPECT_FALSE(engine::isRoutineRunning(stopped));
    start(doomed, 0.02f, noting("with a destroyed component"), kept);
    start(r, 0.03f,
          engine::Callback<>::keyed("starter",
                                    [&, start, noting] {
                                      note(log, "starter");
                                      start(r, 0, noting("started"), kept);
                                    }),
          kept);
    start(r, 0.03f, engine::Callback<>::keyed("thrower", [] { throw std::runtime_error("no"); }), kept);
    frames(1);
    engine::destroyImmediate(gone);
    engine::destroyImmediate(doomed.object());
    frames(2);
    engine::time::setTimeScale(0);
    frames(3);
    engine::time::setTimeScale(1);
    frames(6);
    EXPECT_EQ(errors.lines().size(), 1u);
  };
  run(false);
  const Log routines = log;
  run(true);
  EXPECT_EQ(log, routines);
  EXPECT_EQ(routines,
            (Log{"1:frames", "1:zero", "1:past", "1:one frame", "2:frames", "2:starter", "3:frames", "3:soon",
                 "3:soon too", "3:started", "4:frames", "5:frames", "6:frames", "7:frames", "8:frames", "9:late"}));
}

// Timed calls alive together in their hundreds, with the places of ended and stopped calls taken again by new
// ones: each calls its own callback once, and the calls due in one walk go in start order.
TEST_F(RoutineTest, ManyTimedCallsAtOnceEachCallTheirOwnCallbackOnce) {
  Runner& r = runner();
  const SceneObject& with = r.object();
  std::vector<int> called;
  auto calling = [&called](int n) {
    return engine::Callback<>::keyed(std::to_string(n), [&called, n] { called.push_back(n); });
  };
  std::vector<engine::RoutineId> ids;
  for (int n = 0; n < 150; ++n) ids.push_back(r.callAfterSeconds(n < 100 ? 0.05f : 0.01f, calling(n), &with));
  for (int n = 0; n < 150; n += 3) r.stopRoutine(ids[n]);
  frames(2);  // the short ones that were not stopped have called
  for (int n = 150; n < 230; ++n) r.callAfterSeconds(0.01f, calling(n), &with);
  frames(4);
  std::vector<int> expected;
  for (int n = 100; n < 150; ++n)
    if (n % 3 != 0) expected.push_back(n);
  for (int n = 0; n < 100; ++n)
    if (n % 3 != 0) expected.push_back(n);
  for (int n = 150; n < 230; ++n) expected.push_back(n);
  EXPECT_EQ(called, expected);
}

}  // namespace
