/*
 * Finds the occupants beside a cell that a hit there reaches, and works out how many hits one of
 * them takes from a given id.
 */
#include "board/rules/AroundHits.h"

#include <algorithm>

namespace board {

namespace {

bool clearable(const OccupantState* o) {
  return o && o->row && o->row->beEliminated;
}

}  // namespace

std::vector<OccupantState*> aroundHitTargets(const BoardModel& model, Cell pos) {
  AroundTargets found;
  const int count = aroundHitTargets(model, pos, found);
  return {found.begin(), found.begin() + count};
}

int aroundHitTargets(const BoardModel& model, Cell pos, AroundTargets& targets) {
  int count = 0;
  // A cell without an occupant on GRID_CENTER hits nothing.
  if (!model.getMapGridData(pos, GRID_CENTER)) return count;
  const Cell neighbours[] = {{pos.x, pos.y - 1}, {pos.x + 1, pos.y}, {pos.x, pos.y + 1}, {pos.x - 1, pos.y}};
  for (Cell cell : neighbours) {
    OccupantState* target = nullptr;
    // The first clearable occupant in this order stands for the neighbour; if it is not normal,
    // the layers after it are not tried.
    for (int layer : {GRID_ALTOP, GRID_TOP, GRID_CENTER}) {
      OccupantState* o = model.getMapGridData(cell, layer);
      if (clearable(o)) {
        target = o;
        break;
      }
    }
    if (target && target->isNormal()) targets[count++] = target;
  }
  return count;
}

int aroundHitCount(const OccupantState& target, int id) {
  if (!target.row || !target.row->IsPangxiao) return 0;
  // An empty list means one hit for any id, unless typeExt is 2. Otherwise duplicates count: {3,
  // 3, 5} with id 3 gives 2.
  if (target.aroundTypeList.empty() && target.row->typeExt != 2) return 1;
  return int(std::count(target.aroundTypeList.begin(), target.aroundTypeList.end(), id));
}

}  // namespace board
