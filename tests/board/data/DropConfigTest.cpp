#include <gtest/gtest.h>

#include <map>

#include "board/data/DropConfig.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

using board::parseDropConfig;

TEST(DropConfig, ParsesItemsAndSkipsZeroAndMalformedOnes) {
  struct Case {
    std::string text;
    std::vector<std::pair<int, int>> entries;
    int total;
  };
  const Case cases[] = {
      {"1:20;2:20;3:20;4:20;5:20;6:0", {{1, 20}, {2, 20}, {3, 20}, {4, 20}, {5, 20}}, 100},
      {"1:50;", {{1, 50}}, 50},
      {"", {}, 0},
      {";;", {}, 0},
      {"1:20:3;2:x;:5;4:10", {{4, 10}}, 10},
      {"3:-5;2:7", {{2, 7}}, 7},
      {"0:30;67:5", {{0, 30}, {67, 5}}, 35},
  };
  for (const Case& c : cases) {
    board::DropTable table = parseDropConfig(c.text);
    std::vector<std::pair<int, int>> entries;
    for (const auto& e : table.entries) entries.emplace_back(e.g_id, e.drop_percent);
    EXPECT_EQ(entries, c.entries) << c.text;
    EXPECT_EQ(table.total, c.total) << c.text;
  }
}

TEST(DropConfig, RefillPickTakesTheFirstEntryWhoseRunningSumExceedsTheDraw) {
  board::DropTable table = parseDropConfig("1:20;2:30;3:50");
  struct Case {
    int draw;
    int id;
  };
  const Case cases[] = {{0, 1}, {19, 1}, {20, 2}, {49, 2}, {50, 3}, {99, 3}};
  for (const Case& c : cases) {
    boardtest::ScriptedRandom random({c.draw});
    EXPECT_EQ(board::pickDropId(table, random), c.id) << c.draw;
    EXPECT_EQ(random.asked.front(), std::make_pair(0, 100));
  }
}

TEST(DropConfig, EmptyTableOrAnyColourEntryDrawsOneToSix) {
  boardtest::ScriptedRandom random({4});  // the empty range [0, 0) takes no draw
  EXPECT_EQ(board::pickDropId(parseDropConfig(""), random), 4);
  EXPECT_EQ(random.asked.back(), std::make_pair(1, 7));

  boardtest::ScriptedRandom anyColour({10, 2});
  EXPECT_EQ(board::pickDropId(parseDropConfig("0:30"), anyColour), 2);
  EXPECT_EQ(anyColour.asked.back(), std::make_pair(1, 7));
}

TEST(DropConfig, SeededPicksFollowTheWeights) {
  board::DropTable table = parseDropConfig("1:10;2:0;3:30;4:60");
  board::SeededRandom random(42);
  std::map<int, int> counts;
  for (int i = 0; i < 10000; ++i) ++counts[board::pickDropId(table, random)];
  EXPECT_EQ(counts.count(2), 0u);
  EXPECT_NEAR(counts[1], 1000, 150);
  EXPECT_NEAR(counts[3], 3000, 250);
  EXPECT_NEAR(counts[4], 6000, 250);

  board::SeededRandom again(42);
  board::SeededRandom same(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(board::pickDropId(table, again), board::pickDropId(table, same));
}

TEST(DropConfig, PickExceptLeavesTheExcludedIdOut) {
  board::DropTable table = parseDropConfig("1:20;2:30;3:50");
  struct Case {
    int excluded;
    int draw;
    int id;
  };
  // Total without 2 is 70; the first entry whose running sum reaches the draw wins.
  const Case cases[] = {{2, 0, 1}, {2, 20, 1}, {2, 21, 3}, {2, 69, 3}, {1, 30, 2}, {1, 31, 3}};
  for (const Case& c : cases) {
    boardtest::ScriptedRandom random({c.draw});
    EXPECT_EQ(board::pickDropIdExcept(table, c.excluded, random), c.id) << c.excluded << " " << c.draw;
  }
  boardtest::ScriptedRandom onlyExcluded({4});
  EXPECT_EQ(board::pickDropIdExcept(parseDropConfig("2:100"), 2, onlyExcluded), 4);
}

}  // namespace
