#pragma once

#include <vector>

// Kinds of award; the values are the indexes of the per-move award counts.
enum SCORE_TYPE {
  Normal = 0,
  HC_Line = 1,
  HC_Fire = 2,
  HC_Boom = 3,
  HC_Rainbow = 4,
  Use_Line = 5,
  Use_Boom = 6,
  Use_Fire = 7,
  Use_Rainbow = 8,
  Use_Line_Boom = 9,
  Use_Boom_Boom = 10,
  Use_Line_Line = 11,
  BuShu = 12,
};

namespace board {

// The attempt's score and the awards made per type since the last move.
struct ScoreBook {
  int score = 0;
  std::vector<int> extraScoreTimesList;  // grows with zeros up to the awarded type's index
};

// Points of one award of `type` after `earlierAwards` awards of the same type this move; 0 for a rainbow
// firing and for values outside the table.
int scoreForAward(int type, int earlierAwards);

// Awards `type` and returns the points. An award of 0 points changes nothing.
int AddScoreByType(ScoreBook& book, int type);

// Adds a signed delta; the score never drops below 0 and never wraps past the int range.
void AddScore(ScoreBook& book, int delta);

}  // namespace board
