// Plays every shipped level headless with the automatic player: each attempt is decided within a frame
// bound and leaves the board quiet; one level played twice the same way gives the same trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "board/data/levelInfo.h"
#include "tests/board/support/AutoPlayer.h"

namespace {

using boardtest::AutoPlayer;
using boardtest::AutoPlayResult;
using boardtest::BoardHarness;

constexpr int kLevels = 60;
constexpr std::uint64_t kSeeds[] = {1, 2, 3};
// Eight simulated minutes: far beyond any level's moves, so only a board that never settles reaches it.
constexpr long kFrameBound = 60L * 60 * 8;
// A minute of play for the trace: several moves with their cascades, specials and refills.
constexpr long kTraceFrames = 60L * 60;
// Once decided, the win dialog or the revive dialog is up within a few simulated seconds.
constexpr int kSettleFrames = 60 * 20;

std::string counters() {
  return "moving " + std::to_string(GameControll::GameMovingCount()) + ", clearing " +
         std::to_string(GameControll::GameClearningCount()) + ", blasts " +
         std::to_string(GameControll::GameBoomCount()) + ", flights " +
         std::to_string(GameControll::GameCollectTarge());
}

class LevelSet : public ::testing::TestWithParam<int> {};

TEST_P(LevelSet, EveryAttemptIsDecidedAndTheBoardSettles) {
  const int level = GetParam();
  int wins = 0;
  for (std::uint64_t seed : kSeeds) {
    BoardHarness game(seed);
    AutoPlayer player(game, seed);
    AutoPlayResult result = player.play(level, kFrameBound);
    EXPECT_TRUE(result.finished) << "level " << level << " seed " << seed << " undecided after " << result.frames
                                 << " frames, " << result.movesUsed << " moves; " << counters() << "\n"
                                 << game.dump();
    if (!result.finished) continue;
    EXPECT_TRUE(game.runUntilQuiet(kSettleFrames)) << "level " << level << " seed " << seed << ": " << counters();
    EXPECT_EQ(counters(), "moving 0, clearing 0, blasts 0, flights 0") << "level " << level << " seed " << seed;
    EXPECT_GT(result.movesUsed, 0) << "level " << level << " seed " << seed;
    if (result.won) {
      EXPECT_GE(result.stars, 1) << "level " << level << " seed " << seed << ": a win earns a star";
    }
    wins += result.won ? 1 : 0;
    std::printf("level %d seed %llu: %s, %d moves, score %d, %d stars, %ld frames\n", level,
                static_cast<unsigned long long>(seed), result.won ? "won" : "lost", result.movesUsed, result.score,
                result.stars, result.frames);
  }
  RecordProperty("wins", wins);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSet, ::testing::Range(1, kLevels + 1));

TEST(LevelSetList, ThePlayedRangeIsTheWholeList) {
  boardtest::ScopedRealAssets assets;
  EXPECT_EQ(levelInfo::maxLevel(), kLevels);
}

TEST(LevelSetDeterminism, TheSameLevelSeedAndSwapsGiveTheSameTrace) {
  struct Run {
    AutoPlayResult result;
    std::vector<std::string> trace;
  };
  auto record = [](std::uint64_t seed, const std::vector<board::tipGrid>* script) {
    BoardHarness game(seed);
    AutoPlayer player(game, seed);
    AutoPlayResult result = script ? player.replay(2, *script, kTraceFrames) : player.play(2, kTraceFrames);
    return Run{result, game.trace.lines()};
  };
  Run first = record(11, nullptr);
  ASSERT_GT(first.result.swaps.size(), 3u);
  Run again = record(11, &first.result.swaps);
  EXPECT_EQ(again.result.swaps, first.result.swaps);
  EXPECT_EQ(again.result.frames, first.result.frames);
  EXPECT_EQ(again.trace, first.trace);

  Run otherSeed = record(12, &first.result.swaps);
  EXPECT_NE(otherSeed.trace, first.trace) << "the seed reaches the board: another seed deals other pieces";
}

}  // namespace
