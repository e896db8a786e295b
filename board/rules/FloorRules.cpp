/*
 * Answers yes-or-no questions about the meadow and popsicle layers without changing the board.
 * Popsicle checks start from the main piece, whose type popsicleSpan turns into a rectangle of
 * cells to test.
 */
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
  // An empty centre allows growth, but an occupant without a catalogue row blocks it.
  if (centre && !(centre->row && centre->row->beEliminated)) return false;
  return !model.getMapGridData(cell, GRID_BUTTOM);
}

bool popsicleUncovered(const BoardModel& model, Cell cell) {
  const OccupantState* main = model.getMapGridData(cell, GRID_ALBUTTOM);
  // Asking about any cell other than the main piece's gives false, even when the whole shape is
  // uncovered.
  if (!main || !main->isNormal() || !main->isMainDogg || !uncoveredPiece(model, cell)) return false;
  std::optional<PopsicleSpan> span = popsicleSpan(main->POPSICLEType);
  if (!span) return false;
  const auto [width, height] = *span;
  // Type 4 spans 2 by 3, so a main piece at (3,4) needs columns 3 to 4 and rows 4 to 6 uncovered.
  for (int dx = 0; dx < width; ++dx)
    for (int dy = 0; dy < height; ++dy)
      if (!uncoveredPiece(model, {cell.x + dx, cell.y + dy})) return false;
  return true;
}

std::optional<PopsicleSpan> popsicleSpan(int popsicleType) {
  switch (popsicleType) {
    case 1:
      return PopsicleSpan{1, 1};
    case 2:
      return PopsicleSpan{1, 2};
    case 3:
      return PopsicleSpan{2, 1};
    case 4:
      return PopsicleSpan{2, 3};
    case 5:
      return PopsicleSpan{3, 2};
    default:
      return std::nullopt;
  }
}

}  // namespace board
