/*
 * Plays motions on new objects, steps the engine in frames of 1/60 s and reads back the transform,
 * the color or the number of callbacks. Both suites run on the same fixture under two names. A
 * typical case looks once while the motion runs and again after more frames than it needs, so that
 * exact end values and self-removal show. Where a motion removes its component or its object, the
 * test asks getComponent or a handle, because the old reference no longer points at anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "screens/motion/AddMotions.h"
#include "screens/motion/CurveMotions.h"
#include "tests/screens/motion/MotionFixture.h"

namespace {

using CurveMotions = MotionTest;
using AddMotions = MotionTest;

// Goes past its end value on the way, to 1.2 at half time, and settles at 1. A scale that merely
// blended from 0 to 1 would fail the check on the peak.
motion::Curve riseOvershootSettle() {
  return motion::Curve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
}

TEST_F(CurveMotions, ScaleFollowsTheCurveAndEndsExactlyOnItsLastValue) {
  auto& object = engine::createObject("pop");
  auto& scale = object.addComponent<CurveScale>();
  const motion::Curve curve = riseOvershootSettle();
  scale.OnPlay(curve, 0.5f);
  float peak = 0;
  int frame = 0;
  // The bound of 100 frames ends the loop even if the motion fails to stop; a run of 0.5 s needs
  // about 30.
  for (; frame < 100 && scale.isRunning(); ++frame) {
    frames(1);
    const engine::Vec3 s = object.transform().localScale();
    // Progress passes 1 on the last frame while the scale stays at the curve's end, so it is
    // capped here before the two are compared.
    EXPECT_FLOAT_EQ(s.x, curve.evaluate(std::min(scale.m_curr, 1.0f)));
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.z, 1);
    peak = std::max(peak, s.x);
  }
  EXPECT_GT(peak, 1.15f);
  EXPECT_EQ(object.transform().localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_GT(scale.m_curr, 1);
  EXPECT_LT(scale.m_curr - scale.m_speed * kFrame, 1) << "it stopped on the first frame past 1";
  frames(3);
  EXPECT_FALSE(scale.isRunning());
}

TEST_F(CurveMotions, AlphaMotionsWhitenTheImageAndAddAMissingCanvasGroup) {
  auto& object = engine::createObject("fade");
  auto& image = object.addComponent<ui::Image>();
  image.setColor({255, 0, 0, 255});
  auto& alpha = object.addComponent<CurveAlpha>();
  alpha.OnPlay(motion::Curve::linear(1, 0), &image, 0.5f);
  frames(1);
  EXPECT_EQ(image.color().r, 255);
  EXPECT_EQ(image.color().g, 255) << "white at once, whatever the tint";
  EXPECT_LT(image.color().a, 255);
  frames(40);
  EXPECT_EQ(image.color().a, 0);

  auto& group = object.addComponent<CurveCabvasGroupAlpha>();
  // Adding the component does not add the group; Play does. The check therefore has to stand
  // before the call.
  ASSERT_EQ(object.getComponent<ui::CanvasGroup>(), nullptr);
  group.Play(std::nullopt, 0.25f);
  ASSERT_NE(object.getComponent<ui::CanvasGroup>(), nullptr);
  frames(30);
  EXPECT_EQ(object.getComponent<ui::CanvasGroup>()->alpha, 1);
  group.Play(std::nullopt, 0.25f);
  // 0.25 s is 15 frames, so one frame into a new fade the alpha must be near 0 again and not at
  // the 1 the first run left.
  frames(1);
  EXPECT_LT(object.getComponent<ui::CanvasGroup>()->alpha, 0.2f) << "a second Play restarts the fade";
}

// From x = 10, a distance of 50 to the left ends at -40 with y untouched. The callback has to run
// before the object is destroyed, since it still reads the transform. After that the reference
// dangles and the handle is what tells that the object is gone.
TEST_F(CurveMotions, TranslationAlongAWardEndsItsDistanceAwayCallsBackAndDestroysItsObject) {
  auto& object = engine::createObject("word");
  object.transform().setLocalPosition({10, 20, 0});
  auto& move = object.addComponent<CurveTranslation>();
  engine::Handle<engine::SceneObject> alive = &object;
  int calls = 0;
  move.OnPlayWard(motion::Curve::linear(0, 50), WardType::Left, 0.5f, [&] {
    ++calls;
    EXPECT_NEAR(object.transform().localPosition().x, -40, 1e-4f);
    EXPECT_EQ(object.transform().localPosition().y, 20);
  });
  frames(40);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(alive.get());
}

TEST_F(CurveMotions, TranslationAddsUpWithOtherMoves) {
  auto& object = engine::createObject("word");
  auto& move = object.addComponent<CurveTranslation>();
  move.OnPlay(motion::Curve::linear(0, 30), motion::Curve::linear(0, -60), 0.5f);
  frames(10);
  // Something else shifts the object by 100 in mid-motion. The end at 30 + 100 = 130 holds only if
  // the motion adds its steps to the present position instead of setting an absolute one;
  // AccOffsetX counts just its own 30.
  object.transform().setLocalPosition(object.transform().localPosition() + engine::Vec3{100, 0, 0});
  frames(40);
  EXPECT_NEAR(object.transform().localPosition().x, 130, 1e-3f);
  EXPECT_NEAR(object.transform().localPosition().y, -60, 1e-3f);
  EXPECT_NEAR(move.AccOffsetX, 30, 1e-3f);
}

TEST_F(CurveMotions, MoveInLocalSpaceFacesItsMotion) {
  struct Case {
    engine::Vec3 to;
    float facing;
  };
  // Moving up gives a rotation of 0 and moving right gives -90, so clockwise turns are negative.
  for (const Case c : {Case{{0, 100, 4}, 0}, Case{{100, 0, 4}, -90}}) {
    auto& object = engine::createObject("arrow");
    object.transform().setLocalPosition({0, 0, 4});
    int calls = 0;
    AddCurveMove::Play(
        object, {0, 0, 4}, c.to, std::nullopt, 0.5f, [&calls] { ++calls; }, false);
    // The facing is read 5 frames into about 30, while the object is still moving. The next 40
    // frames finish the move, which removes the component but leaves the object.
    frames(5);
    EXPECT_NEAR(object.transform().rotation(), c.facing, 1e-3f);
    frames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(object.transform().localPosition(), (engine::Vec3{c.to.x, c.to.y, 4}));
    EXPECT_EQ(object.getComponent<AddCurveMove>(), nullptr);
  }
}

TEST_F(CurveMotions, CurveMoveShowsItsObjectAndHidesItAfterTheHideTime) {
  auto& object = engine::createObject("mover");
  auto& move = object.addComponent<CurveMove>();
  object.setActive(false);
  move.OnPlay1({0, 0, 0}, {100, 0, 0}, std::nullopt, 1, 0.5f);
  frames(1);
  EXPECT_TRUE(object.activeSelf());
  // Hidden about 0.62 s after the start, so hiding follows the 0.5 s passed last and does not wait
  // for the 1 s passed before it.
  runFor(0.6f);
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(AddMotions, MoveWithANegativeDistanceGoesTheOtherWayExactlyAndRemovesItself) {
  auto& object = engine::createObject("mover");
  object.transform().setLocalPosition({5, 50, 0});
  AddMove::Play(object, WardType::Up, -30, 1);
  runFor(0.5f);
  // Halfway from 50 to 20 is 35. The tolerance of 0.5 is what one frame covers: 30 / 60.
  EXPECT_NEAR(object.transform().localPosition().y, 35, 0.5f);
  runFor(0.6f);
  EXPECT_EQ(object.transform().localPosition(), (engine::Vec3{5, 20, 0}));
  EXPECT_EQ(object.getComponent<AddMove>(), nullptr);

  AddMove& idle = AddMove::Play(object, WardType::Up, 30, 0);
  frames(5);
  EXPECT_EQ(object.getComponent<AddMove>(), &idle) << "a time of 0 leaves an idle component";
  EXPECT_EQ(object.transform().localPosition().y, 20);
}

TEST_F(AddMotions, LocalScaleGrowsAtItsRateAndLandsOnItsTarget) {
  auto& object = engine::createObject("grow");
  AddLocalScale::Play(object, 1, 2, 0.5f, 0);
  std::vector<float> seen;
  for (int i = 0; i < 40; ++i) {
    frames(1);
    seen.push_back(object.transform().localScale().x);
  }
  // Which frame the growth starts on is left open. From 1 to 2 in 0.5 s is a rate of 2 per second,
  // so the first changed value is 1 + 2/60, about 1.033.
  auto first = std::find_if(seen.begin(), seen.end(), [](float s) { return s != 1; });
  ASSERT_NE(first, seen.end());
  EXPECT_NEAR(*first, 1 + 2 * kFrame, 1e-5f);
  EXPECT_EQ(seen.back(), 2);
  EXPECT_EQ(object.getComponent<AddLocalScale>(), nullptr);

  auto& zero = engine::createObject("none");
  zero.transform().setLocalScale({3, 3, 3});
  // With a time of 0 the scale keeps its 3, taking neither the start nor the target, and the
  // component still goes. AddMove differs: it stays on the object in that case.
  AddLocalScale::Play(zero, 1, 2, 0, 0);
  frames(3);
  EXPECT_EQ(zero.transform().localScale().x, 3);
  EXPECT_EQ(zero.getComponent<AddLocalScale>(), nullptr);
}

TEST_F(AddMotions, LocalRotateTurnsZAfterItsDelay) {
  auto& object = engine::createObject("turn");
  auto& rotate = object.addComponent<AddLocalRotate>();
  rotate.OnPlay({10, 20, 0}, {30, 40, 90}, 0.5f, 0.25f);
  // Still inside the delay of 0.25 s. The following second covers the rest of the delay and the
  // turn of 0.5 s.
  runFor(0.2f);
  EXPECT_EQ(object.transform().localRotation(), 0);
  runFor(1);
  EXPECT_EQ(object.transform().localRotation(), 90);
  EXPECT_EQ(object.getComponent<AddLocalRotate>(), nullptr);
}

TEST_F(AddMotions, TimeProgressReversedOnUnscaledTimeRunsWhileThePauseHoldsTime) {
  auto& object = engine::createObject("bar");
  auto& progress = object.addComponent<AddTimeProgress>();
  std::vector<float> values;
  int finished = 0;
  engine::time::setTimeScale(0);
  progress.OnPlay(
      2, [&values](float v) { values.push_back(v); }, [&finished] { ++finished; }, true, true);
  // runFor counts unscaled time, so it ends although the time scale is 0. After 1 of 2 s the value
  // is 0.5 in either direction; the falling order and the final 0 are what show the reversal.
  runFor(1);
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back(), 0.5f, 0.02f);
  runFor(1.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(values.back(), 0);
  EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
  engine::time::setTimeScale(1);

  auto& silent = object.addComponent<AddTimeProgress>();
  silent.OnPlay(
      2, nullptr, [&finished] { ++finished; }, false, false);
  frames(2);
  EXPECT_EQ(object.getComponent<AddTimeProgress>(), nullptr) << "without a value callback it just goes";
  // Still 1 from the first run: leaving for want of a value callback does not call the finish
  // callback.
  EXPECT_EQ(finished, 1);
}

}  // namespace
