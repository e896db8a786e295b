// The board's own per-frame cost and the cost of a level start, headless with the harness's doubles:
// an idle frame of a settled board keeps only its timers and the skipped gravity pass's side draws (the move
// search ran once when the board settled), so it is the floor of what every frame of play costs.
#include <benchmark/benchmark.h>

#include "board/GameControll.h"
#include "tests/board/support/BoardHarness.h"

namespace {

void BM_IdleFrameOfASettledBoard(benchmark::State& state) {
  boardtest::BoardHarness game(7);
  game.board->StartLevel(static_cast<int>(state.range(0)));
  game.runUntilQuiet(1800);
  for (auto _ : state) game.step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IdleFrameOfASettledBoard)->Arg(1)->Arg(13)->Unit(benchmark::kMicrosecond);

void BM_LevelStart(benchmark::State& state) {
  boardtest::BoardHarness game(7);
  for (auto _ : state) {
    game.board->StartLevel(static_cast<int>(state.range(0)));
    game.step();  // the old level's objects go at the end of the frame
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelStart)->Arg(1)->Arg(13)->Unit(benchmark::kMicrosecond);

}  // namespace
