#include "board/rules/AroundHits.h"

#include <algorithm>

namespace board {

namespace {

bool clearable(const OccupantState* o) {
  return o && o->row && o->row->beEliminated;
}

}  // namespace

std::vector<OccupantState*> aroundHitTargets(const BoardModel& model, Cell pos) {
  std::vector<OccupantState*> targets;
  if (!model.getMapGridData(pos, GRID_CENTER)) return targets;
  const Cell neighbours[] = {{pos.x, pos.y - 1}, {pos.x + 1, pos.y}, {pos.x, pos.y + 1}, {pos.x - 1, pos.y}};
  for (Cell cell : neighbours) {
    OccupantState* target = nullptr;
    for (int layer : {GRID_ALTOP, GRID_TOP, GRID_CENTER}) {
      OccupantState* o = model.getMapGridData(cell, layer);
      if (clearable(o)) {
        target = o;
        break;
      }
    }
    if (target && target->isNormal()) targets.push_back(target);
  }
  return targets;
}

int aroundHitCount(const OccupantState& target, int id) {
  if (!target.row || !target.row->IsPangxiao) return 0;
  if (target.aroundTypeList.empty() && target.row->typeExt != 2) return 1;
  return int(std::count(target.aroundTypeList.begin(), target.aroundTypeList.end(), id));
}

}  // namespace board
