/*
 * Plans what a matched group turns into, without touching the board. The outcome hangs on whether
 * chooseSpecialCell finds a cell for the special.
 */
#include "board/rules/SpecialPlan.h"

namespace board {

SpecialPlan planSpecial(const BoardModel& model, const GroupCentre& group, BoardRandom& random) {
  SpecialPlan plan;
  const OccupantState* centre = model.getMapGridData(group.centre, GRID_CENTER);
  // A default plan has no merge cell, so the pieces of such a group gather nowhere.
  if (!centre || group.special == SKILL_NORMAL) return plan;
  plan.special = group.special;
  const bool centreClickable = model.CheckCanClick(*centre);
  std::optional<Cell> at = chooseSpecialCell(model, group.run, group.centre, random);
  plan.specialAt = at;
  plan.mergeInto = at ? *at : group.centre;
  plan.centreMerges = centreClickable;
  // Withdraws the special set above, while mergeInto stays on the centre so the members still
  // gather.
  if (!at) plan.special = SKILL_NORMAL;
  return plan;
}

}  // namespace board
