#include "board/cells/PathMove.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
