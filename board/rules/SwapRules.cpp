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

}  // namespace board
