#include "board/rules/BoosterRules.h"

namespace board {

bool acceptsBooster(const BoardModel& model, Cell cell, ITEM_TYPE type) {
  const OccupantState* centre = model.getMapGridData(cell, GRID_CENTER);
  const OccupantState* top = model.getMapGridData(cell, GRID_TOP);
  auto checks = [](const OccupantState* o) { return o && o->row && o->row->isItemCheck; };
  if (!checks(centre) && !checks(top)) return false;
  if (type == ITEM_VLINE) return centre && centre->isIdBaseGrid() && centre->isNormal();
  return true;
}

bool boosterChangesBoard(ITEM_TYPE type) {
  return type == ITEM_CHUIZI || type == ITEM_HLINE || type == ITEM_BOOM;
}

}  // namespace board
