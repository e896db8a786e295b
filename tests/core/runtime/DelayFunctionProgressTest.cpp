/*
 * Checks records that feed a callback one value per frame from a start to an end value, optionally
 * shaped by a curve, looping or on unscaled time. A registration first waits out its delay and is
 * stored at the end of a frame, so even without a delay the first value comes one frame later. The
 * value callback is the key by which a record is replaced or removed.
 */
#include <numeric>
#include <vector>

#include "platform/motion/Curve.h"
#include "tests/core/runtime/SchedulerFixture.h"

namespace {
constexpr float kEighth = 0.125f;
using Values = std::vector<float>;
}  // namespace

class ProgressTest : public SchedulerTest {
 protected:
  // Uses the probe's value callback each time, so a second call within a test addresses the same
  // record.
  void progress(float from, float to, float dur, float delay, const motion::Curve* curve = nullptr, bool loop = false,
                bool ignoreTime = false) {
    DelayFunction::static_ProgressFunction(value(), done(), owner, from, to, dur, delay, curve, loop, ignoreTime);
  }
};

TEST_F(ProgressTest, ValueRunsFromStartToEndOverTheDurationThenEndsOnce) {
  // Each frame covers a quarter of the 0.5 s, so the value moves by 2.5.
  progress(0.0f, 10.0f, 0.5f, 0.0f);
  frames(8, kEighth);
  // Stored at the end of the first frame; from then on one value per frame.
  EXPECT_EQ(probe->values, (Values{2.5f, 5.0f, 7.5f, 10.0f}));
  EXPECT_EQ(probe->dones, 1);
}

TEST_F(ProgressTest, DelayPassesBeforeTheRecordIsStored) {
  progress(0.0f, 1.0f, 0.25f, 0.5f);
  frames(4, kEighth);
  EXPECT_TRUE(probe->values.empty());
  frames(4, kEighth);
  EXPECT_EQ(probe->values, (Values{0.5f, 1.0f}));
}

TEST_F(ProgressTest, OwnerGoneDuringTheDelayMeansNoRecord) {
  engine::SceneObject& doomed = engine::createObject("Tween");
  DelayFunction::static_ProgressFunction(value(), done(), &doomed, 0.0f, 1.0f, 0.25f, 0.25f, nullptr, false, false);
  // The wait has begun but no frame has run, so the owner is missing by the time the record would
  // be stored.
  engine::destroyImmediate(doomed);
  frames(8, kEighth);
  EXPECT_TRUE(probe->values.empty());
  EXPECT_EQ(probe->dones, 0);
}

TEST_F(ProgressTest, CurveShapesTheElapsedFraction) {
  const motion::Curve backwards = motion::Curve::linear(1.0f, 0.0f);
  progress(0.0f, 10.0f, 0.5f, 0.0f, &backwards);
  frames(6, kEighth);
  // After a quarter of the time the curve gives 0.75, which makes 7.5 of the range from 0 to 10.
  EXPECT_EQ(probe->values, (Values{7.5f, 5.0f, 2.5f, 0.0f}));
}

TEST_F(ProgressTest, DeltaRecordHandsOutChangesThatSumToOne) {
  DelayFunction::static_DeltaFunction(value(), done(), owner, 0.375f, 0.0f, nullptr, false, false);
  frames(8, kEighth);
  ASSERT_EQ(probe->values.size(), 3u);
  // Three frames of a third each: a third is not exact in a float, so the sum is compared with a
  // tolerance.
  EXPECT_FLOAT_EQ(std::accumulate(probe->values.begin(), probe->values.end(), 0.0f), 1.0f);
  EXPECT_EQ(probe->dones, 1);
}

TEST_F(ProgressTest, LoopingRecordStartsAgainWithoutEnding) {
  progress(0.0f, 1.0f, 0.25f, 0.0f, nullptr, true);
  frames(7, kEighth);
  // One frame stores the record and six give values. The restart goes straight from 1 to 0.5
  // without handing out a 0.
  EXPECT_EQ(probe->values, (Values{0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
  EXPECT_EQ(probe->dones, 0);
}

TEST_F(ProgressTest, UnscaledRecordRunsWhileTheGameIsStoppedAndScaledOneWaits) {
  Probe& scaled = engine::createObject("Scaled").addComponent<Probe>();
  progress(0.0f, 1.0f, 0.25f, 0.0f, nullptr, false, true);
  DelayFunction::static_ProgressFunction(DelayFunction::FloatDelegate::bind(scaled, &Probe::value), {}, owner, 0.0f,
                                         1.0f, 0.25f, 0.0f, nullptr, false, false);
  frames(1, kEighth);  // both stored (their delay is scaled time)
  engine::time::setTimeScale(0.0f);
  frames(3, kEighth);
  EXPECT_EQ(probe->values, (Values{0.5f, 1.0f}));
  EXPECT_EQ(probe->dones, 1);
  // The stopped record is still called each frame, with an unchanged value.
  EXPECT_EQ(scaled.values, (Values{0.0f, 0.0f, 0.0f}));
}

TEST_F(ProgressTest, RegisteringAgainReplacesTheRecord) {
  progress(0.0f, 1.0f, 1.0f, 0.0f);
  frames(2, kEighth);
  progress(100.0f, 200.0f, 0.25f, 0.0f);
  // Drops the 0.125 from frame 2, so the list starts with frame 3.
  probe->values.clear();
  frames(4, kEighth);
  // The first record runs until the second is stored at the end of the next frame, then only the second.
  EXPECT_EQ(probe->values, (Values{0.25f, 150.0f, 200.0f}));
  EXPECT_EQ(probe->dones, 1);
}

TEST_F(ProgressTest, RemovedRecordStopsWithoutEnding) {
  progress(0.0f, 1.0f, 1.0f, 0.0f);
  frames(3, kEighth);
  DelayFunction::Static_RemoveProgressFunction(value());
  const auto seen = probe->values.size();
  frames(10, kEighth);
  // Nothing more arrives, not even the end value.
  EXPECT_EQ(probe->values.size(), seen);
  EXPECT_EQ(probe->dones, 0);
}
