#pragma once

#include <functional>
#include <map>
#include <vector>

#include "board/BoardRandom.h"
#include "board/model/BoardModel.h"

// Where the fire special's flights go: target cells filed by priority from the level's goals, and the
// pick of one of them. The flights, landings and busy counting belong to the game controller.
namespace board {

struct GoalItem {
  int goalId = 0;
  bool isComplete = false;
};

// Priority -> cells, highest priority first; cells of one priority in the order they were found.
using TargetMap = std::map<int, std::vector<Cell>, std::greater<int>>;

inline constexpr int kCoveredCollectiblePriority = 21;
inline constexpr int kBelowCollectiblePriority = 11;
inline constexpr int kGoalPriority = 6;
inline constexpr int kPlainPriority = 1;

// Every normal centre piece that specials can clear (or a collectible), x outer and y inner, filed by what
// it does for the open goals plus the attraction bonus of its top and bottom occupants.
TargetMap getTianXiaoTarget(const BoardModel& model, const std::vector<GoalItem>& goals);

// The first clearable normal piece below a collectible, walking down past pass-through or tiled cells;
// (-1, -1) when another cell stops the walk first or nothing is found.
Cell getCollectDownPos(const BoardModel& model, Cell cell);

// Draws one cell of the highest priority uniformly and removes it (and its priority once empty);
// (-1, -1) for an empty map.
Cell getTianxiaoTargetPosByDic(TargetMap& map, BoardRandom& random);

// A random tiled cell for a flight without a target; (-1, -1) on a board without tiles.
Cell getNotNullGridPos(const BoardModel& model, BoardRandom& random);

// Flights a fire routine sends: three for two fires, else one.
inline int fireFlightCount(SKILL_TYPE carried) {
  return carried == SKILL_FIRE ? 3 : 1;
}

}  // namespace board
