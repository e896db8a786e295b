#pragma once

#include <vector>

#include "platform/engine/Math.h"

// A fall along a path of board positions at an even speed: every step of the path takes the step time on
// average. A step time that is not positive makes the move arrive on its next step instead of dividing by 0.
class PathMove {
 public:
  PathMove() = default;
  PathMove(std::vector<engine::Vec3> path, float stepTime);

  // Advances by dt and returns the position to show; done() once the end is reached.
  engine::Vec3 advance(float dt);
  bool done() const { return done_; }
  float length() const { return length_; }
  float speed() const { return speed_; }
  // Gives the path's storage away for a later move to reuse; the move is then done, with an empty path.
  std::vector<engine::Vec3> releasePath();

 private:
  std::vector<engine::Vec3> path_;
  float length_ = 0;
  float speed_ = 0;
  float travelled_ = 0;
  bool arriveNextStep_ = false;
  bool done_ = true;
};
