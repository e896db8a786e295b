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

// The most specials one settlement sets off. A board whose refills keep making specials (a level that drops
// few colours) would otherwise settle for minutes, each special's cascade making the next; the level is won
// either way, and what is left stays on the board. Shipped levels set off at most about 25.
inline constexpr int kMaxSettlementSpecials = 40;

// The first kind in the order row-clearing, column-clearing, bomb, rainbow, fire that is on the board, and of
// that kind the first piece in board order (column outer, row inner). Nothing when none of those kinds is left,
// so kinds outside the order cannot keep the settlement waiting for ever, and nothing once `firedSoFar` reached
// kMaxSettlementSpecials.
std::optional<Cell> nextSettlementSpecial(const std::vector<SpecialOnBoard>& specials, int firedSoFar);

}  // namespace board
