/*
 * Plays short games by a fixed rule and compares the runs, to show that level, seed and input
 * decide the result. play() builds a new board for every run and picks its swaps from the board
 * alone, so equal boards also get equal input.
 */
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "board/rules/HintSearch.h"
#include "tests/board/support/BoardHarness.h"

namespace {

using boardtest::BoardHarness;

struct PlayedRun {
  std::vector<std::string> trace;
  std::string board;
  int score = 0;
  int moves = 0;
  int swaps = 0;
};

// Plays up to `swaps` moves of a level, each the first possible swap of the quiet board.
PlayedRun play(int level, std::uint64_t seed, int swaps) {
  BoardHarness game(seed);
  PlayedRun run;
  EXPECT_TRUE(game.board->StartLevel(level));
  for (int i = 0; i < swaps && !game.board->isOver; ++i) {
    // The swap is searched on a resting board. The same wait after the loop lets the last move
    // finish before score and board are read.
    EXPECT_TRUE(game.runUntilQuiet(1800).has_value()) << "move " << i;
    std::optional<board::tipGrid> swap = board::firstPossibleSwap(game.board->model());
    // A board without a possible swap ends the run early, so fewer swaps than asked may be made.
    if (!swap) break;
    game.swap(swap->posFrom, swap->posTo);
    ++run.swaps;
  }
  EXPECT_TRUE(game.runUntilQuiet(1800).has_value());
  run.trace = game.trace.lines();
  run.board = game.dump();
  run.score = game.board->score;
  run.moves = game.board->moveStep;
  return run;
}

TEST(Determinism, OneLevelWithOneSeedAndOneInputGivesTheSameRun) {
  for (int level : {1, 5}) {
    PlayedRun first = play(level, 21, 6);
    PlayedRun second = play(level, 21, 6);
    EXPECT_GT(first.swaps, 0) << level;
    EXPECT_EQ(first.trace, second.trace) << level;
    EXPECT_EQ(first.board, second.board) << level;
    EXPECT_EQ(first.score, second.score) << level;
    EXPECT_FALSE(first.trace.empty());
  }
}

TEST(Determinism, SwapsAreMovesThatScore) {
  PlayedRun run = play(1, 21, 4);
  ASSERT_EQ(run.swaps, 4);
  EXPECT_EQ(run.moves, 20 - 4) << "level 1 starts with 20 moves";
  EXPECT_GE(run.score, 4 * 30);
  std::size_t switches = 0;
  for (const std::string& line : run.trace) switches += line == "sdk SwitchReport";
  EXPECT_EQ(switches, 4u);
}

TEST(Determinism, AnotherSeedDealsAnotherBoard) {
  // With 0 swaps the loop is skipped and just the dealt, settled boards are compared.
  EXPECT_NE(play(1, 21, 0).board, play(1, 22, 0).board);
}

}  // namespace
