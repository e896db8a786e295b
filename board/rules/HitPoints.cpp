/*
 * Decides by the hit points held before the hit: above 1 loses one, exactly 1 ends at 0, anything
 * lower returns unchanged.
 */
#include "board/rules/HitPoints.h"

#include <string>

#include "board/BoardLog.h"

namespace board {

Hit applyHit(int mBlood, int elementId) {
  if (mBlood > 1) return {HitOutcome::Damaged, mBlood - 1};
  if (mBlood == 1) return {HitOutcome::Removed, 0};
  if (mBlood == 0) logError("HitBlood on an occupant without hit points left, id = " + std::to_string(elementId));
  return {HitOutcome::Cleared, mBlood};
}

}  // namespace board
