#pragma once

#include "board/model/BoardModel.h"
#include "board/rules/MatchRuns.h"

// Rules of the floor layers under the pieces: meadow that spreads from a match, and popsicles that clear
// once every piece of their shape is uncovered.
namespace board {

// Some member of the run stands on meadow.
bool checkHadMeadow(const BoardModel& model, const RunList& run);
// Meadow may grow on the cell: nothing on the bottom layer yet, and no centre piece that cannot be cleared.
bool meadowCanGrow(const BoardModel& model, Cell cell);

// The popsicle whose main piece stands on the cell is uncovered on every cell of its shape (types 1 to 5,
// from the main cell right and down), so it clears. False for other types.
bool popsicleUncovered(const BoardModel& model, Cell cell);

}  // namespace board
