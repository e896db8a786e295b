/*
 * Decides whether a piece clears itself, either on landing or in the per-frame check. Both tests
 * ask the piece first and then the overlay at its m_pos, so m_pos must be up to date.
 */
#include "board/rules/SelfClear.h"

namespace board {

bool altopTriggers(const BoardModel& model, Cell cell) {
  const OccupantState* overlay = model.getMapGridData(cell, GRID_ALTOP);
  return overlay && overlay->row && overlay->row->isAutoElimate == 2 && !model.getMapGridData(cell, GRID_TOP);
}

bool landedPieceClearsItself(const BoardModel& model, const OccupantState& piece) {
  return piece.isCanAutoElimate() && altopTriggers(model, piece.m_pos);
}

// A trophy needs no overlay, but it must still pass the auto-clear, normal and clickable tests.
bool clearsItselfThisFrame(const BoardModel& model, const OccupantState& piece) {
  return piece.isCanAutoElimate() && piece.isNormal() && model.CheckCanClick(piece) &&
         (piece.m_Id == ID_TROPHY || altopTriggers(model, piece.m_pos));
}

}  // namespace board
