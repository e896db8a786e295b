#pragma once

#include "board/model/BoardModel.h"

// Whether a piece moved onto a neighbour makes a match there, as the hint search asks. (The exchange itself
// decides by the run lists the pieces make in their new cells, GameControll::doExchange.)
namespace board {

// getMoveToPointListCol past its id test: the target's click, then the runs of the piece's id through at.
bool matchPastIdTest(const BoardModel& model, const OccupantState& piece, Cell at);

// Would the piece, moved onto the neighbour cell at, make a line of three or a square there? The caller
// marks the piece as visited (isChecked) so that its old cell does not count. Inline: most tried moves are
// refused by the id test alone, in the caller's loop.
inline bool getMoveToPointListCol(const BoardModel& model, const OccupantState& piece, Cell at) {
  // Refused on the ids alone, before any catalogue row is read. The moved piece, marked visited, counts in
  // no line: its own cell is left out of that test.
  if (BoardModel::onBoard(at)) {
    const BoardModel::CellIndex own =
        piece.isChecked && BoardModel::onBoard(piece.m_pos) ? BoardModel::indexOf(piece.m_pos) : -1;
    if (!model.idsMayMatch(at, piece.m_Id, own)) return false;
  }
  return matchPastIdTest(model, piece, at);
}

}  // namespace board
