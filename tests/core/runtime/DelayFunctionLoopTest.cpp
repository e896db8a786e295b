/*
 * Registers loops, one-shots and debounced calls with DelayFunction, steps simulated frames and
 * compares the frame numbers or values the probe recorded. The callback is the key of an entry, so
 * many cases turn on what a second registration of an equal callback does: replace the entry,
 * leave it alone or push its call back. Others cover how an entry ends: by count, by removal, with
 * its owner or from inside its own call. Calls normally come from the scheduler's walk during a
 * frame and not from the registration; the exceptions are tested here too.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/core/runtime/SchedulerFixture.h"

using Frames = std::vector<std::int64_t>;

// Frames of 1/8 s: the periods below land exactly on frame boundaries.
constexpr float kEighth = 0.125f;

// The grid starts at the registration and not at the first call: after the call in frame 1 the
// next one comes at 0.5 s, frame 4, and not half a second later in frame 5.
TEST_F(SchedulerTest, TimedLoopCallsOnFirstFrameThenOnThePeriodGrid) {
  DelayFunction::Static_RunFunctionLoop(tick(), owner, 0.5f, 0.0f);
  frames(9, kEighth);
  // Registered at time 0: calls at 0.125 s (the first walk), then at 0.5 s and 1 s.
  EXPECT_EQ(probe->tickFrames, (Frames{1, 4, 8}));
}

TEST_F(SchedulerTest, TimedLoopRegisteredAgainReplacesItsEntry) {
  DelayFunction::Static_RunFunctionLoop(tick(), owner, 0.5f, 0.0f);
  frames(1, kEighth);
  // Registered at 0.125 s with a first delay of 0.25 s, so it calls at 0.375 s, frame 3, and then
  // every second frame. The old entry would have called in frame 4, which is missing from the
  // list.
  DelayFunction::Static_RunFunctionLoop(tick(), owner, 0.25f, 0.25f);
  frames(6, kEighth);
  EXPECT_EQ(probe->tickFrames, (Frames{1, 3, 5, 7})) << "one loop, on the new period";
}

// About a dozen periods fit into one frame, yet the missed ones are not made up for: four frames
// give four calls.
TEST_F(SchedulerTest, TimedLoopShorterThanAFrameCallsOncePerFrame) {
  DelayFunction::Static_RunFunctionLoop(tick(), owner, 0.01f, 0.0f);
  frames(4, kEighth);
  EXPECT_EQ(probe->ticks, 4);
}

TEST_F(SchedulerTest, FirstDelayIsSummedFrameTime) {
  DelayFunction::Static_RunFunctionLoop(tick(), owner, 1.0f, 0.3f);
  frames(3, kEighth);
  EXPECT_EQ(probe->tickFrames, (Frames{3})) << "0.375 s is the first sum at or past 0.3 s";
}

TEST_F(SchedulerTest, CountedLoopEndsWithItsCallbackInTheFrameOfTheLastCall) {
  std::vector<std::int64_t> doneFrames;
  DelayFunction::Static_RunFunctionLoopCallBack(
      tick(), owner, 3, 1.0f, 0.0f,
      VoidDelegate::keyed(probe, "done", [&doneFrames] { doneFrames.push_back(engine::time::frameCount()); }));
  // Runs to 3 s on purpose: a fourth call on the 1 s period would fall in frame 24, the last of
  // these, so the count of three is really put to the test.
  frames(24, kEighth);
  EXPECT_EQ(probe->tickFrames, (Frames{1, 8, 16}));
  EXPECT_EQ(doneFrames, (Frames{16}));
  frames(16, kEighth);
  EXPECT_EQ(probe->ticks, 3);
}

TEST_F(SchedulerTest, CountedLoopWithParameterHandsItToTheEndCallback) {
  DelayFunction::Static_RunFunctionLoopCallBackParameter(
      tick(), owner, 2, 0.25f, 0.0f, DelayFunction::ObjectDelegate::bind(*probe, &Probe::parameter), 42);
  // The two calls come at 0.125 s and 0.25 s; the third frame would show a call too many.
  frames(3, kEighth);
  EXPECT_EQ(probe->ticks, 2);
  EXPECT_EQ(probe->parameters, (std::vector<int>{42}));
}

TEST_F(SchedulerTest, IndexedLoopPassesIndicesInOrderThenEnds) {
  DelayFunction::Static_RunFunctionLoopCallBackIndex(index(), owner, 3, 0.25f, 0.0f, done());
  frames(1, kEighth);
  EXPECT_EQ(probe->indices, (std::vector<int>{0}));
  frames(10, kEighth);
  EXPECT_EQ(probe->indices, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(probe->dones, 1);
}

TEST_F(SchedulerTest, IndexedLoopWithoutCycleRunsEveryIndexAtOnce) {
  // A cycle of 0 does everything inside the registration, the end callback included. No frame is
  // run before the checks.
  DelayFunction::Static_RunFunctionLoopCallBackIndex(index(), owner, 4, 0.0f, 0.0f, done());
  EXPECT_EQ(probe->indices, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(probe->dones, 1);
}

// A count below 1, or no scheduler at all: the end callback runs at once and the loop never.
TEST_F(SchedulerTest, CountedLoopsWithoutCountOrSchedulerEndAtOnce) {
  using Register = std::function<void(int count)>;
  // The lambdas read owner and probe when they are called, not when this table is built. That
  // matters because the loop below makes both anew for each case.
  const std::vector<std::pair<std::string, Register>> kinds = {
      {"callback", [&](int n) { DelayFunction::Static_RunFunctionLoopCallBack(tick(), owner, n, 1.0f, 0.0f, done()); }},
      {"parameter",
       [&](int n) {
         DelayFunction::Static_RunFunctionLoopCallBackParameter(
             tick(), owner, n, 1.0f, 0.0f, DelayFunction::ObjectDelegate::bind(*probe, &Probe::parameter), 7);
       }},
      {"index",
       [&](int n) { DelayFunction::Static_RunFunctionLoopCallBackIndex(index(), owner, n, 1.0f, 0.0f, done()); }},
  };
  for (bool withScheduler : {true, false}) {
    for (const auto& [kind, registerLoop] : kinds) {
      SCOPED_TRACE(kind + (withScheduler ? ", count 0" : ", no scheduler"));
      // Clears the scene so that withScheduler alone decides whether a scheduler exists. The
      // pointers to the owner and probe of the round before are replaced right after.
      engine::reset();
      if (withScheduler) engine::createObject("DelayFunction").addComponent<DelayFunction>();
      owner = &engine::createObject("Owner");
      probe = &owner->addComponent<Probe>();

      // Count 0 is used with a scheduler and count 3 without one, so each round has just one
      // reason to end at once.
      registerLoop(withScheduler ? 0 : 3);
      // The parameter kind ends through parameters and the other two through dones, so the sum
      // holds for all three.
      EXPECT_EQ(probe->dones + static_cast<int>(probe->parameters.size()), 1) << "ended at once";
      frames(20, kEighth);
      EXPECT_EQ(probe->ticks, 0);
      EXPECT_TRUE(probe->indices.empty());
      EXPECT_EQ(probe->dones + static_cast<int>(probe->parameters.size()), 1);
    }
  }
}

TEST_F(SchedulerTest, CountedLoopRegisteringItselfFromItsLastCallEnds) {
  int registrations = 0;
  probe->onTick = [&] {
    // The probe has already counted the running call when onTick runs, so 2 means the second and
    // last call of the loop.
    if (probe->ticks == 2) {
      ++registrations;
      DelayFunction::Static_RunFunctionLoopCallBack(tick(), owner, 5, 0.125f, 0.0f, done());
    }
  };
  DelayFunction::Static_RunFunctionLoopCallBack(tick(), owner, 2, 0.125f, 0.0f, done());
  frames(10, kEighth);
  EXPECT_EQ(registrations, 1);
  EXPECT_EQ(probe->ticks, 2) << "the key goes after the last call, taking the new registration with it";
  EXPECT_EQ(probe->dones, 1);
}

// The entry is removed while the walk is calling it. With a period of one frame a surviving loop
// would have been called in each of the five frames.
TEST_F(SchedulerTest, LoopRemovedFromItsOwnCallIsNotCalledAgain) {
  probe->onTick = [&] { DelayFunction::Static_RemoveRunFunctionLoop(tick()); };
  DelayFunction::Static_RunFunctionLoop(tick(), owner, 0.125f, 0.0f);
  frames(5, kEighth);
  EXPECT_EQ(probe->ticks, 1);
}

TEST_F(SchedulerTest, PerFrameLoopRunsItsCountThenGoesTheFrameAfter) {
  DelayFunction::Static_RunFunctionLoopUpdate(tick(), owner, 3);
  frames(3);
  EXPECT_EQ(probe->tickFrames, (Frames{1, 2, 3}));
  // The third call uses up the count but leaves the entry in place; the walk of the next frame
  // drops it without a call. Code that asks right after the last call still gets true.
  EXPECT_TRUE(DelayFunction::Static_IsRunFunctionLoopUpdate(tick()));
  frames(1);
  EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(tick()));
  EXPECT_EQ(probe->ticks, 3);
}

TEST_F(SchedulerTest, EndlessPerFrameLoopRunsUntilRemoved) {
  DelayFunction::Static_RunFunctionLoopUpdate(tick(), owner, -1);
  frames(5);
  DelayFunction::Static_RemoveRunFunctionLoopUpdate(tick());
  frames(5);
  EXPECT_EQ(probe->ticks, 5);
}

TEST_F(SchedulerTest, PerFrameLoopOfNoCallsIsRemovedWithoutACall) {
  DelayFunction::Static_RunFunctionLoopUpdate(tick(), owner, 0);
  frames(2);
  EXPECT_EQ(probe->ticks, 0);
  EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(tick()));
}

TEST_F(SchedulerTest, PerFrameLoopKeptWhenRegisteredAgainWithTheSecondForm) {
  DelayFunction::Static_RunFunctionLoopUpdate2(tick(), owner, 2);
  DelayFunction::Static_RunFunctionLoopUpdate2(tick(), owner, 2);
  frames(1);
  // One of the two calls is used up here. Since the entry is kept as it is, only one more follows;
  // a restarted count would have made three in all.
  DelayFunction::Static_RunFunctionLoopUpdate2(tick(), owner, 2);
  frames(5);
  EXPECT_EQ(probe->ticks, 2);

  // The first form replaces: the count starts again.
  DelayFunction::Static_RunFunctionLoopUpdate(tick(), owner, 2);
  frames(1);
  DelayFunction::Static_RunFunctionLoopUpdate(tick(), owner, 2);
  frames(5);
  // Two calls from the first part, one before the replacement and two from the fresh count.
  EXPECT_EQ(probe->ticks, 5);
}

// The endless entry of the dead probe stays in the table. The second form leaves an entry with an
// equal key alone, so if a key were only an address, a new probe at that address would be taken as
// registered and never called.
TEST_F(SchedulerTest, NewTargetAtAFreedPlaceIsNotTakenForTheOldOne) {
  DelayFunction::Static_RunFunctionLoopUpdate2(tick(), owner, -1);
  engine::destroyImmediate(*owner);

  // Objects made now may reuse the freed memory; the callback of the new probe is still a new key.
  for (int i = 0; i < 4; ++i) {
    owner = &engine::createObject("Owner");
    probe = &owner->addComponent<Probe>();
    EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(tick()));
    DelayFunction::Static_RunFunctionLoopUpdate2(tick(), owner, 1);
    frames(1);
    EXPECT_EQ(probe->ticks, 1);
    engine::destroyImmediate(*owner);
  }
}

TEST_F(SchedulerTest, UnscaledOneShotCallsOnceAfterItsTime) {
  DelayFunction::Static_RunFunctionForSecondsUnscaledTime(tick(), owner, 0.5f);
  frames(3, kEighth);
  EXPECT_EQ(probe->ticks, 0);
  frames(1, kEighth);
  EXPECT_EQ(probe->tickFrames, (Frames{4}));
  frames(8, kEighth);
  EXPECT_EQ(probe->ticks, 1);

  DelayFunction::Static_RunFunctionForSecondsUnscaledTime(tick(), owner, 0.0f);
  // The count is read without running a frame: the call came from the registration.
  EXPECT_EQ(probe->ticks, 2) << "a time of 0 calls at once";
}

// Each call registers the next one 0.25 s later, two frames on. Unlike the counted loop above, the
// new registration outlives the call that made it.
TEST_F(SchedulerTest, OneShotMayRegisterItselfAgainFromItsCall) {
  probe->onTick = [&] {
    if (probe->ticks < 3) DelayFunction::Static_RunFunctionForSecondsUnscaledTime(tick(), owner, 0.25f);
  };
  DelayFunction::Static_RunFunctionForSecondsUnscaledTime(tick(), owner, 0.25f);
  frames(12, kEighth);
  EXPECT_EQ(probe->tickFrames, (Frames{2, 4, 6}));
}

TEST_F(SchedulerTest, DebouncedCallFiresOnceAfterTheLastRegistration) {
  std::vector<double> calledAt;
  auto call = VoidDelegate::keyed(probe, "debounced", [&] { calledAt.push_back(engine::time::time()); });
  // Registrations are 0.5 s apart, shorter than the delay of 1 s, so each one puts the call off
  // again. Ten of them lead to a single call, 1 s after the last.
  for (int i = 0; i < 10; ++i) {
    DelayFunction::Static_RunFunctionInfiniteDelay(call, owner, 1.0f);
    frames(4, kEighth);
  }
  // The last registration was at 4.5 s.
  frames(16, kEighth);
  ASSERT_EQ(calledAt.size(), 1u);
  EXPECT_DOUBLE_EQ(calledAt[0], 5.5);
}

TEST_F(SchedulerTest, DebouncedCallKeepsItsFirstOwner) {
  engine::SceneObject& first = engine::createObject("First");
  engine::SceneObject& second = engine::createObject("Second");
  DelayFunction::Static_RunFunctionInfiniteDelay(tick(), &first, 0.25f);
  // Restarts the wait but leaves the entry with its first owner. Destroying that one therefore
  // cancels the call although the second owner is alive.
  DelayFunction::Static_RunFunctionInfiniteDelay(tick(), &second, 0.25f);
  engine::destroyImmediate(first);
  frames(4, kEighth);
  EXPECT_EQ(probe->ticks, 0) << "the entry went with its first owner";
}
