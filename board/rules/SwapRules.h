#pragma once

#include "board/model/BoardModel.h"

// Whether a piece moved onto a neighbour makes a match there, as the hint search asks. (The exchange itself
// decides by the run lists the pieces make in their new cells, GameControll::doExchange.)
namespace board {

// Would the piece, moved onto the neighbour cell at, make a line of three or a square there? The caller
// marks the piece as visited (isChecked) so that its old cell does not count.
bool getMoveToPointListCol(const BoardModel& model, const OccupantState& piece, Cell at);

}  // namespace board
