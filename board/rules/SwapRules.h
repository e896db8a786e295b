#pragma once

#include "board/model/BoardModel.h"

// Whether an exchange of two neighbouring pieces makes a match, as the swap asks before it commits.
namespace board {

// Would the piece, moved onto the neighbour cell at, make a line of three or a square there? The caller
// marks the piece as visited (isChecked) so that its old cell does not count.
bool getMoveToPointListCol(const BoardModel& model, const OccupantState& piece, Cell at);

// Either piece of the exchange makes a match on the other's cell; false when a cell is empty. The marks of
// both pieces are left as they were.
bool swapMakesMatch(const BoardModel& model, Cell from, Cell to);

}  // namespace board
