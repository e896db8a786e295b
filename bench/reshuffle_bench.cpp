/*
 * Times the board rules directly on a BoardModel, with no engine scene behind it. Both benchmarks
 * start from fillWithoutMove, which lays floor tiles and pieces through put. Reshuffle restores
 * that layout off the clock before each round, then runs the pool steps in order, while
 * PerMoveQueries adds obstacles once and repeats its queries on the same board.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "board/rules/MoveRules.h"
#include "board/rules/Reshuffle.h"

// The reshuffle of a full 9 by 9 board without a move (deal, sure move, match breaker), and the per-move
// obstacle queries on a board with slime and bubbles.
namespace {

using board::BoardModel;
using board::Cell;

elimateGridInfo row(bool piece) {
  elimateGridInfo r;
  r.isCanUse = r.CanClick = true;
  r.isCanElimate = r.isRefresh = r.isCanDrop = piece;
  return r;
}

// Occupants keep the address of their row, so these two live at namespace scope and outlast every
// model.
const elimateGridInfo kPiece = row(true);
const elimateGridInfo kObstacle = row(false);

void put(BoardModel& model, Cell cell, int id, const elimateGridInfo* info, int layer = GRID_CENTER) {
  auto o = std::make_shared<OccupantState>();
  o->m_Id = id;
  o->row = info;
  o->m_pos = cell;
  o->gridLayer = layer;
  model.setMapGridData(o, cell, layer);
}

void fillWithoutMove(BoardModel& model) {
  model.reset();
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      model.setTile({x, y}, board::FloorTile{});
      // Even rows alternate 1 and 2, odd rows 3 and 4. Equal colours are therefore two cells apart
      // in both directions, and the cell between them has no neighbour of that colour to swap in
      // from the side.
      put(model, {x, y}, y % 2 ? 3 + x % 2 : 1 + x % 2, &kPiece);
    }
}

void Reshuffle(benchmark::State& state) {
  BoardModel model;
  // Seeded once outside the loop: successive rounds draw different deals, yet a new run starts
  // from the same sequence.
  board::SeededRandom random(1);
  // dealPool is not given the model, so its exchanges reach the board only through this callback.
  board::SwapPieces swap = [&](Cell a, Cell b) { model.reverSetGrid(a, b); };
  board::RecolourPiece recolour = [&](Cell cell, int id) { model.getMapGridData(cell, GRID_CENTER)->m_Id = id; };
  for (auto _ : state) {
    state.PauseTiming();
    fillWithoutMove(model);
    state.ResumeTiming();
    std::vector<Cell> pool = board::refreshPool(model);
    board::dealPool(pool, random, swap);
    benchmark::DoNotOptimize(board::buildSureMove(model, pool, random, swap, recolour));
    int passes = 0;
    benchmark::DoNotOptimize(board::checkCanEliamte(model, pool, random, swap, passes));
  }
}
BENCHMARK(Reshuffle);

void PerMoveQueries(benchmark::State& state) {
  BoardModel model;
  fillWithoutMove(model);
  std::vector<Cell> slimes, bubbles;
  for (int x = 0; x < 9; x += 2) {
    // The slime goes on the centre layer, where the piece was, while the bubble below goes on the
    // top layer over a piece that stays. With x at 0, 2, 4, 6 and 8 there are five of each.
    put(model, {x, 4}, ID_SLIME, &kObstacle);
    slimes.push_back({x, 4});
    put(model, {x, 7}, ID_BUBBLE, &kObstacle, GRID_TOP);
    bubbles.push_back({x, 7});
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(board::slimeSpreadTarget(model, slimes));
    for (Cell bubble : bubbles) benchmark::DoNotOptimize(board::bubbleCanRise(model, bubble));
    benchmark::DoNotOptimize(board::newBubbleCandidates(model));
  }
}
BENCHMARK(PerMoveQueries);

}  // namespace
