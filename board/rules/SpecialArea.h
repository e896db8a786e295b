#pragma once

#include <vector>

#include "board/BoardRandom.h"
#include "board/model/BoardModel.h"

// Which pieces a special takes when it fires, with each piece's distance from the effect's origin (its
// clearing delay is that many steps). Only normal centre pieces are taken; cells off the board are
// skipped. Clearing, timing and animation belong to the game controller.
namespace board {

struct AreaPiece {
  OccupantState* piece = nullptr;
  int distance = 0;
  friend bool operator==(const AreaPiece&, const AreaPiece&) = default;
};
using AreaList = std::vector<AreaPiece>;

// The range of a bomb's blast unless the level sets another.
inline constexpr int kBoomRange = 2;

// The column through pos, top to bottom; distance |y - pos.y|.
AreaList columnArea(const BoardModel& model, Cell pos);
// The row through pos, left to right; distance |x - pos.x|.
AreaList rowArea(const BoardModel& model, Cell pos);
// The diamond |dx| + |dy| <= range around pos, x outer and y inner; every distance 0.
AreaList blastArea(const BoardModel& model, Cell pos, int range);

// The largest distance of the list (0 for an empty one): the line's total clearing time is counted from it.
int farthestDistance(const AreaList& list);

// A rainbow without a partner: one of the distinct base colours on the board (x outer, y inner, first
// found first), drawn uniformly; -1 when the board has none.
int pickRainbowColour(const BoardModel& model, BoardRandom& random);
// Every normal piece of that element id, x outer and y inner; nothing for -1.
AreaList colourArea(const BoardModel& model, int elementId);

}  // namespace board
