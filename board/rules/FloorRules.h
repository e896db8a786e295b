#pragma once

#include <optional>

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

// Columns and rows a popsicle of the type covers from its main cell; nothing for an unknown type.
struct PopsicleSpan {
  int width = 1;
  int height = 1;
};
std::optional<PopsicleSpan> popsicleSpan(int popsicleType);

}  // namespace board
