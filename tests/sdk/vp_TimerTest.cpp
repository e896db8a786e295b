/*
 * Steps frames by hand and checks when timers run their callbacks, how they end and what they
 * report when something fails. A due firing first goes from the scheduler to the main-thread queue
 * and runs when that queue is drained, so a callback comes about one frame after its time. That
 * gap is also where a late cancel can still stop it. The tests count calls in local variables
 * captured by reference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Frame.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "sdk/CommFun.h"
#include "sdk/time/vp_Timer.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// runUntil compares against absolute game time, not a duration: it returns at once if that time
// has passed, and it would loop for ever while the time scale is zero.
class vp_TimerTest : public sdktest::SdkFixture {
 protected:
  // Runs frames until the game time reaches seconds.
  static void runUntil(double seconds) {
    while (engine::time::time() < seconds) frames(1);
  }
};

TEST_F(vp_TimerTest, FiringsComeAtTheirGameTimesThroughTheMainThreadQueue) {
  struct Case {
    float delay;
    int iterations;
    float interval;
    std::vector<double> at;
  };
  // An interval of 0 repeats at the delay, so 1 s with 4 iterations runs at 1, 2, 3 and 4, while
  // an interval of 0.5 gives 1, 1.5 and 2.
  const Case cases[] = {
      {1, 3, 0.5f, {1, 1.5, 2}},
      {1, 4, 0, {1, 2, 3, 4}},
      {0.25f, 1, 0, {0.25}},
  };
  for (const Case& c : cases) {
    // The expected times count from zero, so each case needs the game time set back first.
    engine::reset();
    std::vector<double> ran;
    auto timer = vp_Timer::In(
        c.delay, [&ran] { ran.push_back(engine::time::time()); }, c.iterations, c.interval);
    ASSERT_NE(timer, nullptr);
    runUntil(c.at.back() + 0.2);
    ASSERT_EQ(ran.size(), c.at.size()) << c.delay;
    // The scheduler fires in the frame that reaches the time; the queue runs it at the next frame.
    for (std::size_t i = 0; i < ran.size(); ++i) EXPECT_NEAR(ran[i], c.at[i] + kFrame, 1.5 * kFrame) << i;
    EXPECT_FALSE(timer->Active());
  }
}

TEST_F(vp_TimerTest, AZeroDelayRunsInALaterFrameNeverInsideIn) {
  int calls = 0;
  auto timer = vp_Timer::In(0, [&calls] { ++calls; });
  EXPECT_EQ(calls, 0);
  frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_GT(timer->sid(), 0);
}

TEST_F(vp_TimerTest, ATwentyFiringTimerCancelledAfterItsFifthFiresNoMore) {
  int calls = 0;
  // Declared before it is assigned so that the callback can capture it and cancel the timer from
  // inside its own firing.
  std::shared_ptr<vp_Timer> timer;
  timer = vp_Timer::In(
      1,
      [&] {
        if (++calls == 5) timer->Cancel();
      },
      20, 0);
  // Uncancelled, the twentieth firing would come at 20 s, so 25 s would show any that still ran.
  runUntil(25);
  EXPECT_EQ(calls, 5);
  EXPECT_FALSE(timer->Active());
}

TEST_F(vp_TimerTest, ACancelBeforeTheFiringOrBeforeTheDrainStopsTheCallback) {
  int early = 0, queued = 0;
  auto before = vp_Timer::In(0.5f, [&early] { ++early; });
  before->Cancel();
  auto late = vp_Timer::In(0.5f, [&queued] { ++queued; });
  // Cancels at the end of the frame in which the scheduler queued the firing.
  engine::addFrameHook(engine::FramePhase::EndOfFrame, "test.cancel", [&late] {
    // No firings are left once the last one is queued, although its callback has not run yet.
    if (late && late->firingsLeft() == 0) late->Cancel();
  });
  runUntil(1.5);
  // The hook holds a reference to a local, so it must go before the test returns.
  engine::removeFrameHook(engine::FramePhase::EndOfFrame, "test.cancel");
  EXPECT_EQ(early, 0);
  EXPECT_EQ(queued, 0);
}

TEST_F(vp_TimerTest, GameTimeStopsWhileTheTimeScaleIsZero) {
  int calls = 0;
  auto timer = vp_Timer::In(1, [&calls] { ++calls; });
  engine::time::setTimeScale(0);
  // Three seconds of frames, well past the one-second delay.
  frames(180);
  EXPECT_EQ(calls, 0);
  engine::time::setTimeScale(1);
  runUntil(1.2);
  EXPECT_EQ(calls, 1);
}

TEST_F(vp_TimerTest, FailuresAreReportedWithTheTimerCode) {
  std::vector<std::string> reports;
  CommFun::hooks().report = [&reports](const std::string&, const std::map<std::string, std::string>& fields) {
    reports.push_back(fields.at("ErrMsg"));
  };
  EXPECT_EQ(vp_Timer::In(
                1, [] {}, 0),
            nullptr);
  int afterThrow = 0;
  vp_Timer::In(0.1f, [] { throw std::runtime_error("tick failed"); });
  vp_Timer::In(0.1f, [&afterThrow] { ++afterThrow; });
  vp_Timer::In(
      0.1f, [](const std::any& a) { throw std::runtime_error(std::any_cast<std::string>(a)); }, std::string("arg"));
  runUntil(0.5);
  EXPECT_EQ(afterThrow, 1);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0], "Code:10009|Msg:iterations must be at least 1, not 0");
  EXPECT_EQ(reports[1], "Code:10009|Msg:Execute Err: tick failed");
  EXPECT_EQ(reports[2], "Code:10009|Msg:ArgExecute Err: arg");
}

TEST_F(vp_TimerTest, TheDestroyCallbackRunsOnceWhenTheTimerEnds) {
  int ended = 0;
  auto once = vp_Timer::In(0.1f, [] {});
  once->RegisterDestoryCallBack([&ended](vp_Timer&) { ++ended; });
  auto repeating = vp_Timer::In(
      0.1f, [] {}, 5, 0.1f);
  repeating->RegisterDestoryCallBack([&ended](vp_Timer&) { ++ended; });
  // By now the single timer has ended, while the repeating one has fired only at about 0.1 and 0.2
  // s.
  runUntil(0.25);
  EXPECT_EQ(ended, 1);
  repeating->Cancel();
  // A second cancel must not run the destroy callback again, and a null timer is accepted.
  repeating->Cancel();
  vp_Timer::Cancel(nullptr);
  EXPECT_EQ(ended, 2);
}

}  // namespace
