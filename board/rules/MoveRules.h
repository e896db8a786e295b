#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardRandom.h"
#include "board/model/BoardModel.h"

// The obstacle rules that run once after each counted move, as rules over the board: where slime and
// slime covers spread, which bubbles reach a mouse hole or can rise, where new bubbles appear, and which
// cat windows heal. The board controller applies what these choose.
namespace board {

// The piece that turns into slime: for each slime in list order (cells whose centre is no longer slime are
// skipped), its neighbours up, right, left, down; the first normal plain base piece. At most one per move.
std::optional<Cell> slimeSpreadTarget(const BoardModel& model, const std::vector<Cell>& yuniList);

// Where a slime cover spreads and with the hit points of its source.
struct CoverSpread {
  Cell cell;
  int hitPoints = 0;
};
// For each cover in list order (a cell whose top is no longer a cover, or that has no tile, is skipped), its
// neighbours up, right, down, left; the first without a top occupant whose centre is a normal plain base
// piece.
std::optional<CoverSpread> slimeCoverSpreadTarget(const BoardModel& model, const std::vector<Cell>& yuniTopList);
// The key of a slime cover with the given hit points: "71." and the number.
std::string slimeCoverKey(int hitPoints);

// The mouse holes, in list order, that a bubble stands on.
std::vector<Cell> bubblesOnMouseHoles(const BoardModel& model, const std::vector<Cell>& houseList);

// A bubble at the cell rises when its cell holds a centre piece and the cell above holds a clickable one.
bool bubbleCanRise(const BoardModel& model, Cell bubbleCell);

// Cells a new bubble may appear on: per column from x = 8 down to 0, its lowest tiled cell, unless that
// cell carries a bubble already.
std::vector<Cell> newBubbleCandidates(const BoardModel& model);
// Draws n in [0, min(candidates, maxCount)) and then n distinct candidates, each uniformly.
std::vector<Cell> pickNewBubbles(std::vector<Cell> candidates, int maxCount, BoardRandom& random);

// A cat window heals when it is down to one hit point, normal, and was not hit during the move.
bool catWindowHeals(const OccupantState& window, bool hitThisMove);

}  // namespace board
