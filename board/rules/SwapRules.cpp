#include "board/rules/SwapRules.h"

#include "board/rules/MatchRuns.h"

namespace board {

namespace {

// Whether the element ids alone around a board cell leave room for a line or a square of id: a piece of
// another id is no part of one, so the ids of the cells up to two steps away bound what the full test finds.
// Most tried moves are refused here, before any catalogue row is read.
bool idsMayMatch(const BoardModel& model, Cell at, int id) {
  const BoardModel::CellIndex i = BoardModel::indexOf(at);
  auto side = [&](int step) -> int {
    return model.centreOrNone(i + step).m_Id == id ? 1 + (model.centreOrNone(i + 2 * step).m_Id == id) : 0;
  };
  const int column = side(-BoardModel::kDown) + side(BoardModel::kDown);
  const int row = side(-BoardModel::kRight) + side(BoardModel::kRight);
  return column >= 2 || row >= 2 || (column >= 1 && row >= 1);
}

}  // namespace

bool getMoveToPointListCol(const BoardModel& model, const OccupantState& piece, Cell at) {
  if (BoardModel::onBoard(at) && !idsMayMatch(model, at, piece.m_Id)) return false;
  const OccupantState* there = model.getMapGridData(at, GRID_CENTER);
  if (!there || !model.CheckCanClick(*there)) return false;
  // Counted first: most candidates make no line, and only one piece on each line needs the lists.
  const RunCounts counts = sameCountsByPos(model, piece, at);
  if (counts.row >= 2 || counts.column >= 2) return true;
  if (counts.row != 1 || counts.column != 1) return false;
  return squareCellByPos(model, piece, at).x >= 0;
}

}  // namespace board
