#include "board/rules/FloorRules.h"

namespace board {

namespace {

// A popsicle piece with no bottom-layer cover on its cell.
bool uncoveredPiece(const BoardModel& model, Cell cell) {
  const OccupantState* o = model.getMapGridData(cell, GRID_ALBUTTOM);
  return o && o->m_Id == ID_POPSICLE && !model.getMapGridData(cell, GRID_BUTTOM);
}

}  // namespace

bool checkHadMeadow(const BoardModel& model, const RunList& run) {
  for (const OccupantState* o : run)
    if (model.isMEADOW(*o)) return true;
  return false;
}

bool meadowCanGrow(const BoardModel& model, Cell cell) {
  const OccupantState* centre = model.getMapGridData(cell, GRID_CENTER);
  if (centre && !(centre->row && centre->row->beEliminated)) return false;
  return !model.getMapGridData(cell, GRID_BUTTOM);
}

bool popsicleUncovered(const BoardModel& model, Cell cell) {
  const OccupantState* main = model.getMapGridData(cell, GRID_ALBUTTOM);
  if (!main || !main->isNormal() || !main->isMainDogg || !uncoveredPiece(model, cell)) return false;
  int width = 0, height = 0;
  switch (main->POPSICLEType) {
    case 1:
      width = 1, height = 1;
      break;
    case 2:
      width = 1, height = 2;
      break;
    case 3:
      width = 2, height = 1;
      break;
    case 4:
      width = 2, height = 3;
      break;
    case 5:
      width = 3, height = 2;
      break;
    default:
      return false;
  }
  for (int dx = 0; dx < width; ++dx)
    for (int dy = 0; dy < height; ++dy)
      if (!uncoveredPiece(model, {cell.x + dx, cell.y + dy})) return false;
  return true;
}

}  // namespace board
