#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "board/model/BoardModel.h"

// The board side of one river shift. Every occupant on the layers from GRID_BUTTOM to GRID_ALTOP of a river
// cell is carried to the next cell; a layer with nothing to carry empties its target. The carries and the
// emptying finish later (when the tweens end), so a shift is begun, then finished piece by piece.
namespace board {

struct RiverShift {
  struct Carry {
    std::shared_ptr<OccupantState> occupant;
    Cell to;
    int layer = GRID_CENTER;
  };
  struct Emptying {
    Cell to;
    int layer = GRID_CENTER;
    std::shared_ptr<OccupantState> before;  // what stood there when the shift began
  };
  std::vector<Carry> carries;
  std::vector<Emptying> emptyings;
};

// Marks every carried occupant busy (willBeClearn), gives it its new cell and counts it in boomCount.
RiverShift beginRiverShift(const BoardModel& model, const std::vector<std::pair<Cell, Cell>>& moves);
// A carried occupant arrives: stored at its target, no longer busy, boomCount lowered.
void finishCarry(BoardModel& model, const RiverShift::Carry& carry);
// Empties the target layer, unless something else came to stand there since the shift began.
void finishEmptying(BoardModel& model, const RiverShift::Emptying& emptying);

}  // namespace board
