#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Math.h"

// A fall along a path of board positions at an even speed: every step of the path takes the step time on
// average. A step time that is not positive makes the move arrive on its next step instead of dividing by 0.
class PathMove {
 public:
  PathMove() = default;
  PathMove(std::vector<engine::Vec3> path, float stepTime);

  // Advances by dt and returns the position to show; done() once the end is reached. The position is the
  // point at the travelled distance along the path (CommonFunction::GetVector3ByDis), found from the step
  // reached before instead of from the path's start.
  engine::Vec3 advance(float dt);
  bool done() const { return done_; }
  float length() const { return length_; }
  float speed() const { return speed_; }
  // Gives the path's storage away for a later move to reuse; the move is then done, with an empty path.
  std::vector<engine::Vec3> releasePath();

 private:
  engine::Vec3 pointAt(float dis);

  std::vector<engine::Vec3> path_;
  float length_ = 0;
  float speed_ = 0;
  float travelled_ = 0;
  // The step the travelled distance last fell in (index of its end point, 0 for none yet) and the lengths of
  // the path up to its start and its end point, summed step by step from the start.
  std::size_t step_ = 0;
  float before_ = 0;
  float reached_ = 0;
  float stepLength_ = 0;  // the length of that step, as the sum took it
  bool arriveNextStep_ = false;
  bool done_ = true;
};
