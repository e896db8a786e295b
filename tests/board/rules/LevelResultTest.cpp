/*
 * Checks how a won level changes the saved record.
 */
#include <gtest/gtest.h>

#include "board/rules/LevelResult.h"

namespace {

TEST(LevelResult, AWinUpdatesStarsAndTheCurrentLevel) {
  struct Case {
    const char* name;
    board::LevelRecord before;
    int playLevel;
    int stars;
    board::LevelRecord after;
  };
  // Neither value goes down. Winning level 7 while the current level is 3 gives 8, and winning
  // level 4 with 1 star while the record is {3, 9} leaves it as it was.
  const Case cases[] = {
      {"current level won", {0, 5}, 5, 2, {2, 6}},
      {"older level, stars beaten", {1, 9}, 4, 3, {3, 9}},
      {"older level, fewer stars", {3, 9}, 4, 1, {3, 9}},
      {"level ahead of the current one", {0, 3}, 7, 1, {1, 8}},
  };
  for (const Case& c : cases) {
    const board::LevelRecord after = board::afterWin(c.before, c.playLevel, c.stars);
    EXPECT_EQ(after.bestStars, c.after.bestStars) << c.name;
    EXPECT_EQ(after.currentLevel, c.after.currentLevel) << c.name;
  }
}

}  // namespace
