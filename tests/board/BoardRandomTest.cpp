/*
 * Pins board::SeededRandom to the standard library's generator. Both tests run two sources from
 * the same seed side by side and compare their results, so a wrong value shows up, and so does a
 * source that has consumed too many or too few draws.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "board/BoardRandom.h"

namespace {

// Every recorded play depends on each draw: the seeded source must give what uniform_int_distribution over
// std::mt19937 gives, value for value, also for spans that reject draws and for negative bottoms.
TEST(BoardRandomTest, DrawsAsTheStandardDistribution) {
  struct Range {
    int min, max;
  };
  const Range ranges[] = {{0, 2},
                          {0, 6},
                          {1, 7},
                          {-5, 3},
                          {0, 100},
                          {0, 3},
                          {7, 7},
                          {9, 4},
                          {0, 1 << 30},
                          {-(1 << 30), (1 << 30) + 7},
                          {0, 1},
                          {INT_MIN, 0},
                          {INT_MIN, INT_MAX},
                          {0, INT_MAX},
                          {3, 0x40000001}};
  for (std::uint32_t seed : {1u, 7u, 4242u}) {
    board::SeededRandom random(seed);
    std::mt19937 engine(seed);
    // One pair of generators serves all the rounds, so a single extra or missing draw also upsets
    // the comparisons after it.
    for (int round = 0; round < 2000; ++round)
      for (const Range& r : ranges) {
        SCOPED_TRACE(::testing::Message()
                     << "seed " << seed << " round " << round << " range " << r.min << ".." << r.max);
        // The top is exclusive: {0, 2} yields 0 or 1. An empty or reversed range such as {9, 4}
        // gives its bottom, 9, and leaves the engine untouched, so the tested source must not draw
        // there either.
        const int expected = r.max <= r.min ? r.min : std::uniform_int_distribution<int>(r.min, r.max - 1)(engine);
        ASSERT_EQ(random.Range(r.min, r.max), expected);
      }
  }
}

TEST(BoardRandomTest, SkippedSidesMoveTheSourceAsSideDrawsDo) {
  // 700 exceeds the 624 words of state in mt19937, so that skip has to carry across a regeneration
  // of the state.
  for (int count : {0, 1, 5, 700}) {
    SCOPED_TRACE(count);
    board::SeededRandom skipped(11), drawn(11);
    skipped.skipSides(count);
    for (int i = 0; i < count; ++i) drawn.Range(0, 2);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(skipped.Range(0, 1000), drawn.Range(0, 1000));
  }
  board::SeededRandom none(3), negative(3);
  negative.skipSides(-4);
  EXPECT_EQ(none.Range(0, 1000), negative.Range(0, 1000)) << "a negative count skips nothing";
}

}  // namespace
