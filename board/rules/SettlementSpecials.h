#pragma once

#include <optional>
#include <vector>

#include "board/model/BoardEnums.h"
#include "board/model/BoardGeometry.h"

// Which special the win settlement fires next, one per quiet frame.
namespace board {

struct SpecialOnBoard {
  Cell cell;
  SKILL_TYPE kind = SKILL_NORMAL;
};

// The first kind in the order row-clearing, column-clearing, bomb, rainbow, fire that is on the board, and of
// that kind the first piece in board order (column outer, row inner). Nothing when none of those kinds is left,
// so kinds outside the order cannot keep the settlement waiting for ever.
std::optional<Cell> nextSettlementSpecial(const std::vector<SpecialOnBoard>& specials);

}  // namespace board
