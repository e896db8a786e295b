/*
 * Covers weighted drops: a text such as "1:20;2:30" becomes a DropTable of ids and weights with
 * their total, and a draw from a BoardRandom selects an id. Scripted draws hit the exact borders
 * between entries and record the ranges asked for, while seeded generators check proportions and
 * repeatability. The two pick functions differ at a border: pickDropId needs a running sum above
 * the draw, pickDropIdExcept only one that reaches it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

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
  // An item counts only as two integers around one colon with a weight above zero. In
  // "1:20:3;2:x;:5;4:10" the first three items drop out one by one and 4:10 survives, so the total
  // is 10. Id 0 and ids above 6 are kept like the others.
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
  // The running sums are 20, 50 and 100. A draw of 19 is below 20 and gives id 1, while 20 is not
  // exceeded by the first sum and moves on to id 2.
  const Case cases[] = {{0, 1}, {19, 1}, {20, 2}, {49, 2}, {50, 3}, {99, 3}};
  for (const Case& c : cases) {
    boardtest::ScriptedRandom random({c.draw});
    EXPECT_EQ(board::pickDropId(table, random), c.id) << c.draw;
    // The upper end is exclusive, so the largest draw is 99 and the last sum, 100, always exceeds
    // it.
    EXPECT_EQ(random.asked.front(), std::make_pair(0, 100));
  }
}

// The pick as a walk that stops at the first running sum above the draw; the id 0 or no such entry takes a
// second draw of a colour.
int firstSumAboveDraw(const board::DropTable& table, board::BoardRandom& random) {
  int r = random.Range(0, table.total);
  int sum = 0;
  for (const board::dropPercent& entry : table.entries) {
    sum += entry.drop_percent;
    if (sum > r) return entry.g_id == 0 ? random.Range(1, 7) : entry.g_id;
  }
  // Reached when the table is empty or no running sum gets above the draw.
  return random.Range(1, 7);
}

TEST(DropConfig, RefillPickMatchesTheStoppingWalkForEveryDraw) {
  std::vector<board::DropTable> tables;
  for (const char* text : {"1:20;2:30;3:50", "4:1", "0:30;67:5", "1:1;2:1;3:1;4:1;5:1;6:1", "5:99;0:1;2:7",
                           "1:2147483646", "3:1000000;4:1000000;5:1"})
    tables.push_back(parseDropConfig(text));
  // Tables built by hand: weights of zero and below, and sums that fall back under the draw.
  tables.push_back({{{1, 0}, {2, 5}, {3, 0}}, 5});
  // The running sums are 10, 4 and 10, so they do not rise steadily. A draw of 5 must stop at id
  // 1; a binary search over these sums could land on id 3 instead.
  tables.push_back({{{1, 10}, {2, -6}, {3, 6}}, 10});
  tables.push_back({{{7, 3}, {8, -3}, {9, 3}}, 3});
  tables.push_back({});
  for (const board::DropTable& table : tables) {
    // The low draws of the range; a scripted draw past either end is held to it.
    for (int draw = -1; draw <= std::min(table.total, 40) + 1; ++draw) {
      // 1 and 6 are the two ends of the colour range, and using both shows whether the second draw
      // really reaches the result.
      for (int colour : {1, 6}) {
        boardtest::ScriptedRandom picked({draw, colour});
        boardtest::ScriptedRandom walked({draw, colour});
        EXPECT_EQ(board::pickDropId(table, picked), firstSumAboveDraw(table, walked))
            << "total " << table.total << " draw " << draw;
        // The draws asked for must match as well as the id: one draw more or fewer would shift
        // every later pick from a seeded generator.
        EXPECT_EQ(picked.asked, walked.asked) << "total " << table.total << " draw " << draw;
      }
    }
    // The loop above stops near 41, so large totals get their middle and upper end tested here.
    // The largest, 2147483646, still fits a 32-bit int.
    for (int draw : {table.total / 2, table.total - 1, table.total}) {
      boardtest::ScriptedRandom picked({draw, 3});
      boardtest::ScriptedRandom walked({draw, 3});
      EXPECT_EQ(board::pickDropId(table, picked), firstSumAboveDraw(table, walked)) << draw;
    }
  }
  board::DropTable table = parseDropConfig("1:10;2:25;3:5;0:20;6:40");
  board::SeededRandom seeded(7);
  board::SeededRandom same(7);
  // Stops at the first mismatch, since the two generators may be out of step from there on.
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(board::pickDropId(table, seeded), firstSumAboveDraw(table, same)) << i;
}

TEST(DropConfig, EmptyTableOrAnyColourEntryDrawsOneToSix) {
  boardtest::ScriptedRandom random({4});  // the empty range [0, 0) takes no draw
  EXPECT_EQ(board::pickDropId(parseDropConfig(""), random), 4);
  EXPECT_EQ(random.asked.back(), std::make_pair(1, 7));

  // The draw of 10 is below 30 and lands on the entry with id 0, which leads to the second draw,
  // 2.
  boardtest::ScriptedRandom anyColour({10, 2});
  EXPECT_EQ(board::pickDropId(parseDropConfig("0:30"), anyColour), 2);
  EXPECT_EQ(anyColour.asked.back(), std::make_pair(1, 7));
}

TEST(DropConfig, SeededPicksFollowTheWeights) {
  board::DropTable table = parseDropConfig("1:10;2:0;3:30;4:60");
  board::SeededRandom random(42);
  std::map<int, int> counts;
  for (int i = 0; i < 10000; ++i) ++counts[board::pickDropId(table, random)];
  // Uses count() because counts[2] would insert an entry.
  EXPECT_EQ(counts.count(2), 0u);
  // The weights add up to 100, so 10000 picks should give about 100 for each unit of weight: 10
  // gives 1000.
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
  // Nothing is left after the exclusion, so the scripted 4 comes back as the id although no entry
  // has it.
  EXPECT_EQ(board::pickDropIdExcept(parseDropConfig("2:100"), 2, onlyExcluded), 4);
}

}  // namespace
