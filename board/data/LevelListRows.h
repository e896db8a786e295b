#pragma once

// The row id that a play level reads: ids past maxLevel (when maxLevel >= 2) wrap into the second half of
// the list.
int levelListRowFor(int playLevel, int maxLevel);
