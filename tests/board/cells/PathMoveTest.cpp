#include "board/cells/PathMove.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/util/CommonFunction.h"

namespace {

TEST(PathMove, ReleasedStorageCarriesANewMoveToItsEnd) {
  PathMove first({{0, 0, 0}, {0, -10, 0}}, 0.5f);
  EXPECT_FLOAT_EQ(first.speed(), 20.0f);
  EXPECT_FALSE(first.done());
  const engine::Vec3 half = first.advance(0.25f);
  EXPECT_FLOAT_EQ(half.y, -5.0f);

  std::vector<engine::Vec3> storage = first.releasePath();
  EXPECT_TRUE(first.done());
  EXPECT_EQ(first.advance(0.1f).y, 0.0f);  // nothing left to show
  ASSERT_EQ(storage.size(), 2u);

  storage.clear();
  storage.push_back({0, -10, 0});
  storage.push_back({0, -30, 0});
  storage.push_back({0, -50, 0});
  PathMove second(std::move(storage), 0.5f);
  EXPECT_FLOAT_EQ(second.length(), 40.0f);
  EXPECT_FLOAT_EQ(second.speed(), 40.0f);
  engine::Vec3 at{};
  while (!second.done()) at = second.advance(0.1f);
  EXPECT_FLOAT_EQ(at.y, -50.0f);
}

// Each step shows the point at the travelled distance exactly as a walk of the path from its start finds it,
// across steps of unequal lengths, a step of no length, and frame steps that cross several path steps; the
// length is the path's, to the bit, for a path of one step as for a longer one.
TEST(PathMove, EachStepShowsThePointAtTheTravelledDistance) {
  const std::vector<std::vector<engine::Vec3>> paths = {
      {{0, 0, 0}, {0, -70, 0}},
      {{0.1f, 0.7f, 0}, {3.3f, -69.9f, 0.2f}},
      {{3, 1, 0}, {3, -69, 0}, {-67, -139, 0}, {-67, -209, 0}},
      {{0, 0, 0}, {0, -70, 0}, {0, -70, 0}, {70, -140, 0}, {70, -141.5f, 0}, {70, -400, 0}},
  };
  for (const std::vector<engine::Vec3>& path : paths) {
    for (float dt : {1.0f / 60, 0.07f, 0.31f}) {
      PathMove move(path, 0.1f);
      ASSERT_EQ(move.length(), CommonFunction::NavDistance(path));
      float travelled = 0;
      int steps = 0;
      while (!move.done()) {
        const engine::Vec3 shown = move.advance(dt);
        travelled += move.speed() * dt;
        const engine::Vec3 expected =
            travelled >= move.length() ? path.back() : CommonFunction::GetVector3ByDis(path, travelled);
        ASSERT_EQ(shown, expected) << "path of " << path.size() << ", dt " << dt << ", step " << steps;
        ASSERT_LT(++steps, 1000);
      }
    }
  }
}

}  // namespace
