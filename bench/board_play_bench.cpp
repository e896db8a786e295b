// Plays the shipped level set headless with the automatic player and reports how fast the board runs:
// simulated seconds per CPU second, frames per CPU second and the process's peak memory. The per-level
// runs also report how often the player wins, to tune moves and star thresholds by.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "board/data/levelInfo.h"
#include "tests/board/support/AutoPlayer.h"

namespace {

constexpr long kFrameBound = 60L * 60 * 8;

double peakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Tally {
  double frames = 0;
  double plays = 0;
  double wins = 0;
  double moves = 0;
  double stars = 0;
  double winScore = 0;

  void add(const boardtest::AutoPlayResult& result) {
    frames += static_cast<double>(result.frames);
    plays += 1;
    wins += result.won ? 1 : 0;
    moves += result.movesUsed;
    stars += result.stars;
    if (result.won) winScore += result.score;
  }

  void report(benchmark::State& state) const {
    state.counters["sim_s_per_cpu_s"] =
        benchmark::Counter(frames * boardtest::BoardHarness::kFrame, benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["us_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["win_rate"] = plays > 0 ? wins / plays : 0;
    state.counters["moves_per_play"] = plays > 0 ? moves / plays : 0;
    state.counters["stars_per_play"] = plays > 0 ? stars / plays : 0;
    state.counters["score_per_win"] = wins > 0 ? winScore / wins : 0;
    state.counters["peak_mb"] = peakMemoryMb();
  }
};

int levelCount() {
  boardtest::ScopedRealAssets assets;
  return levelInfo::maxLevel();
}

boardtest::AutoPlayResult playOnce(int level, std::uint64_t seed) {
  boardtest::BoardHarness game(seed);
  boardtest::AutoPlayer player(game, seed);
  return player.play(level, kFrameBound);
}

// The whole set, one attempt per level, a new seed each iteration.
void BM_PlayWholeSet(benchmark::State& state) {
  const int levels = levelCount();
  Tally tally;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    for (int level = 1; level <= levels; ++level) tally.add(playOnce(level, seed));
    ++seed;
  }
  tally.report(state);
}
BENCHMARK(BM_PlayWholeSet)->Unit(benchmark::kMillisecond)->Iterations(3);

// One level, a new seed each iteration: its win rate and speed.
void BM_PlayLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Tally tally;
  std::uint64_t seed = 1;
  for (auto _ : state) tally.add(playOnce(level, seed++));
  tally.report(state);
}
BENCHMARK(BM_PlayLevel)->DenseRange(1, 60)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
