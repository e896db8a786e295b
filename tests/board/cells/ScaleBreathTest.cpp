#include "board/cells/ScaleBreath.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Reset.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/Sequence.h"
#include "platform/motion/TweenRunner.h"

namespace {

class ScaleBreathTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::reset(); }
  void TearDown() override { engine::reset(); }
};

// The sequence the breath stands for.
std::unique_ptr<motion::Sequence> breathSequence(engine::SceneObject& visual, float low, double leg) {
  auto loop = std::make_unique<motion::Sequence>();
  loop->append(motion::scale(visual, low, leg)).append(motion::scale(visual, 1, leg)).appendInterval(leg);
  return loop;
}

struct Case {
  float startScale;
  float low;
  double leg;
  std::vector<double> steps;  // played in turn, again and again
  int loops;
  motion::LoopType loopType;
};

// Frame by frame, over several passes, the breath and the sequence leave the same scale to the bit: from a
// scale away from 1, under steps that cross a leg, a pass or several passes at once, and in yoyo passes.
TEST_F(ScaleBreathTest, GivesTheSequencesScaleAtEveryStep) {
  const std::vector<Case> cases = {
      {1.0f, 0.95f, 0.3, {1.0 / 60}, motion::kInfiniteLoops, motion::LoopType::Restart},
      {1.2f, 0.95f, 0.3, {1.0 / 60, 0.29, 0.05}, motion::kInfiniteLoops, motion::LoopType::Restart},
      {0.7f, 0.5f, 0.25, {0.61, 1.0 / 30}, motion::kInfiniteLoops, motion::LoopType::Restart},
      {1.0f, 0.95f, 0.3, {1.0 / 60, 0.4}, 4, motion::LoopType::Yoyo},
      {1.0f, 0.8f, 0.0, {1.0 / 60}, 3, motion::LoopType::Restart},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const Case& test = cases[c];
    engine::SceneObject& byBreath = engine::createObject("breath");
    engine::SceneObject& bySequence = engine::createObject("sequence");
    for (engine::SceneObject* object : {&byBreath, &bySequence})
      object->transform().setLocalScale({test.startScale, test.startScale, 0.5f});
    motion::TweenRunner breathRunner, sequenceRunner;
    motion::Motion& breath = breathRunner.play(std::make_unique<board::ScaleBreath>(byBreath, test.low, test.leg));
    motion::Motion& sequence = sequenceRunner.play(breathSequence(bySequence, test.low, test.leg));
    breath.setLoops(test.loops, test.loopType);
    sequence.setLoops(test.loops, test.loopType);
    EXPECT_EQ(breath.passDuration(), sequence.passDuration()) << "case " << c;
    EXPECT_EQ(breath.target(), motion::targetKey(byBreath)) << "case " << c;
    for (int frame = 0; frame < 300; ++frame) {
      const double dt = test.steps[static_cast<std::size_t>(frame) % test.steps.size()];
      breathRunner.advance(dt, dt);
      sequenceRunner.advance(dt, dt);
      ASSERT_EQ(byBreath.transform().localScale(), bySequence.transform().localScale())
          << "case " << c << ", frame " << frame;
      ASSERT_EQ(breathRunner.activeCount(), sequenceRunner.activeCount()) << "case " << c << ", frame " << frame;
    }
  }
}

// Once the visual is gone the breath sets nothing and, as the sequence, stays until it is killed; it is killed
// with the visual's motions.
TEST_F(ScaleBreathTest, OutlivesItsVisualUntilKilledWithItsMotions) {
  engine::SceneObject& visual = engine::createObject("visual");
  motion::TweenRunner runner;
  const motion::TweenHandle handle =
      runner.play(std::make_unique<board::ScaleBreath>(visual, 0.95f, 0.3)).setLoops(motion::kInfiniteLoops).handle();
  runner.advance(0.1, 0.1);
  EXPECT_LT(visual.transform().localScale().x, 1.0f);
  EXPECT_EQ(runner.killByTarget(motion::targetKey(visual)), 1);
  EXPECT_FALSE(runner.isActive(handle));

  engine::SceneObject& gone = engine::createObject("gone");
  const motion::TweenHandle kept =
      runner.play(std::make_unique<board::ScaleBreath>(gone, 0.95f, 0.3)).setLoops(motion::kInfiniteLoops).handle();
  engine::destroyImmediate(gone);
  for (int frame = 0; frame < 120; ++frame) runner.advance(1.0 / 60, 1.0 / 60);
  EXPECT_TRUE(runner.isActive(kept));
}

}  // namespace
