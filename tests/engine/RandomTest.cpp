/*
 * Checks the engine's random functions at the edges of their ranges, their repeatability from a
 * seed, and the raw output of its two Mersenne Twisters against the standard library's. The random
 * functions take no generator argument, so these tests draw from one shared sequence and seed it
 * wherever the draws matter. The twister test builds its own generators instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "platform/engine/MersenneTwister.h"
#include "platform/engine/Random.h"

namespace {

TEST(RandomTest, IntegerRangeExcludesTheTop) {
  engine::random::seed(42);
  bool sawBottom = false;
  // Only 3, 4, 5 and 6 can come up, so 2000 draws all but surely include the bottom, and the fixed
  // seed keeps the outcome the same on every run.
  for (int i = 0; i < 2000; ++i) {
    int v = engine::random::range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawBottom |= v == 3;
  }
  EXPECT_TRUE(sawBottom);
}

TEST(RandomTest, IntegerRangeGivesTheBottomWhenTopIsNotAbove) {
  // Equal, reversed and negative bounds; no seed is needed because the result does not depend on a
  // draw.
  for (auto [lo, hi] : {std::pair{5, 5}, std::pair{5, 2}, std::pair{-1, -1}})
    EXPECT_EQ(engine::random::range(lo, hi), lo);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
  engine::random::seed(7);
  for (int i = 0; i < 2000; ++i) {
    float v = engine::random::range(1.5f, 2.5f);
    ASSERT_GE(v, 1.5f);
    // Unlike the integer overload, the float one may return its top, hence LE and not LT.
    ASSERT_LE(v, 2.5f);
    float u = engine::random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_EQ(engine::random::range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedGivesSameSequence) {
  auto draw = [] {
    std::vector<float> v;
    // Adds a whole number to a fraction, so a difference in either kind of draw changes the sum.
    for (int i = 0; i < 10; ++i) v.push_back(engine::random::range(0, 1000) + engine::random::value());
    return v;
  };
  engine::random::seed(99);
  auto first = draw();
  engine::random::seed(99);
  EXPECT_EQ(draw(), first);
  engine::random::seed(100);
  EXPECT_NE(draw(), first);
}

TEST(RandomTest, SkippedCoinFlipsLeaveTheSequenceWhereTheDrawsWould) {
  auto after = [](bool skip, std::uint64_t flips) {
    engine::random::seed(5);
    if (skip) {
      engine::random::skipCoinFlips(flips);
    } else {
      for (std::uint64_t i = 0; i < flips; ++i) engine::random::range(0, 2);
    }
    // If skipping were off by even one draw, these eight values would be shifted against the other
    // run's.
    std::vector<int> next;
    for (int i = 0; i < 8; ++i) next.push_back(engine::random::range(0, 1000));
    return next;
  };
  // Across the source's blocks of 312 values.
  for (std::uint64_t flips : {0u, 1u, 311u, 312u, 313u, 1000u})
    EXPECT_EQ(after(true, flips), after(false, flips)) << flips << " flips";
}

// Both twisters must give the standard generators' values exactly: recorded plays depend on them. Raw values
// across several refreshes of the state, with skips of every size between them (around the refresh's two
// loops and the state's length), then a fresh seed.
template <class Ours, class Standard>
void expectTheStandardValues(std::initializer_list<typename Ours::result_type> seeds,
                             std::initializer_list<unsigned long long> skips, int valuesPerSkip) {
  for (auto seed : seeds) {
    Ours ours(seed);
    Standard standard(seed);
    for (unsigned long long skip : skips) {
      // 400 values exceed the 64-bit state of 312 and 700 the 32-bit state of 624, so each batch
      // crosses a refresh before the skip.
      for (int i = 0; i < valuesPerSkip; ++i)
        ASSERT_EQ(ours(), standard()) << "seed " << seed << ", skip " << skip << ", value " << i;
      ours.discard(skip);
      standard.discard(skip);
    }
    // Reseeds generators that are partway through their state, so nothing of the old position may
    // survive.
    ours.seed(seed + 1);
    standard.seed(seed + 1);
    EXPECT_EQ(ours(), standard()) << "seed " << seed << " again";
  }
}

TEST(RandomTest, TheTwistersGiveTheStandardTwistersValues) {
  expectTheStandardValues<engine::MersenneTwister64, std::mt19937_64>(
      {0ull, 1ull, 42ull, 5489ull, 0x8000000000000005ull}, {0ull, 1ull, 155ull, 311ull, 312ull, 313ull, 1000ull}, 400);
  expectTheStandardValues<engine::MersenneTwister32, std::mt19937>(
      {0u, 1u, 5489u, 4242u, 0xffffffffu}, {0ull, 1ull, 226ull, 396ull, 623ull, 624ull, 625ull, 2000ull}, 700);
}

}  // namespace
