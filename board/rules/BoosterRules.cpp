/*
 * Both the cell test and the booster's own test must pass, while boosterChangesBoard looks at the
 * booster type alone.
 */
#include "board/rules/BoosterRules.h"

namespace board {

bool takesBoosters(const BoardModel& model, Cell cell) {
  auto checks = [](const OccupantState* o) { return o && o->row && o->row->isItemCheck; };
  return checks(model.getMapGridData(cell, GRID_CENTER)) || checks(model.getMapGridData(cell, GRID_TOP));
}

bool acceptsBooster(const BoardModel& model, Cell cell, ITEM_TYPE type) {
  if (!takesBoosters(model, cell)) return false;
  if (type != ITEM_VLINE) return true;
  // A top occupant alone can satisfy takesBoosters, so the centre may still be null here.
  const OccupantState* centre = model.getMapGridData(cell, GRID_CENTER);
  return centre && centre->isBaseGrid() && centre->isNormal();
}

bool boosterChangesBoard(ITEM_TYPE type) {
  return type == ITEM_CHUIZI || type == ITEM_HLINE || type == ITEM_BOOM;
}

}  // namespace board
