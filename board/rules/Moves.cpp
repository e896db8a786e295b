/*
 * Spends moves one at a time and adds signed steps in 64 bits, so the sum cannot overflow before
 * it is clamped.
 */
#include "board/rules/Moves.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace board {

bool spendMove(int& moveStep) {
  if (moveStep <= 0) return false;
  --moveStep;
  return true;
}

int movesAfterRelife(int moveStep, int step) {
  const std::int64_t sum = static_cast<std::int64_t>(moveStep) + step;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT_MAX));
}

}  // namespace board
