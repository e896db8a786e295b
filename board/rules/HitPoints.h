#pragma once

// What one hit does to an occupant by its hit points (mBlood, -1 for none).
namespace board {

enum class HitOutcome {
  Damaged,  // hit points left: the hit look runs
  Removed,  // the last hit point went: the removal runs with data removal at its end
  Cleared,  // no hit points: the ordinary clear
};

struct Hit {
  HitOutcome outcome = HitOutcome::Cleared;
  int bloodLeft = -1;
};

// An occupant left at 0 hit points is cleared like one without any (with an error line naming it), so its
// clearing unit is always given back.
Hit applyHit(int mBlood, int elementId);

}  // namespace board
