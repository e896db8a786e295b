/*
 * Compares the game clock with a stored end time; a repeated SetTime replaces that end, even with
 * an earlier one.
 */
#include "core/schedule/TimeState.h"

#include "platform/engine/Time.h"

void TimeState::SetTime(float duration) {
  endTime = engine::time::time() + duration;
}

bool TimeState::IsCan() const {
  return engine::time::time() >= endTime;
}
