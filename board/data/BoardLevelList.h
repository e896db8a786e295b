#pragma once

// Puts the board's level list behind the core's level-list interface (the profile reads booster unlocks
// through it). Idempotent.
void installBoardLevelList();
