/*
 * Builds a priority map of cells from the open goals, then hands out targets one at a time.
 * getTianXiaoTarget fills the map by scanning the board, and getTianxiaoTargetPosByDic consumes
 * it, so successive draws work down through the priorities. The map is a snapshot: later board
 * changes do not reach it.
 */
#include "board/rules/FireTargets.h"

#include "board/rules/GravityCells.h"

namespace board {

namespace {

bool isCandidate(const OccupantState* piece) {
  return piece && piece->isNormal() && (piece->row->skillElimate || piece->row->isAutoElimate == 1);
}

int bonusOf(const OccupantState* occupant) {
  return occupant && occupant->row ? occupant->row->TianxiaoCore : 0;
}

}  // namespace

Cell getCollectDownPos(const BoardModel& model, Cell cell) {
  for (int y = cell.y + 1; y < BoardModel::kRows; ++y) {
    Cell below{cell.x, y};
    const OccupantState* piece = model.getMapGridData(below, GRID_CENTER);
    if (piece && piece->isNormal() && piece->row->beEliminated) return below;
    // An empty cell does not count as pass-through, so without a tile it ends the walk; a tiled
    // cell is walked past even when its piece cannot be cleared.
    bool passes = isPassThrough(piece);
    if (!passes && !model.hasTile(below)) break;
  }
  return {-1, -1};
}

TargetMap getTianXiaoTarget(const BoardModel& model, const std::vector<GoalItem>& goals) {
  TargetMap map;
  for (int x = 0; x < BoardModel::kColumns; ++x)
    for (int y = 0; y < BoardModel::kRows; ++y) {
      Cell cell{x, y};
      const OccupantState* piece = model.getMapGridData(cell, GRID_CENTER);
      if (!isCandidate(piece)) continue;
      const OccupantState* top = model.getMapGridData(cell, GRID_TOP);
      const OccupantState* bottom = model.getMapGridData(cell, GRID_BUTTOM);
      int priority = kPlainPriority;
      bool filed = false;
      // Goals are tried in list order and the first open one that applies settles the cell, so
      // later goals cannot raise its priority.
      for (const GoalItem& goal : goals) {
        if (goal.isComplete) continue;
        if (goal.goalId == piece->m_Id && piece->isCanAutoElimate()) {
          if (top && top->row && top->row->skillElimate) {
            map[kCoveredCollectiblePriority].push_back(cell);
            filed = true;
            break;
          }
          Cell down = getCollectDownPos(model, cell);
          if (!isPosCrossBorder(down)) {
            // This files the cell below, not the collectible's own. That cell may also be filed on
            // its own turn in the scan, so it can appear in the map twice.
            map[kBelowCollectiblePriority].push_back(down);
            filed = true;
            break;
          }
        }
        // Meadow counts the other way round: a cell helps that goal while its bottom layer is
        // still empty.
        bool relevant = goal.goalId == piece->m_Id || (top && top->m_Id == goal.goalId && goal.goalId != ID_MEADOW) ||
                        (bottom && bottom->m_Id == goal.goalId && goal.goalId != ID_MEADOW) ||
                        (!bottom && goal.goalId == ID_MEADOW);
        if (relevant) {
          priority = kGoalPriority;
          break;
        }
      }
      // Bonuses add up: a plain piece with bonuses 2 and 3 lands at 1 + 2 + 3 = 6, level with a
      // goal piece without any.
      if (!filed) map[priority + bonusOf(top) + bonusOf(bottom)].push_back(cell);
    }
  return map;
}

Cell getTianxiaoTargetPosByDic(TargetMap& map, BoardRandom& random) {
  if (map.empty()) return {-1, -1};
  auto first = map.begin();
  std::vector<Cell>& cells = first->second;
  if (cells.empty()) return {-1, -1};
  auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size())));
  Cell picked = cells[index];
  cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(index));
  // Dropping the emptied priority lets the next draw find the next lower one at begin().
  if (cells.empty()) map.erase(first);
  return picked;
}

Cell getNotNullGridPos(const BoardModel& model, BoardRandom& random) {
  const auto& tiled = model.gridDiIsNotNullList;
  if (tiled.empty()) return {-1, -1};
  return tiled[static_cast<std::size_t>(random.Range(0, static_cast<int>(tiled.size())))];
}

}  // namespace board
