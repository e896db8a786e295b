#include "board/rules/SwapRules.h"

#include "board/rules/MatchRuns.h"

namespace board {

bool getMoveToPointListCol(const BoardModel& model, const OccupantState& piece, Cell at) {
  const OccupantState* there = model.getMapGridData(at, GRID_CENTER);
  if (!there || !model.CheckCanClick(*there)) return false;
  RunList row = getRowSameListByPos(model, piece, at);
  RunList column = getColSameListByPos(model, piece, at);
  if (row.size() >= 2 || column.size() >= 2) return true;
  if (row.size() != 1 || column.size() != 1) return false;
  const Cell square = canCreateAircraft(model, column, row, at, piece.m_Id);
  return square.x >= 0;
}

bool swapMakesMatch(const BoardModel& model, Cell from, Cell to) {
  OccupantState* a = model.getMapGridData(from, GRID_CENTER);
  OccupantState* b = model.getMapGridData(to, GRID_CENTER);
  if (!a || !b) return false;
  const bool aMarked = a->isChecked, bMarked = b->isChecked;
  a->isChecked = true;
  b->isChecked = true;
  const bool matches = getMoveToPointListCol(model, *a, to) || getMoveToPointListCol(model, *b, from);
  a->isChecked = aMarked;
  b->isChecked = bMarked;
  return matches;
}

}  // namespace board
