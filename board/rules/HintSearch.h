#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "board/model/BoardModel.h"

// The search for a possible swap: whether any move is left, and every move ranked so that the hint
// prefers two specials side by side, then a swap that makes a special, one that sets off a special, a
// plain match, and last one that sets off a fire special whose colour no goal wants.
namespace board {

struct tipGrid {
  Cell posFrom;  // the piece to move
  Cell posTo;    // the neighbour it moves onto
  friend bool operator==(const tipGrid&, const tipGrid&) = default;
};

enum HintRank {
  kHintTwoSpecials = 0,
  kHintMakesSpecial = 1,
  kHintSetsOffSpecial = 2,
  kHintPlainMatch = 3,
  kHintIdleFire = 4,
};
using HintLists = std::array<std::vector<tipGrid>, 5>;

// Whether an element id is wanted by an open goal of the level.
using GoalWanted = std::function<bool(int elementId)>;

// Every possible swap, scanning x outer, y inner, directions left, right, up, down; a rainbow's swaps go
// to the front of their list. Clears every centre piece's visited mark.
HintLists searchHints(const BoardModel& model, const GoalWanted& goalWanted);

// The first possible swap found, without ranking; nothing when no move is left.
std::optional<tipGrid> firstPossibleSwap(const BoardModel& model);

// The hint of the best non-empty list: its first entry, or for the tutorial (randomTip false) entry
// min(11, count - 1); nothing when every list is empty (the board needs a reshuffle).
std::optional<tipGrid> chooseHint(const HintLists& lists, bool randomTip);

}  // namespace board
