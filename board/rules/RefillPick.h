#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "board/BoardRandom.h"
#include "board/data/DropConfig.h"

// Which element a new piece is: the top refill and the spawners. A level may ask for at least
// showMaxCountNum pieces of showMaxCountId on the board; after a counted move one such piece is forced.
namespace board {

struct RefillState {
  bool hadMove = false;  // a counted move; cleared by the one forced piece
  std::string showMaxCountId;
  int showMaxCountNum = 0;
  const std::map<int, int>* boardCount = nullptr;  // element id -> pieces on the board
};

// Clears hadMove and gives showMaxCountId as a number (0 when it is not one).
int createNewGrioByShowMaxId(RefillState& state);

// A piece for the spawn row above the board: "67" (bubble mode) never forces, and a missing count does.
int pickTopRefillId(RefillState& state, const DropTable& drops, BoardRandom& random);

// A piece of a spawner with DropId 1..5 choosing one of the level's five drop tables; "67" forces here, a
// missing count does not. Any other DropId draws any colour.
int pickSpawnerId(RefillState& state, const std::array<DropTable, 5>& tables, int dropId, BoardRandom& random);

}  // namespace board
