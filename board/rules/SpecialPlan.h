#pragma once

#include <optional>

#include "board/BoardRandom.h"
#include "board/rules/MatchRuns.h"

// What clearing a group's lines makes: the special, the cell it appears on and where the cleared pieces
// gather. Applying it (setSkill, the merge marks) belongs to the game controller.
namespace board {

struct SpecialPlan {
  SKILL_TYPE special = SKILL_NORMAL;
  std::optional<Cell> specialAt;  // the piece that turns into the special instead of clearing
  std::optional<Cell> mergeInto;  // the members gather there; none for a plain line of three
  bool centreMerges = false;      // the centre gathers too (it is the special's own cell)
};

// A clickable centre becomes the special and everything gathers on it. An unclickable centre clears as it
// is: one clickable member drawn uniformly becomes the special and the members gather there; with none
// clickable no special is made and the members gather on the centre.
SpecialPlan planSpecial(const BoardModel& model, const GroupCentre& group, BoardRandom& random);

}  // namespace board
