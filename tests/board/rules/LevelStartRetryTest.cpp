/*
 * Checks the search for a level to start, which tries the asked id and then the ids after it until
 * a row exists or the tries run out.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <vector>

#include "board/rules/LevelStartRetry.h"

namespace {

using board::findStartLevel;

TEST(LevelStartRetry, TriesTheNextIdsUpToTheLevelCount) {
  struct Case {
    const char* name;
    std::set<int> rows;
    int levelCount;
    int asked;
    std::optional<int> level;
    std::vector<int> tried;
  };
  // The level count limits the number of tries, not the id: with rows {1, 2, 4} and a count of 3,
  // asking for 3 ends at 4. An empty list still gets one try.
  const Case cases[] = {
      {"row present", {1, 2, 3}, 3, 2, 2, {2}},
      {"gap skipped", {1, 2, 4}, 3, 3, 4, {3, 4}},
      {"gap wider than the list", {1, 5}, 2, 2, std::nullopt, {2, 3}},
      {"empty list", {}, 0, 1, std::nullopt, {1}},
      {"one-row list missing the id", {1}, 1, 7, std::nullopt, {7}},
  };
  for (const Case& c : cases) {
    std::vector<int> tried;
    const auto result = findStartLevel(
        c.asked, c.levelCount, [&](int id) { return c.rows.count(id) > 0; }, [&](int id) { tried.push_back(id); });
    EXPECT_EQ(result.level, c.level) << c.name;
    EXPECT_EQ(tried, c.tried) << c.name;
    EXPECT_EQ(result.tries, static_cast<int>(c.tried.size())) << c.name;
  }
}

TEST(LevelStartRetry, StopsAtTheLargestId) {
  std::vector<int> tried;
  const auto result = findStartLevel(
      INT_MAX, 5, [](int) { return false; }, [&](int id) { tried.push_back(id); });
  EXPECT_FALSE(result.level);
  EXPECT_EQ(tried, std::vector<int>{INT_MAX});
}

}  // namespace
