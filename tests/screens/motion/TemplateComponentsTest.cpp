/*
 * Tests components that act on waking or on a dispatched event, so no frame is stepped. Those
 * whose fields matter at waking are added to an inactive object, set up and then switched on.
 */
#include <gtest/gtest.h>

#include "core/events/DispathMethod.h"
#include "platform/motion/MotionComponents.h"
#include "screens/motion/TemplateComponents.h"
#include "tests/screens/motion/MotionFixture.h"

namespace {

using TemplateComponents = MotionTest;

TEST_F(TemplateComponents, BoardOffsetMovesFromTheRememberedPositionAndOnlyBottomGridsTakeTheirEvent) {
  auto& top = engine::createObject("top");
  top.transform().setLocalPosition({5, 10, 0});
  top.addComponent<FollowChessboardOffset>();
  auto& bottom = engine::createObject("bottom");
  bottom.setActive(false);
  bottom.addComponent<FollowChessboardOffset>().isBottomGrid = true;
  bottom.setActive(true);

  struct Case {
    const char* command;
    float offset;
    float topY, bottomY;
  };
  // Offsets count from the remembered y, not from the last one: top starts at 10, so 30 gives 40
  // and then -5 gives 5, not 35. The third case leaves top at 5, while bottom takes both commands.
  for (const Case c :
       {Case{FollowChessboardOffset::FollowOffset, 30, 40, 30}, Case{FollowChessboardOffset::FollowOffset, -5, 5, -5},
        Case{FollowChessboardOffset::FollowOffsetBottomGrid, 7, 5, 7}}) {
    DispathMethod::dispathEvent(c.command, std::any(c.offset));
    EXPECT_EQ(top.transform().localPosition().y, c.topY);
    EXPECT_EQ(bottom.transform().localPosition().y, c.bottomY);
  }
  // A value of another type than float leaves the position as it was.
  DispathMethod::dispathEvent(FollowChessboardOffset::FollowOffset, std::any(std::string("no float")));
  EXPECT_EQ(top.transform().localPosition().y, 5);

  engine::destroyImmediate(top);
  DispathMethod::dispathEvent(FollowChessboardOffset::FollowOffset, std::any(1.0f));
  EXPECT_EQ(bottom.transform().localPosition().y, 1) << "one object going leaves the others listening";
  engine::destroyImmediate(bottom);
  // Nobody listens any more; the dispatch just has to return without reaching a destroyed object.
  DispathMethod::dispathEvent(FollowChessboardOffset::FollowOffset, std::any(1.0f));
}

TEST_F(TemplateComponents, ParticleSpeedReachesEverySystemBelow) {
  auto& root = engine::createObject("effect");
  auto& child = engine::createObject("sparks", &root);
  auto& particles = child.addComponent<motion::ParticleComponent>();
  // The speed is handed down when the root wakes, so the child with its particles has to exist
  // before the root is switched on.
  root.setActive(false);
  root.addComponent<ParticleSystemSpeed>();
  root.setActive(true);
  EXPECT_FLOAT_EQ(particles.system().playbackSpeed(), 0.3f);
}

}  // namespace
