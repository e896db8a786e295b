#pragma once

// Counting of the moves left.
namespace board {

// A made move spends one when any are left; false when none was left to spend.
bool spendMove(int& moveStep);

// Moves after a revive (or a developer's loss) adding a signed step: never below 0, never past the int range.
int movesAfterRelife(int moveStep, int step);

}  // namespace board
