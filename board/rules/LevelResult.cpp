/*
 * Works on a copy of the record: winning level 5 while 5 is current opens 6, and INT_MAX opens
 * nothing further.
 */
#include "board/rules/LevelResult.h"

#include <algorithm>
#include <climits>

namespace board {

LevelRecord afterWin(const LevelRecord& before, int playLevel, int gameStar) {
  LevelRecord after = before;
  after.bestStars = std::max(before.bestStars, gameStar);
  if (playLevel >= before.currentLevel && playLevel < INT_MAX) after.currentLevel = playLevel + 1;
  return after;
}

}  // namespace board
