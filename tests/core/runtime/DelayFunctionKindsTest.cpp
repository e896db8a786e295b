// What every kind of entry does when its owner goes, when the time scale is 0, and when entries are added
// from inside the scheduler's own walk.
#include <functional>
#include <string>
#include <vector>

#include "tests/core/runtime/SchedulerFixture.h"

namespace {

// An eighth is exact in binary, so frame times add up without rounding: 0.25 s is exactly two
// frames and eight frames are exactly 1 s.
constexpr float kEighth = 0.125f;

// The name labels a failure and also picks out the exceptions in the tests below, so renaming a
// kind changes what those tests expect of it.
struct Kind {
  std::string name;
  std::function<void(Probe& target, DelayFunction::Owner)> start;
};

// Delegates built twice from the same probe and method count as the same key, so a test can ask
// about an entry by calling this again instead of keeping the delegate it registered.
DelayFunction::VoidDelegate tickOf(Probe& p) {
  return DelayFunction::VoidDelegate::bind(p, &Probe::tick);
}
DelayFunction::IntDelegate indexOf(Probe& p) {
  return DelayFunction::IntDelegate::bind(p, &Probe::index);
}

// One registration of each kind that would call within a second.
std::vector<Kind> everyKind() {
  using D = DelayFunction;
  // The short delays leave room for a call within the eight frames of 1/8 s that the tests run.
  // The count of -1 makes the per-frame loop endless, so it never leaves the table by itself.
  return {
      {"timed loop", [](Probe& p, auto o) { D::Static_RunFunctionLoop(tickOf(p), o, 0.25f, 0.25f); }},
      {"counted loop", [](Probe& p, auto o) { D::Static_RunFunctionLoopCallBack(tickOf(p), o, 2, 0.25f, 0.25f, {}); }},
      {"per-frame loop", [](Probe& p, auto o) { D::Static_RunFunctionLoopUpdate(tickOf(p), o, -1); }},
      {"unscaled one-shot", [](Probe& p, auto o) { D::Static_RunFunctionForSecondsUnscaledTime(tickOf(p), o, 0.25f); }},
      {"debounced call", [](Probe& p, auto o) { D::Static_RunFunctionInfiniteDelay(tickOf(p), o, 0.25f); }},
      {"indexed loop",
       [](Probe& p, auto o) { D::Static_RunFunctionLoopCallBackIndex(indexOf(p), o, 2, 0.25f, 0.25f, {}); }},
      {"one-shot routine", [](Probe& p, auto o) { D::Static_RunFunctionForSeconds(tickOf(p), o, 0.25f); }},
      {"int one-shot routine", [](Probe& p, auto o) { D::Static_RunIntFunctionForSeconds(indexOf(p), 5, o, 0.25f); }},
      {"fixed-step routine", [](Probe& p, auto o) { D::Static_RunFunctionForFixed(tickOf(p), o, 3); }},
  };
}

// The int kinds report through index and the others through tick. Adding both lets one check serve
// for each kind without knowing which method it calls.
int callsOf(const Probe& p) {
  return p.ticks + static_cast<int>(p.indices.size());
}

}  // namespace

TEST_F(SchedulerTest, EveryKindCallsWhileItsOwnerLives) {
  for (const Kind& kind : everyKind()) {
    SCOPED_TRACE(kind.name);
    // Each kind gets its own target. Entries of earlier rounds, such as the endless per-frame
    // loop, are still registered and would otherwise add their calls to this count.
    Probe& target = engine::createObject("Target").addComponent<Probe>();
    kind.start(target, owner);
    frames(8, kEighth);
    // The loops call several times within the second and the one-shots once, so only the lower
    // bound is common to them.
    EXPECT_GE(callsOf(target), 1);
  }
}

TEST_F(SchedulerTest, OwnerDestroyedBeforeTheFirstCallStopsEveryKind) {
  for (const Kind& kind : everyKind()) {
    SCOPED_TRACE(kind.name);
    engine::SceneObject& doomed = engine::createObject("Doomed");
    Probe& target = engine::createObject("Target").addComponent<Probe>();
    kind.start(target, &doomed);
    // Destroyed at once and before any frame has run, so even a call due on the first frame finds
    // its owner gone.
    engine::destroyImmediate(doomed);
    frames(8, kEighth);
    EXPECT_EQ(callsOf(target), 0);
    // Only a per-frame entry stays registered, skipped, until it is removed.
    EXPECT_EQ(DelayFunction::Static_IsRunFunctionLoopUpdate(tickOf(target)), kind.name == "per-frame loop");
  }
}

// The owner stays alive throughout, so nothing but the loss of the target can stop the calls. No
// count is compared, because the probe that held it no longer exists.
TEST_F(SchedulerTest, TargetDestroyedWhileTheOwnerLivesCountsAsGone) {
  for (const Kind& kind : everyKind()) {
    SCOPED_TRACE(kind.name);
    engine::SceneObject& targetObject = engine::createObject("Target");
    Probe& target = targetObject.addComponent<Probe>();
    kind.start(target, owner);
    engine::destroyImmediate(targetObject);
    frames(8, kEighth);  // nothing may reach the destroyed probe (the sanitizer build would see it)
  }
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsScaledKindsAndRunsTheOthers) {
  // Set before anything is registered, so no scaled time passes for any of the kinds, while frames
  // and unscaled time go on.
  engine::time::setTimeScale(0.0f);
  for (const Kind& kind : everyKind()) {
    SCOPED_TRACE(kind.name);
    Probe& target = engine::createObject("Target").addComponent<Probe>();
    kind.start(target, owner);
    frames(8, kEighth);
    // The per-frame loop counts frames and the unscaled one-shot measures unscaled time. The
    // fixed-step routine is among those that wait: no call comes from it at scale 0.
    const bool runs = kind.name == "per-frame loop" || kind.name == "unscaled one-shot";
    EXPECT_EQ(callsOf(target) > 0, runs);
  }
}

TEST_F(SchedulerTest, EntryAddedToTheTableBeingWalkedWaitsForTheNextFrame) {
  Probe& late = engine::createObject("Late").addComponent<Probe>();
  probe->onTick = [&] {
    DelayFunction::Static_RunFunctionLoopUpdate(VoidDelegate::bind(late, &Probe::tick), owner, -1);
  };
  // With a count of 1 the probe is called in frame 1 only, so the other entry is registered once
  // and not replaced in a later frame. Its first call comes in frame 2.
  DelayFunction::Static_RunFunctionLoopUpdate(tick(), owner, 1);
  frames(1);
  EXPECT_EQ(late.ticks, 0);
  frames(1);
  EXPECT_EQ(late.tickFrames, (std::vector<std::int64_t>{2}));
}

TEST_F(SchedulerTest, EntryAddedToALaterTableRunsInTheSameFrame) {
  Probe& late = engine::createObject("Late").addComponent<Probe>();
  // The timed loops are walked before the per-frame loops.
  probe->onTick = [&] {
    DelayFunction::Static_RunFunctionLoopUpdate(VoidDelegate::bind(late, &Probe::tick), owner, 1);
  };
  // A first delay of 0 makes the call in the walk of frame 1. The per-frame table has yet to be
  // walked then, so the entry added from the call still runs in frame 1.
  DelayFunction::Static_RunFunctionLoopCallBack(tick(), owner, 1, 1.0f, 0.0f, {});
  frames(1);
  EXPECT_EQ(late.tickFrames, (std::vector<std::int64_t>{1}));
}

TEST_F(SchedulerTest, EntryRemovedByAnEarlierCallOfTheSameWalkIsNotCalled) {
  Probe& second = engine::createObject("Second").addComponent<Probe>();
  const VoidDelegate secondTick = VoidDelegate::bind(second, &Probe::tick);
  // The removal is repeated in each of the three frames; from the second frame on the key is
  // already gone and the call does nothing.
  probe->onTick = [&] { DelayFunction::Static_RemoveRunFunctionLoopUpdate(secondTick); };
  DelayFunction::Static_RunFunctionLoopUpdate(tick(), owner, -1);
  // Registered after the probe's entry, so the walk reaches the probe first and the removal comes
  // before this entry's turn.
  DelayFunction::Static_RunFunctionLoopUpdate(secondTick, owner, -1);
  frames(3);
  EXPECT_EQ(probe->ticks, 3);
  EXPECT_EQ(second.ticks, 0);
}

TEST_F(SchedulerTest, OneShotRoutinesAreNeitherKeyedNorReplaced) {
  DelayFunction::Static_RunFunctionForSeconds(tick(), owner, 0.25f);
  DelayFunction::Static_RunFunctionForSeconds(tick(), owner, 0.5f);
  DelayFunction::Static_RunIntFunctionForSeconds(index(), 9, owner, 0.25f);
  frames(1, kEighth);
  EXPECT_EQ(probe->ticks, 0);
  frames(5, kEighth);
  EXPECT_EQ(probe->ticks, 2);
  EXPECT_EQ(probe->indices, (std::vector<int>{9}));
}

TEST_F(SchedulerTest, FixedStepWaitCountsStepsAndZeroCallsAtOnce) {
  // A wait of 0 steps calls from inside the registration; no frame has run when the count is
  // checked.
  DelayFunction::Static_RunFunctionForFixed(tick(), owner, 0);
  EXPECT_EQ(probe->ticks, 1);

  const std::int64_t before = engine::time::fixedStepCount();
  // Starts at a value no step count can match, so a callback that never ran fails the comparison
  // below.
  std::int64_t calledAtStep = -1;
  auto atStep = VoidDelegate::keyed(probe, "step", [&] { calledAtStep = engine::time::fixedStepCount(); });
  DelayFunction::Static_RunFunctionForFixed(atStep, owner, 3);
  frames(10);
  EXPECT_EQ(calledAtStep, before + 3);
}

// Calls at 0 s, 0.375 s and 0.625 s against a cool-down of 0.5 s: the first and last run. The
// refused call at 0.375 s does not start the wait anew, or 0.625 s would still fall within it.
TEST_F(SchedulerTest, CoolDownIgnoresCallsUntilItsTimeHasPassed) {
  DelayFunction::Static_CoolDownFun(tick(), 0.5f);
  DelayFunction::Static_CoolDownFun(tick(), 0.5f);
  EXPECT_EQ(probe->ticks, 1);
  frames(3, kEighth);
  DelayFunction::Static_CoolDownFun(tick(), 0.5f);
  EXPECT_EQ(probe->ticks, 1);
  frames(2, kEighth);
  DelayFunction::Static_CoolDownFun(tick(), 0.5f);
  EXPECT_EQ(probe->ticks, 2);

  DelayFunction::Static_CoolDownFun(done(), 0.0f);
  DelayFunction::Static_CoolDownFun(done(), 0.0f);
  EXPECT_EQ(probe->dones, 2) << "no cool-down of 0";
}

TEST_F(SchedulerTest, DestroyedSchedulerDropsItsEntriesAndIgnoresRegistrations) {
  DelayFunction* scheduler = DelayFunction::getInstance();
  ASSERT_NE(scheduler, nullptr);
  EXPECT_TRUE(scheduler->object().survivesSceneLoad());
  DelayFunction::Static_RunFunctionLoopUpdate(tick(), owner, -1);
  DelayFunction::Static_RunFunctionForSeconds(tick(), owner, 0.25f);

  engine::destroy(scheduler->object());
  // destroy takes effect with the frame, so the scheduler is gone only after this one has run.
  frames(1);
  EXPECT_EQ(DelayFunction::getInstance(), nullptr);
  EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(tick()));
  // The per-frame loop may still have been called during the frame of the destruction, so later
  // counts are compared with this value and not with 0.
  const int ticksAtDestroy = probe->ticks;

  DelayFunction::Static_RunFunctionLoop(tick(), owner, 0.1f, 0.0f);
  // With a scheduler a time of 0 calls at once. Without one even this form makes no call.
  DelayFunction::Static_RunFunctionForSecondsUnscaledTime(tick(), owner, 0.0f);
  frames(30);
  EXPECT_EQ(probe->ticks, ticksAtDestroy);
}
