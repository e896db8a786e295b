#pragma once

#include <array>
#include <vector>

#include "board/model/BoardModel.h"

// Obstacles hit beside a cleared piece: which occupant of each neighbour cell takes the hit, and how many
// hits a side clear of a given element deals to it.
namespace board {

// The targets beside pos, up, right, down, left: per neighbour the ALTOP occupant when it can be cleared,
// else the TOP one, else the centre one; a target is left out while it is busy. Empty without a centre
// occupant at pos.
std::vector<OccupantState*> aroundHitTargets(const BoardModel& model, Cell pos);
// The same into a fixed list of four: the count of targets, which fill its front in that order.
using AroundTargets = std::array<OccupantState*, 4>;
int aroundHitTargets(const BoardModel& model, Cell pos, AroundTargets& targets);

// Hits a side clear of element id deals: none without IsPangxiao; one when the occupant accepts any
// element (no accepted ids and typeExt not 2); else one per accepted id equal to id.
int aroundHitCount(const OccupantState& target, int id);

}  // namespace board
