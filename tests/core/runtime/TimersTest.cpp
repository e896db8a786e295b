/*
 * Drives gates, timers, clocks and the countdown label through exact steps of time and checks what
 * each shows or calls at the boundary. Most tests advance engine frames of a quarter second, while
 * the Timer tests pass seconds straight to its update. Setting the time scale to zero separates
 * what follows game time from what follows unscaled time. The countdown tests share a label with
 * its component and count the end callbacks through a probe.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/schedule/CountDown.h"
#include "core/schedule/SystemTime.h"
#include "core/schedule/TimeState.h"
#include "core/schedule/TimeValue.h"
#include "core/schedule/Timer.h"
#include "tests/core/runtime/SchedulerFixture.h"

namespace {
// Frames of a quarter second: below the engine's largest scaled step, and exact in binary.
constexpr float kQuarter = 0.25f;
}  // namespace

class TimersTest : public SchedulerTest {
 protected:
  void SetUp() override { SchedulerTest::SetUp(); }
  void TearDown() override { SchedulerTest::TearDown(); }
};

TEST_F(TimersTest, TimeStateOpensOnceItsDurationHasPassed) {
  TimeState gate;
  EXPECT_TRUE(gate.IsCan()) << "a new gate is open";
  gate.SetTime(5.0f);
  // Nine frames make 2.25 s; the eleven below bring the total to 20 frames, exactly 5 s, and the
  // boundary itself counts as passed.
  frames(9, kQuarter);
  EXPECT_FALSE(gate.IsCan());
  frames(11, kQuarter);
  EXPECT_TRUE(gate.IsCan()) << "open at exactly 5 s";
}

TEST_F(TimersTest, TimeStateFollowsTheGameClock) {
  TimeState gate;
  gate.SetTime(1.0f);
  engine::time::setTimeScale(0.0f);
  frames(10, kQuarter);
  EXPECT_FALSE(gate.IsCan()) << "stopped game time keeps the gate closed";
  engine::time::setTimeScale(1.0f);
  frames(4, kQuarter);
  EXPECT_TRUE(gate.IsCan());
}

TEST_F(TimersTest, TimersFinishInTheUpdateThatReachesTheirDuration) {
  engine::LogCapture log;
  std::vector<std::string> finished;
  Timer::StartTimer(1.0, [&] { finished.push_back("one second"); });
  Timer::StartTimer(2.0, [&] { finished.push_back("two seconds"); });
  // Half-second updates: the first timer reaches 1.0 in update 2 and the second reaches 2.0 in
  // update 4.
  for (int update = 1; update <= 4; ++update) {
    Timer::Update(0.5);
    if (update == 2) {
      EXPECT_EQ(finished, (std::vector<std::string>{"one second"}));
    }
  }
  EXPECT_EQ(finished, (std::vector<std::string>{"one second", "two seconds"}));
  EXPECT_EQ(Timer::Count(), 0u);
  EXPECT_TRUE(log.contains("FinishTimer:2")) << "counted while both were in the list";
  EXPECT_TRUE(log.contains("FinishTimer:1"));
}

TEST_F(TimersTest, StoppedTimerGoesWithoutItsCallbackAndPausedOneWaits) {
  int calls = 0;
  // The callbacks add 1 and 10, so the sum tells which of them ran.
  const int stopped = Timer::StartTimer(1.0, [&] { ++calls; });
  const int paused = Timer::StartTimer(1.0, [&] { calls += 10; });
  // Ids count up from 0, so the test relies on starting with a fresh timer list.
  EXPECT_EQ(stopped, 0);
  EXPECT_EQ(paused, 1);

  Timer::StopTimer(stopped);
  Timer::PauseTimer(paused);
  // Five seconds would finish both timers if they were running. The stopped one has left the list,
  // the paused one is still counted.
  Timer::Update(5.0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Timer::Count(), 1u);

  Timer::ResumeTimer(paused);
  Timer::StopTimer(42);  // unknown: nothing
  Timer::Update(1.0);
  EXPECT_EQ(calls, 10);
}

TEST_F(TimersTest, TimerStartedFromACallbackRunsFromTheNextUpdate) {
  int inner = 0;
  // The inner timer joins the list while an update is under way. That update must not advance it
  // as well, or it would finish at once with its 0.5 s.
  Timer::StartTimer(0.5, [&] { Timer::StartTimer(0.5, [&] { ++inner; }); });
  Timer::Update(0.5);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(Timer::Count(), 1u);
  Timer::Update(0.5);
  EXPECT_EQ(inner, 1);
}

TEST_F(TimersTest, ValueReadsAsSetForThreeSecondsThenAsAHundred) {
  EXPECT_DOUBLE_EQ(TimeValue::GPSAcc(), 100.0);
  TimeValue::SetGPSAcc(12.5);
  engine::time::setTimeScale(0.0f);  // unscaled time: the game being stopped does not matter
  // Eleven frames are 2.75 s, still within the three seconds; the twelfth reaches 3 s and the
  // reading falls back to 100.
  frames(11, kQuarter);
  EXPECT_DOUBLE_EQ(TimeValue::GPSAcc(), 12.5);
  frames(1, kQuarter);
  EXPECT_DOUBLE_EQ(TimeValue::GPSAcc(), 100.0);
}

TEST_F(TimersTest, SystemTimeRunsOnUnscaledTimeFromItsSetting) {
  engine::createObject("Clock").addComponent<SystemTime>();
  engine::time::setTimeScale(0.0f);
  frames(8, kQuarter);
  EXPECT_NE(SystemTime::Instance(), nullptr);
  EXPECT_DOUBLE_EQ(SystemTime::time(), 2.0);

  SystemTime::setTime(1000.75);
  EXPECT_TRUE(SystemTime::isApplyInfo());
  // Two frames add 0.5 s to the 1000.75 just set.
  frames(2, kQuarter);
  EXPECT_DOUBLE_EQ(SystemTime::time(), 1001.25);
  // This is a whole number but not time() with its fraction cut off: 1002 beside 1001.25.
  EXPECT_EQ(SystemTime::TrueTime(), 1000 + 2);
}

class CountDownTest : public TimersTest {
 protected:
  void SetUp() override {
    TimersTest::SetUp();
    engine::SceneObject& label = engine::createObject("Label");
    countdown = &label.addComponent<CountDown>();
    // The label text has to be assigned before a countdown starts, as shown() reads through this
    // pointer too.
    countdown->m_time = &label.addComponent<ui::Text>();
  }
  std::string shown() const { return countdown->m_time->text(); }
  CountDown* countdown = nullptr;
};

TEST_F(CountDownTest, LabelShowsWholeSecondsLeftTwiceASecondAndEndsOnce) {
  countdown->StartCountDown(65.0f, done());
  frames(1, kQuarter);
  EXPECT_EQ(shown(), "01:04") << "cut toward zero once any time has passed";
  frames(5, kQuarter);
  EXPECT_EQ(shown(), "01:03") << "refreshed at 0.5 s and 1 s, now 1.5 s in";

  // 1.5 s have passed already, and 63.5 s more make 65 s. The end is reported only after the
  // duration is exceeded, although the label already reads zero.
  runFor(63.5f, kQuarter);  // at 65 s exactly: not past the end yet
  EXPECT_EQ(probe->dones, 0);
  EXPECT_EQ(shown(), "00:00");
  frames(2, kQuarter);
  EXPECT_EQ(probe->dones, 1);
  frames(10, kQuarter);
  EXPECT_EQ(probe->dones, 1) << "the refresh loop stopped";
}

TEST_F(CountDownTest, NothingToCountEndsAtOnce) {
  countdown->StartCountDown(0.0f, done());
  EXPECT_EQ(probe->dones, 1);
  frames(4, kQuarter);
  EXPECT_EQ(probe->dones, 1);
  // The callback comes from within the start call itself, and the label is never written.
  EXPECT_EQ(shown(), "");
}

TEST_F(CountDownTest, StartingAgainRestartsWithOneRefreshLoop) {
  countdown->StartCountDown(10.0f, done());
  // Two seconds into the first countdown, which the second start replaces.
  frames(8, kQuarter);
  countdown->StartCountDown(3.0f, done());
  frames(1, kQuarter);
  EXPECT_EQ(shown(), "00:02");
  // Now 3.75 s into the second countdown, past its 3 s.
  runFor(3.5f, kQuarter);
  EXPECT_EQ(probe->dones, 1);
  // Ten more seconds go beyond the end of the first countdown as well, so a run left over from it
  // would show as a second call.
  frames(40, kQuarter);
  EXPECT_EQ(probe->dones, 1);
}
