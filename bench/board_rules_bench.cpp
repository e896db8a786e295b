#include <benchmark/benchmark.h>

#include <memory>

#include "board/rules/GravityCells.h"
#include "board/rules/MatchRuns.h"
#include "board/rules/PortalRiver.h"

// The per-frame rule work on a full 9 by 9 board: one gravity question per cell, and one match search per
// cell as the landed-piece check does.
namespace {

using board::BoardModel;
using board::Cell;

elimateGridInfo pieceRow() {
  elimateGridInfo row;
  row.isCanUse = row.isCanDrop = row.middleDrop = row.isCanElimate = row.CanClick = row.beEliminated = true;
  return row;
}

const elimateGridInfo kPiece = pieceRow();

// Colours in a pattern with lines of three here and there; the bottom row is left empty so pieces fall.
void fill(BoardModel& model) {
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      model.setTile({x, y}, board::FloorTile{});
      if (y == 8) continue;
      auto o = std::make_shared<OccupantState>();
      o->m_Id = 1 + (x / 3 + y) % 4;
      o->row = &kPiece;
      o->m_pos = {x, y};
      model.setMapGridData(o, {x, y}, GRID_CENTER);
    }
}

void GravitySweep(benchmark::State& state) {
  BoardModel model;
  fill(model);
  board::SeededRandom random(1);
  const board::PortalFeed feed = board::portalFeed();
  for (auto _ : state)
    for (int y = 8; y >= 0; --y)
      for (int x = 0; x < 9; ++x) benchmark::DoNotOptimize(board::gravityStep(model, {x, y}, random, feed));
}
BENCHMARK(GravitySweep);

void MatchSweep(benchmark::State& state) {
  BoardModel model;
  fill(model);
  std::vector<Cell> found;
  for (auto _ : state)
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 8; ++y) {
        found.clear();
        board::getArrountSameGrid(model, *model.getMapGridData({x, y}, GRID_CENTER), found);
        board::resetGridCheck(model, found, false);
        if (found.size() > 2) benchmark::DoNotOptimize(board::pickGroupCentre(model, found));
      }
}
BENCHMARK(MatchSweep);

}  // namespace
