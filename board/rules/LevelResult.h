#pragma once

// What a won level changes in the player's record.
namespace board {

struct LevelRecord {
  int bestStars = 0;     // of the level played
  int currentLevel = 1;  // the highest level opened
};

// The best stars rise when beaten; the current level moves to the next one only when the level won is at
// or above it, so replaying an older level never lowers or raises it.
LevelRecord afterWin(const LevelRecord& before, int playLevel, int gameStar);

}  // namespace board
