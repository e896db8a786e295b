#pragma once

#include <string_view>
#include <vector>

#include "board/BoardRandom.h"

// Drop weights of a level: "id:percent" items separated by ";".
namespace board {

struct dropPercent {
  int g_id = 0;
  int drop_percent = 0;
};

struct DropTable {
  std::vector<dropPercent> entries;  // items of weight 0 and malformed items left out
  int total = 0;                     // sum of the weights
};

DropTable parseDropConfig(std::string_view text);

// The refill pick: r in [0, total); the first entry at which the running sum exceeds r.
// An id 0, or an empty table, gives any colour 1..6.
int pickDropId(const DropTable& table, BoardRandom& random);

// A weighted pick among the entries whose id is not excluded: a in [0, total); the first entry
// at which the running sum reaches a. No such entry gives any colour 1..6.
int pickDropIdExcept(const DropTable& table, int excluded, BoardRandom& random);

}  // namespace board
