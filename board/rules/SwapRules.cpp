#include "board/rules/SwapRules.h"

#include "board/rules/MatchRuns.h"

namespace board {

namespace {

// The tests after the id test: the target's click, then the runs of the piece's id through the target cell.
// Kept out of line: most tried moves end at the id test, which then needs no registers saved for these.
[[gnu::noinline]] bool matchesPastIds(const BoardModel& model, const OccupantState& piece, Cell at) {
  const OccupantState* there = model.getMapGridData(at, GRID_CENTER);
  if (!there || !model.CheckCanClick(*there)) return false;
  // Counted first: most candidates make no line, and only one piece on each line needs the lists.
  const RunCounts counts = sameCountsByPos(model, piece, at);
  if (counts.row >= 2 || counts.column >= 2) return true;
  if (counts.row != 1 || counts.column != 1) return false;
  return squareCellByPos(model, piece, at).x >= 0;
}

}  // namespace

bool getMoveToPointListCol(const BoardModel& model, const OccupantState& piece, Cell at) {
  // Most tried moves are refused on the ids alone, before any catalogue row is read. The moved piece, marked
  // visited, counts in no line: its own cell is left out of that test.
  if (BoardModel::onBoard(at)) {
    const BoardModel::CellIndex own =
        piece.isChecked && BoardModel::onBoard(piece.m_pos) ? BoardModel::indexOf(piece.m_pos) : -1;
    if (!model.idsMayMatch(at, piece.m_Id, own)) return false;
  }
  return matchesPastIds(model, piece, at);
}

}  // namespace board
