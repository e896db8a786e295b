#pragma once

// A cool-down gate on the game clock: closed from SetTime until its duration has passed.
class TimeState {
 public:
  float defTime = 0.1f;  // kept for its users; the gate does not read it
  double endTime = 0;    // game time at which the gate opens

  void SetTime(float duration);
  bool IsCan() const;  // true for a new gate
};
