#pragma once

#include <algorithm>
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
  // reached before instead of from the path's start. Inline, as is the step within the step reached before: a
  // falling piece advances every frame, and most frames stay within one step of its path.
  engine::Vec3 advance(float dt) {
    if (done_) return path_.empty() ? engine::Vec3{} : path_.back();
    travelled_ += speed_ * dt;
    if (arriveNextStep_ || travelled_ >= length_ || path_.size() < 2) return arrive();
    return pointAt(travelled_);
  }
  bool done() const { return done_; }
  float length() const { return length_; }
  float speed() const { return speed_; }
  // Gives the path's storage away for a later move to reuse; the move is then done, with an empty path.
  std::vector<engine::Vec3> releasePath();

 private:
  // Ends the move at the path's end point.
  engine::Vec3 arrive();
  engine::Vec3 pointAt(float dis) {
    if ((step_ == 0 || dis < before_ || !(dis < reached_)) && !findStep(dis)) return path_.back();
    // The step's length is kept from the walk: every frame within the step reads it without measuring it again.
    const float t = std::clamp((reached_ - dis) / stepLength_, 0.0f, 1.0f);
    return path_[step_] + (path_[step_ - 1] - path_[step_]) * t;
  }
  // Walks to the step the distance falls in; false (and no step) once it lies past the path's last point.
  bool findStep(float dis);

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
