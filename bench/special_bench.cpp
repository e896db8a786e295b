// Special-effect rules on a full 9 x 9 board of five colours: the hint search, the quick move test, the
// fire special's target map and the two-rainbow ring list.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/BoardRandom.h"
#include "board/model/BoardModel.h"
#include "board/rules/ComboArea.h"
#include "board/rules/FireTargets.h"
#include "board/rules/HintSearch.h"

namespace {

const elimateGridInfo& pieceRow() {
  static const elimateGridInfo row = [] {
    elimateGridInfo r;
    r.isCanUse = r.CanClick = r.isCanElimate = r.skillElimate = r.beEliminated = true;
    return r;
  }();
  return row;
}

// A seeded board of five colours, so every run measures the same position.
std::unique_ptr<board::BoardModel> fullBoard() {
  auto model = std::make_unique<board::BoardModel>();
  board::SeededRandom random(42);
  for (int x = 0; x < board::BoardModel::kColumns; ++x)
    for (int y = 0; y < board::BoardModel::kRows; ++y) {
      auto o = std::make_shared<OccupantState>();
      o->m_Id = random.Range(1, 6);
      o->row = &pieceRow();
      o->m_pos = {x, y};
      model->setMapGridData(o, {x, y}, GRID_CENTER);
    }
  return model;
}

void BM_SearchHints(benchmark::State& state) {
  auto model = fullBoard();
  for (auto _ : state) benchmark::DoNotOptimize(board::searchHints(*model, {}));
}
BENCHMARK(BM_SearchHints);

void BM_FirstPossibleSwap(benchmark::State& state) {
  auto model = fullBoard();
  for (auto _ : state) benchmark::DoNotOptimize(board::firstPossibleSwap(*model));
}
BENCHMARK(BM_FirstPossibleSwap);

void BM_FireTargetMap(benchmark::State& state) {
  auto model = fullBoard();
  const std::vector<board::GoalItem> goals = {{1, false}, {3, false}, {ID_MEADOW, false}};
  for (auto _ : state) benchmark::DoNotOptimize(board::getTianXiaoTarget(*model, goals));
}
BENCHMARK(BM_FireTargetMap);

void BM_DoubleRainbowArea(benchmark::State& state) {
  auto model = fullBoard();
  for (auto _ : state) benchmark::DoNotOptimize(board::doubleRainbowArea(*model, {4, 4}));
}
BENCHMARK(BM_DoubleRainbowArea);

}  // namespace
