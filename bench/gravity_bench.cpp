// Gravity and refill on a whole board: one gravity pass over a quiet board (every frame of an idle level pays
// it), and refilling three cleared rows until the board is quiet again.
#include <benchmark/benchmark.h>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "platform/engine/Engine.h"
#include "tests/board/support/GameScene.h"

namespace {

GameControll& gameScene() {
  engine::reset();
  engine::random::seed(3);
  GameControll& board = *boardtest::createGameScene().board;
  return board;
}

// Frames of gravity until nothing moves; at most limit.
int settle(GameControll& board, int limit) {
  for (int frames = 0; frames < limit; ++frames) {
    board.fillDown();
    if (BusyCounters::isQuiet()) return frames;
    engine::stepFrame(1.0f / 60);
  }
  return limit;
}

void BM_GravityPassOnAQuietBoard(benchmark::State& state) {
  GameControll& board = gameScene();
  board.StartLevel(1);
  settle(board, 600);
  for (auto _ : state) board.fillDown();
  engine::reset();
}
BENCHMARK(BM_GravityPassOnAQuietBoard);

void BM_RefillThreeClearedRows(benchmark::State& state) {
  GameControll& board = gameScene();
  board.StartLevel(1);
  settle(board, 600);
  int frames = 0;
  for (auto _ : state) {
    for (int y = 6; y < 9; ++y)
      for (int x = 0; x < 9; ++x)
        if (gridControll* piece = board.getMapGridData({x, y}, GRID_CENTER); piece && piece->isCanDrop()) {
          board.model().setMapGridData(nullptr, {x, y}, GRID_CENTER);
          engine::destroy(piece->object());
        }
    frames += settle(board, 600);
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  engine::reset();
}
BENCHMARK(BM_RefillThreeClearedRows);

}  // namespace
