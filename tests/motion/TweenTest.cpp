/*
 * Plays tweens and sequences on a TweenRunner against two plain floats and checks values, callback
 * order and handle lifetime after exact numbers of frames. The fixture's getter and setter lambdas
 * tie a tween to x or y, note builds callbacks that append to the shared log, and frames advances
 * the runner with the same step for scaled and unscaled time. play takes ownership of a motion and
 * returns a reference for further setup; to ask about a motion that may have ended, the tests keep
 * its TweenHandle instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/motion/Sequence.h"
#include "platform/motion/Tween.h"
#include "platform/motion/TweenRunner.h"

namespace motion {
namespace {

// 1/64 s is exact in binary, so frame counts at whole fractions of a second are exact too.
constexpr double kDt = 1.0 / 64.0;

class TweenTest : public testing::Test {
 protected:
  // Linear easing keeps the value in proportion to the time run, so expected middles are plain
  // arithmetic: half way from 0 to 4 is 2.
  std::unique_ptr<ValueTween<float>> tweenX(float to, double dur) {
    auto t = makeTween<float>([this] { return x; }, [this](const float& v) { x = v; }, to, dur);
    t->setEase(Ease::Linear);
    return t;
  }
  std::unique_ptr<ValueTween<float>> tweenY(float to, double dur) {
    auto t = makeTween<float>([this] { return y; }, [this](const float& v) { y = v; }, to, dur);
    t->setEase(Ease::Linear);
    return t;
  }
  std::function<void()> note(std::string what) {
    // The text is captured by copy because the callback runs long after note has returned.
    return [this, what] { log.push_back(what); };
  }
  void frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) runner.advance(dt, dt);
  }

  TweenRunner runner;
  float x = 0.0f;
  float y = 0.0f;
  std::vector<std::string> log;
};

TEST_F(TweenTest, LandsExactlyOnItsEndAndReportsOnce) {
  x = 3.0f;
  auto& t = runner.play(tweenX(10.0f, 0.5)).onComplete(note("done"));
  t.setEase(Ease::OutBack);
  const TweenHandle h = t.handle();
  // 31 frames are 31/64 s, one short of the 0.5 s duration. OutBack runs past its end value on the
  // way, so the exact 10 one frame later shows that the last step lands on the end itself.
  frames(31);
  EXPECT_TRUE(runner.isActive(h));
  EXPECT_TRUE(log.empty());
  frames(1);
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
  EXPECT_FALSE(runner.isActive(h));
  EXPECT_EQ(runner.activeCount(), 0u);
  frames(5);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndAnEaseShapesTheMiddle) {
  auto t = makeTween<float>([this] { return x; }, [this](const float& v) { x = v; }, 1.0f, 1.0);
  EXPECT_EQ(t->ease(), kDefaultEase);
  // Setup through the returned reference still counts, since no frame has run yet. InQuad squares
  // the progress, so half way gives 0.5 * 0.5 = 0.25.
  runner.play(std::move(t)).setEase(Ease::InQuad);
  frames(32);
  EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(TweenTest, KeyframeCurveEaseShapesTheTweenAlsoInsideASequence) {
  // A lift and drop: the curve rises to 1 at the half and comes back to 0, so the tween reaches
  // its end value half way and ends back on its start value.
  auto bump = std::make_shared<const Curve>(std::vector<Keyframe>{{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
  x = 2.0f;
  runner.play(tweenX(-10.0f, 0.5)).setEaseCurve(bump);
  frames(16);
  EXPECT_EQ(x, -10.0f);
  frames(16);
  EXPECT_EQ(x, 2.0f);

  auto inSequence = tweenY(8.0f, 0.5);
  // The curve is const and held by shared pointer, so the earlier tween and this one use the same
  // object.
  inSequence->setEaseCurve(bump);
  auto seq = std::make_unique<Sequence>();
  seq->append(std::move(inSequence));
  runner.play(std::move(seq));
  frames(16);
  EXPECT_EQ(y, 8.0f);
  frames(16);
  EXPECT_EQ(y, 0.0f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsAndFromAndRelativeChangeTheEnds) {
  // The delay takes 32 frames and the tween 16. x is moved to 6 after frame 16, so the tween runs
  // from 6 to 10 and stands at 8 after half its time; a start read at play would have been 0.
  runner.play(tweenX(10.0f, 0.25)).setDelay(0.5);
  frames(16);
  x = 6.0f;  // moved by something else during the delay
  frames(16);
  EXPECT_EQ(x, 6.0f);
  frames(8);
  EXPECT_FLOAT_EQ(x, 8.0f);
  frames(8);
  EXPECT_EQ(x, 10.0f);

  auto from = tweenY(1.0f, 0.25);
  // An explicit start wins over the getter: y holds 5 when the tween begins, yet one frame of 16
  // puts it at 1/16 = 0.0625.
  from->setFrom(0.0f);
  y = 5.0f;
  runner.play(std::move(from));
  frames(1);
  EXPECT_LT(y, 0.1f);

  // A relative end is added to the start value, so from 1 this tween ends at 1 - 4 = -3.
  auto by = tweenX(-4.0f, 0.25);
  by->setRelative();
  x = 1.0f;
  runner.play(std::move(by));
  frames(16);
  EXPECT_EQ(x, -3.0f);
}

TEST_F(TweenTest, ZeroDurationLandsOnTheFirstStepAndNegativeDeltasDoNothing) {
  runner.play(tweenX(7.0f, 0.0)).onComplete(note("done"));
  // Negative steps count as zero, so no time passes here at all.
  runner.advance(-1.0, -1.0);
  EXPECT_EQ(x, 7.0f);  // a zero-length tween ends even on a zero step
  EXPECT_EQ(log.size(), 1u);

  runner.play(tweenY(7.0f, 1.0));
  // The tween runs on scaled time, the first argument; neither the negative step nor the NaN
  // beside it may move y.
  runner.advance(-5.0, std::nan(""));
  EXPECT_EQ(y, 0.0f);
}

TEST_F(TweenTest, SequenceRunsIntervalsAndCallbacksOnTime) {
  auto seq = std::make_unique<Sequence>();
  // The timeline is x from 0 to 0.5 s, a pause until 0.75 s, the "half" callback there, then y
  // until 1.25 s. insertCallback names its own time, so "start" sits at 0 although it is added
  // last.
  seq->append(tweenX(10.0f, 0.5))
      .appendInterval(0.25)
      .appendCallback(note("half"))
      .append(tweenY(4.0f, 0.5))
      .insertCallback(0.0, note("start"));
  ASSERT_DOUBLE_EQ(seq->passDuration(), 1.25);
  runner.play(std::move(seq)).onComplete(note("done"));

  frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  frames(31);  // 0.5 s
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(y, 0.0f);
  frames(15);  // 0.734 s: still in the interval
  EXPECT_EQ(log.size(), 1u);
  frames(1);  // 0.75 s
  EXPECT_EQ(log, (std::vector<std::string>{"start", "half"}));
  // These 16 frames reach 1.0 s, which is 0.25 s into the y tween of 0.5 s, so y is half way to 4.
  frames(16);
  EXPECT_FLOAT_EQ(y, 2.0f);
  frames(15);
  EXPECT_EQ(log.size(), 2u);
  frames(1);  // 1.25 s
  EXPECT_EQ(y, 4.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "half", "done"}));
}

TEST_F(TweenTest, OneLargeStepThroughASequenceKeepsTimelineOrder) {
  auto seq = std::make_unique<Sequence>();
  auto first = tweenX(5.0f, 0.2);
  first->onComplete(note("x done"));
  seq->append(std::move(first))
      .appendCallback([this] { log.push_back("x=" + std::to_string(static_cast<int>(x))); })
      .append(tweenX(9.0f, 0.2))
      .join(tweenY(3.0f, 0.1))
      .appendCallback(note("end"));
  runner.play(std::move(seq)).onComplete(note("done"));
  // One step covers the whole timeline, but the entries must still take effect one by one. The
  // middle callback logs x=5, which shows that the first tween has landed and the second has not
  // yet moved x towards 9.
  runner.advance(10.0, 10.0);
  EXPECT_EQ(x, 9.0f);
  EXPECT_EQ(y, 3.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"x done", "x=5", "end", "done"}));
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
  int passes = 0;
  // Each pass takes 16 frames. Restart jumps back to the captured start, so after 24 frames the
  // second pass is half way from 0 to 8; the step callback runs at the end of every pass, the last
  // one included.
  runner.play(tweenX(8.0f, 0.25)).setLoops(3, LoopType::Restart).onStepComplete([&] { ++passes; });
  frames(24);  // 1.5 passes
  EXPECT_EQ(passes, 1);
  EXPECT_FLOAT_EQ(x, 4.0f);
  frames(24);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(x, 8.0f);

  y = 2.0f;
  // The second yoyo pass runs backwards, so an even number of passes ends on the start value 2,
  // and onComplete waits for the last pass.
  runner.play(tweenY(6.0f, 0.25)).setLoops(2, LoopType::Yoyo).onComplete(note("yoyo"));
  frames(24);
  EXPECT_FLOAT_EQ(y, 4.0f);  // half way back
  frames(8);
  EXPECT_EQ(y, 2.0f);
  EXPECT_EQ(log, std::vector<std::string>{"yoyo"});
}

TEST_F(TweenTest, EndlessLoopNeverCompletesUntilCompletedOrKilled) {
  auto& pulse = runner.play(tweenX(1.0f, 0.25)).setLoops(kInfiniteLoops, LoopType::Yoyo).onComplete(note("done"));
  const TweenHandle h = pulse.handle();
  // 648 frames are 40 passes of 16 and 8 frames more. After an even number of passes x is back at
  // 0, so pass 41 is a forward one and stands at 0.5.
  frames(64 * 10 + 8);  // ten seconds and half a pass: on the way up again
  EXPECT_TRUE(runner.isActive(h));
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(runner.kill(h, /*complete=*/true));
  EXPECT_EQ(x, 1.0f);  // the current (forward) pass finishes
  EXPECT_EQ(log, std::vector<std::string>{"done"});
  EXPECT_FALSE(runner.isActive(h));
}

TEST_F(TweenTest, SequenceLoopsReplayFromCapturedStartsAndYoyoRunsCallbacksBothWays) {
  x = 1.0f;
  auto seq = std::make_unique<Sequence>();
  seq->append(tweenX(3.0f, 0.25)).appendCallback(note("top")).append(tweenX(5.0f, 0.25));
  // Later passes reuse the start values captured in the first. Eight frames into pass two x is
  // half way from 1 to 3, at 2; reading x again would have started that tween from 5 and given 4.
  runner.play(std::move(seq)).setLoops(2, LoopType::Restart);
  frames(32);
  EXPECT_EQ(x, 5.0f);
  frames(8);
  EXPECT_FLOAT_EQ(x, 2.0f);  // back on the first tween, from its first start
  frames(24);
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"top", "top"}));

  log.clear();
  y = 0.0f;
  auto bounce = std::make_unique<Sequence>();
  bounce->insertCallback(0.0, note("bottom")).append(tweenY(2.0f, 0.25)).appendCallback(note("top"));
  // A callback at a turning point runs when the timeline arrives there and not again as the next
  // pass leaves. Pass one logs bottom and top, pass two only bottom, pass three only top.
  runner.play(std::move(bounce)).setLoops(3, LoopType::Yoyo);
  frames(16);
  EXPECT_EQ(log, (std::vector<std::string>{"bottom", "top"}));
  frames(16);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"bottom", "top", "bottom"}));
  frames(16);
  EXPECT_EQ(y, 2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"bottom", "top", "bottom", "top"}));
}

TEST_F(TweenTest, KillByTargetMidFlightCallsNothingUnlessAskedToComplete) {
  constexpr TargetKey kPanel = 7;
  auto seq = std::make_unique<Sequence>();
  seq->append(tweenX(10.0f, 0.5)).appendCallback(note("cb")).append(tweenY(1.0f, 0.5));
  runner.play(std::move(seq)).setTarget(kPanel).onComplete(note("seq done"));
  runner.play(tweenY(9.0f, 1.0)).setTarget(kPanel).onComplete(note("y done"));
  // This motion has no target key, so it survives the kill below and its callback shows that the
  // runner goes on.
  runner.play(makeValueTween(0.0f, 1.0f, 0.5, [](const float&) {})).onComplete(note("other"));

  frames(16);
  const float xAtKill = x;
  // The count is of motions on the runner: the sequence counts once, whatever it holds, and the y
  // tween once.
  EXPECT_EQ(runner.killByTarget(kPanel), 2);
  frames(64);
  EXPECT_EQ(x, xAtKill);
  EXPECT_EQ(log, std::vector<std::string>{"other"});

  log.clear();
  runner.play(tweenX(-2.0f, 1.0)).setTarget(kPanel).setId("slide").onComplete(note("slide done"));
  frames(3);
  // Completing moves x to its end value and runs onComplete before the motion goes, although only
  // 3 of 64 frames have passed.
  EXPECT_EQ(runner.killById("slide", /*complete=*/true), 1);
  EXPECT_EQ(x, -2.0f);
  EXPECT_EQ(log, std::vector<std::string>{"slide done"});
  EXPECT_EQ(runner.killById("slide"), 0);
  EXPECT_EQ(runner.killByTarget(0), 0);
}

TEST_F(TweenTest, KillingASequenceFromItsOwnCallbackStopsItThere) {
  auto seq = std::make_unique<Sequence>();
  TweenHandle self;
  // The callback captures self by reference because the handle exists only after play returns. It
  // is filled in by the time advance first runs the callback.
  seq->appendCallback([&] {
       log.push_back("first");
       runner.kill(self);
     })
      .appendCallback(note("second"))
      .append(tweenX(1.0f, 0.1));
  self = runner.play(std::move(seq)).onComplete(note("done")).handle();
  // This single step would reach the end of the timeline, so the kill has to take effect in the
  // middle of an advance to hold back "second" and the x tween.
  runner.advance(1.0, 1.0);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_EQ(x, 0.0f);
}

TEST_F(TweenTest, TweenWhoseTargetIsGoneStopsSilently) {
  bool alive = true;
  int sets = 0;
  auto t = makeTween<float>([&] { return 0.0f; }, [&](const float&) { ++sets; }, 1.0f, 1.0);
  auto& tween = runner.play(std::move(t)).setAlive([&] { return alive; }).onComplete(note("done"));
  const TweenHandle h = tween.handle();
  frames(4);
  EXPECT_EQ(sets, 4);
  // Once the alive check fails, the setter must not be called again, since its target may no
  // longer exist. The motion leaves the runner without onComplete.
  alive = false;
  frames(100);
  EXPECT_EQ(sets, 4);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(runner.isActive(h));
  EXPECT_EQ(runner.find(h), nullptr);

  // Inside a sequence a gone tween is skipped; the timeline and its callbacks go on.
  int ySets = 0;
  bool yAlive = true;
  auto seq = std::make_unique<Sequence>();
  auto gone = makeTween<float>([] { return 0.0f; }, [&](const float&) { ++ySets; }, 1.0f, 0.25);
  gone->setAlive([&] { return yAlive; });
  gone->onComplete(note("gone done"));
  seq->append(std::move(gone)).join(tweenX(2.0f, 0.25)).appendCallback(note("after"));
  runner.play(std::move(seq));
  frames(1);
  yAlive = false;
  // The timeline passes its 0.25 s end. ySets keeps the 1 from the frame before, and "gone done"
  // is missing because a skipped tween does not count as completed.
  frames(16);
  EXPECT_EQ(ySets, 1);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(log, std::vector<std::string>{"after"});
}

TEST_F(TweenTest, SequenceTakesItsFirstTargetSoKillByTargetReachesIt) {
  constexpr TargetKey kFinger = 3;
  auto seq = std::make_unique<Sequence>();
  auto pulse = tweenX(1.2f, 0.25);
  pulse->setTarget(kFinger);
  auto second = tweenX(1.0f, 0.25);
  second->setTarget(9);
  seq->appendInterval(0.1).append(std::move(pulse)).append(std::move(second));
  auto& s = runner.play(std::move(seq));
  s.setLoops(kInfiniteLoops);
  // The interval carries no target, so the key comes from pulse, the first child that has one; the
  // later 9 does not replace it.
  EXPECT_EQ(s.target(), kFinger);
  // Four frames are 0.0625 s, still within the interval of 0.1 s, so the key works before the
  // tween it came from has started.
  frames(4);
  EXPECT_EQ(runner.killByTarget(kFinger), 1);
  EXPECT_EQ(runner.activeCount(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledMotionsOnly) {
  runner.play(tweenX(1.0f, 0.25));
  runner.play(tweenY(1.0f, 0.25)).setTimeSource(TimeSource::Unscaled).setDelay(0.125);
  // The delay runs on the motion's own time source too: of 0.25 s unscaled, 0.125 s goes to the
  // delay and the rest takes y half way.
  for (int i = 0; i < 16; ++i) runner.advance(0.0, kDt);
  EXPECT_EQ(x, 0.0f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  for (int i = 0; i < 16; ++i) runner.advance(kDt, 0.0);
  EXPECT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 0.5f);

  // At half speed 16 frames count as 0.125 s, which is half the duration, so x is half way from 1
  // to 3.
  auto& slow = runner.play(tweenX(3.0f, 0.25)).setTimeScale(0.5);
  frames(16);
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_TRUE(runner.isActive(slow.handle()));
}

TEST_F(TweenTest, MotionsPlayedFromCallbacksStartNextFrameAndHandlesAreNotReused) {
  TweenHandle second;
  auto& first = runner.play(tweenX(1.0f, kDt)).onComplete([&] {
    // The new motion is added while the runner is inside advance. It gets no time from that step,
    // so y is still 0 after this frame and needs two more to finish.
    second = runner.play(tweenY(1.0f, 2 * kDt)).onComplete(note("second")).handle();
  });
  // The handle is taken before any frame runs, because the reference is of no use once the motion
  // has ended.
  const TweenHandle old = first.handle();
  frames(1);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(runner.activeCount(), 1u);
  frames(2);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"second"});

  // Both slots are free again; a new motion takes one of them with a new generation.
  const TweenHandle reused = runner.play(tweenX(0.0f, 1.0)).handle();
  // A slot number alone does not identify a motion. The generation differs on each use of a slot,
  // so the old handles match nothing even when their slot is occupied again.
  EXPECT_TRUE(reused.slot == old.slot || reused.slot == second.slot);
  EXPECT_NE(reused, old);
  EXPECT_NE(reused, second);
  EXPECT_FALSE(runner.isActive(old));
  EXPECT_FALSE(runner.isActive(second));
  EXPECT_FALSE(runner.kill(old));
  EXPECT_TRUE(runner.isActive(reused));
  EXPECT_FALSE(runner.isActive(TweenHandle{}));
}

TEST_F(TweenTest, AMotionEndedDirectlyAfterItsTurnGivesItsSlotBack) {
  // Killed with Motion::kill() by a later motion's callback, and played then killed within the same
  // advance: neither is left in a slot once it is freed.
  auto& early = runner.play(tweenX(1.0f, 1.0));
  const TweenHandle earlyHandle = early.handle();
  TweenHandle played;
  runner.play(tweenY(1.0f, kDt)).onComplete([&] {
    // The early motion has already had its turn in this advance, and kill is called on the motion
    // itself, not through the runner. The runner must still notice that it ended and free the slot
    // before advance returns.
    if (Motion* m = runner.find(earlyHandle)) m->kill();
    Motion& fresh = runner.play(tweenX(2.0f, 1.0));
    played = fresh.handle();
    fresh.kill();
  });
  frames(1);
  EXPECT_FALSE(runner.isActive(earlyHandle));
  EXPECT_FALSE(runner.isActive(played));
  EXPECT_EQ(runner.find(earlyHandle), nullptr);
  EXPECT_EQ(runner.activeCount(), 0u);
  // A second frame checks that the motion played and killed inside the callback does not turn up
  // late.
  frames(1);
  EXPECT_EQ(runner.activeCount(), 0u);
}

}  // namespace
}  // namespace motion
