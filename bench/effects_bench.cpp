// Specials fired on a headless board until it is quiet again: one line, one bomb, and the two-rainbow
// combination that clears all 81 pieces. Each run rebuilds the same board (not timed).
#include <benchmark/benchmark.h>

#include <string>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/model/BusyCounters.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/Engine.h"
#include "tests/board/support/GameScene.h"

namespace {

// Three colours without any line of three or square, and the given special keys.
std::string patternMap(const std::vector<std::pair<board::Cell, std::string>>& keys) {
  // The map is stored row by row, so a cell sits at y * 9 + x: cell {4, 4} is index 40.
  std::vector<std::string> cells(81);
  // Stepping right adds 1 and stepping down adds 2 before the modulo, so direct neighbours always
  // differ: row 0 starts 1, 2, 3 and row 1 starts 3, 1, 2.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) cells[static_cast<std::size_t>(y * 9 + x)] = std::to_string((x + 2 * y) % 3 + 1);
  // Written after the colours, so a given key replaces the colour of its cell.
  for (const auto& [cell, key] : keys) cells[static_cast<std::size_t>(cell.y * 9 + cell.x)] = key;
  std::string map;
  for (std::size_t i = 0; i < cells.size(); ++i) map += (i ? "," : "") + cells[i];
  return map;
}

GameControll& scene() {
  engine::reset();
  engine::createObject("DelayFunction").addComponent<DelayFunction>();
  GameControll& game = *boardtest::createGameScene().board;
  game.isTarget = false;
  return game;
}

int stepUntilQuiet() {
  int frames = 0;
  // At least one frame is stepped before the quiet test is trusted. The cap ends a board that
  // never settles, so a result of 2000 can mean that it was still busy.
  do {
    engine::stepFrame(1.0f / 60);
    ++frames;
  } while (!BusyCounters::isQuiet() && frames < 2000);
  return frames;
}

// The keys need at least one entry, and two when pair is set, because keys[0] and keys[1] are read
// without a check.
void fireAndSettle(benchmark::State& state, const std::vector<std::pair<board::Cell, std::string>>& keys, bool pair) {
  for (auto _ : state) {
    state.PauseTiming();
    GameControll& game = scene();
    game.initBylevelId(patternMap(keys));
    // Pieces are looked up only after initBylevelId has laid out the map, and again in each run,
    // since scene() resets the engine and the earlier pointers go with it.
    gridControll* first = game.getMapGridData(keys[0].first, GRID_CENTER);
    gridControll* second = pair ? game.getMapGridData(keys[1].first, GRID_CENTER) : nullptr;
    state.ResumeTiming();
    if (pair) {
      first->info().willBeClearn = second->info().willBeClearn = true;
      game.triggerSkill(first, second);
    } else {
      first->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
    }
    // Each run overwrites the counter, so the report shows the frames of the last run, not a mean.
    state.counters["frames"] = stepUntilQuiet();
  }
  engine::reset();
}

void BM_VerticalLineUntilQuiet(benchmark::State& state) {
  fireAndSettle(state, {{{4, 4}, "2002"}}, false);
}
BENCHMARK(BM_VerticalLineUntilQuiet)->Unit(benchmark::kMicrosecond);

void BM_BombUntilQuiet(benchmark::State& state) {
  fireAndSettle(state, {{{4, 4}, "3002"}}, false);
}
BENCHMARK(BM_BombUntilQuiet)->Unit(benchmark::kMicrosecond);

void BM_TwoRainbowsUntilQuiet(benchmark::State& state) {
  fireAndSettle(state, {{{4, 4}, "17"}, {{5, 4}, "17"}}, true);
}
BENCHMARK(BM_TwoRainbowsUntilQuiet)->Unit(benchmark::kMicrosecond);

}  // namespace
