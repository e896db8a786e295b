#include "board/rules/SwapRules.h"

#include "board/rules/MatchRuns.h"

namespace board {

bool matchPastIdTest(const BoardModel& model, const OccupantState& piece, Cell at) {
  const OccupantState* there = model.getMapGridData(at, GRID_CENTER);
  if (!there || !model.CheckCanClick(*there)) return false;
  // Counted first: most candidates make no line, and only one piece on each line needs the lists.
  const RunCounts counts = sameCountsByPos(model, piece, at);
  if (counts.row >= 2 || counts.column >= 2) return true;
  if (counts.row != 1 || counts.column != 1) return false;
  return squareCellByPos(model, piece, at).x >= 0;
}

}  // namespace board
