// The shared match-3 workload: a 9 by 9 board of six colours, a seeded fill without lines, then random valid
// swaps, each resolved with its whole cascade. Two paths measure it:
// - the rules path: the board's pure rules over a BoardModel (the line-or-square test of a swap, the flood
//   fill and centre choice, gravityStep, the drop pick), with no scene, no frames and no animation; each
//   cascade step works from the cells that changed, as the running board does;
// - the game path: the automatic player's swaps through the headless harness on a six-colour level whose
//   goals cannot be reached, every frame of 1/60 s until the board takes input again.
// Both report resolved swaps per CPU second and microseconds per resolved swap; the rules path also
// microseconds per cascade step (one round of clearing, falling and refilling).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <vector>

#include "board/BoardRandom.h"
#include "board/data/DropConfig.h"
#include "board/model/BoardModel.h"
#include "board/rules/GravityCells.h"
#include "board/rules/MatchRuns.h"
#include "board/rules/PortalRiver.h"
#include "board/rules/SwapRules.h"
#include "platform/engine/MersenneTwister.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/AutoPlayer.h"

namespace {

using board::BoardModel;
using board::Cell;

constexpr int kSize = 9;
constexpr int kColours = 6;

elimateGridInfo pieceRow() {
  elimateGridInfo row;
  row.isCanUse = row.isCanDrop = row.middleDrop = row.isCanElimate = row.CanClick = row.beEliminated = true;
  return row;
}

const elimateGridInfo kPiece = pieceRow();

class RulesBoard {
 public:
  explicit RulesBoard(std::uint64_t seed)
      : random_(seed), drops_(board::parseDropConfig("1:20;2:20;3:20;4:20;5:20;6:20")), swapChoice_(seed) {
    deal();
  }

  // One random valid swap with its cascade; the cascade steps it took. A board where random tries find no
  // swap is dealt anew. Each step works from the cells that changed: a new line always runs through one of
  // them, and only the pieces above a cleared cell can fall.
  int resolveSwap() {
    for (int tries = 0;; ++tries) {
      if (tries == kTriesBeforeDeal) {
        deal();
        tries = 0;
      }
      // One draw gives the cell and the direction. The neighbour is chosen by arithmetic: the direction is a
      // random bit, which a branch would mispredict every other try.
      const std::uint64_t pick = swapChoice_();
      const Cell a{static_cast<int>(pick % kSize), static_cast<int>((pick >> 16) % kSize)};
      const int right = static_cast<int>((pick >> 32) & 1);
      const Cell b{a.x + right, a.y + 1 - right};
      ++tries_;
      if (std::max(b.x, b.y) >= kSize) continue;
      if (swapMatches(a, b)) {
        model_.reverSetGrid(a, b);
        changed_.assign({a, b});
        break;
      }
    }
    int steps = 0;
    while (clearGroups()) {
      ++steps;
      fall();
      refill();
    }
    return steps;
  }
  // Swaps tried so far, valid or not.
  long tries() const { return tries_; }

 private:
  static constexpr int kTriesBeforeDeal = 500;

  void deal() {
    model_.reset();
    spare_.clear();
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) {
        model_.setTile({x, y}, board::FloorTile{});
        int id = 1 + static_cast<int>(swapChoice_() % kColours);
        while (model_.checkGridIsSameBy({x, y}, id)) id = id % kColours + 1;
        put(id, {x, y});
      }
  }

  // A cleared piece comes back as a new one: a running board allocates no piece.
  void put(int id, Cell cell) {
    std::shared_ptr<OccupantState> o;
    if (spare_.empty()) {
      o = std::make_shared<OccupantState>();
      o->row = &kPiece;
    } else {
      o = std::move(spare_.back());
      spare_.pop_back();
    }
    o->m_Id = id;
    model_.setMapGridData(std::move(o), cell, GRID_CENTER);
  }

  // Whether swapping the pieces of a and b makes a line of three or a square in either new cell, asked as the
  // board's hint search asks it (each piece moved onto the other's cell, itself marked visited) without
  // swapping. Two pieces of one id change no line by a swap: the cells are tested as they stand.
  bool swapMatches(Cell a, Cell b) const {
    OccupantState& first = *centreAt(a);
    OccupantState& second = *centreAt(b);
    if (first.m_Id == second.m_Id)
      return model_.checkGridIsSameBy(a, first.m_Id) || model_.checkGridIsSameBy(b, first.m_Id);
    return movesIntoMatch(second, a) || movesIntoMatch(first, b);
  }
  bool movesIntoMatch(OccupantState& piece, Cell to) const {
    piece.isChecked = true;
    const bool match = board::getMoveToPointListCol(model_, piece, to);
    piece.isChecked = false;
    return match;
  }

  // Clears every group with a line of three or a square through a changed cell; false when there is none.
  bool clearGroups() {
    clear_.clear();
    visited_.clear();
    for (Cell cell : changed_) {
      OccupantState* o = centreAt(cell);
      if (!o || o->isChecked) continue;
      // The fill appends its cells to the visited ones; a group of three or more is copied out for the centre.
      const std::size_t first = visited_.size();
      board::getArrountSameGrid(model_, *o, visited_);
      if (visited_.size() - first < 3) continue;
      found_.assign(visited_.begin() + static_cast<std::ptrdiff_t>(first), visited_.end());
      if (board::pickGroupCentre(model_, found_, centre_)) {
        clear_.push_back(centre_.centre);
        for (OccupantState* member : centre_.run) clear_.push_back(member->m_pos);
      }
    }
    board::resetGridCheck(model_, visited_, false);
    lowestHole_.fill(-1);
    holeColumns_ = 0;
    for (Cell cell : clear_)
      if (std::shared_ptr<OccupantState> gone = model_.setMapGridData(nullptr, cell, GRID_CENTER)) {
        spare_.push_back(std::move(gone));
        lowestHole_[cell.x] = std::max(lowestHole_[cell.x], cell.y);
        holeColumns_ |= 1u << cell.x;
      }
    return !clear_.empty();
  }

  // Every piece above a cleared cell falls, lowest first, step by step until it stands. Only the columns with
  // a cleared cell are visited: a branch per column would mispredict on where the holes are.
  void fall() {
    changed_.clear();
    for (unsigned columns = holeColumns_; columns; columns &= columns - 1)
      for (int x = std::countr_zero(columns), y = lowestHole_[x] - 1; y >= 0; --y) {
        if (!centreAt({x, y})) continue;
        Cell at{x, y};
        while (board::gravityStep(model_, at, random_, step_)) {
          model_.reverSetGridWithNull(at, step_.path.back(), GRID_CENTER);
          at = step_.path.back();
        }
        if (at.x != x || at.y != y) changed_.push_back(at);
      }
  }

  // Only a column with a cleared cell can have empty cells at its top: a piece moves only into an empty cell,
  // which a clear made in that column.
  void refill() {
    for (unsigned columns = holeColumns_; columns; columns &= columns - 1)
      for (int x = std::countr_zero(columns), y = 0; y < kSize && !centreAt({x, y}); ++y) {
        put(board::pickDropId(drops_, random_), {x, y});
        changed_.push_back({x, y});
      }
  }

  // The piece of a board cell, read by its index as the rules read the cells they know to be on the board.
  OccupantState* centreAt(Cell cell) const { return model_.at(BoardModel::indexOf(cell), GRID_CENTER); }

  BoardModel model_;
  board::SeededRandom random_;
  board::DropTable drops_;
  engine::MersenneTwister64 swapChoice_;  // std::mt19937_64's values, its refresh without a branch per word
  std::vector<Cell> found_, visited_, clear_, changed_;
  board::GravityStep step_;
  board::GroupCentre centre_;
  long tries_ = 0;
  std::vector<std::shared_ptr<OccupantState>> spare_;
  std::array<int, kSize> lowestHole_{};  // per column, the lowest cleared row of the step, -1 for none
  unsigned holeColumns_ = 0;             // bit x: column x has a cleared cell
};

void BM_WorkloadRulesPath(benchmark::State& state) {
  RulesBoard rules(7);
  double swaps = 0, steps = 0;
  for (auto _ : state) {
    steps += rules.resolveSwap();
    swaps += 1;
  }
  state.counters["swaps_per_cpu_s"] = benchmark::Counter(swaps, benchmark::Counter::kIsRate);
  state.counters["us_per_swap"] =
      benchmark::Counter(swaps / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["us_per_cascade_step"] =
      benchmark::Counter(steps / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["steps_per_swap"] = swaps > 0 ? steps / swaps : 0;
  state.counters["tries_per_swap"] = swaps > 0 ? static_cast<double>(rules.tries()) / swaps : 0;
}
BENCHMARK(BM_WorkloadRulesPath)->Unit(benchmark::kMicrosecond);

// A copy of level 1 with six colours, moves enough for the whole run and a goal that cannot be reached.
constexpr int kWorkloadLevel = 1;

void BM_WorkloadGamePath(benchmark::State& state) {
  boardtest::AuthoredLevels levels;
  levels.add(kWorkloadLevel, 951, 1,
             {{"Movement", "999"},
              {"ConditionComplete0", "9999"},
              {"ConditionComplete1", "9999"},
              {"dropconfig1", "1:20;2:20;3:20;4:20;5:20;6:20"}});
  constexpr long kFrames = 60L * 60 * 2;
  double swaps = 0, frames = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    boardtest::BoardHarness game(seed);
    boardtest::AutoPlayer player(game, seed++);
    boardtest::AutoPlayResult result = player.play(kWorkloadLevel, kFrames);
    swaps += result.movesUsed;
    frames += static_cast<double>(result.frames);
  }
  state.counters["swaps_per_cpu_s"] = benchmark::Counter(swaps, benchmark::Counter::kIsRate);
  state.counters["us_per_swap"] =
      benchmark::Counter(swaps / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["frames_per_swap"] = swaps > 0 ? frames / swaps : 0;
}
BENCHMARK(BM_WorkloadGamePath)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
