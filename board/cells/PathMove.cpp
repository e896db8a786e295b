#include "board/cells/PathMove.h"

#include <utility>

#include "core/util/CommonFunction.h"

PathMove::PathMove(std::vector<engine::Vec3> path, float stepTime) : path_(std::move(path)) {
  done_ = path_.empty();
  if (done_) return;
  if (path_.size() > 1) {
    // The walk's first step, measured once here as the first frame's walk would: a fall of one cell has no other
    // step, and the path's length is that step's.
    step_ = 1;
    before_ = 0;
    stepLength_ = engine::distance(path_[0], path_[1]);
    reached_ = stepLength_;
  }
  length_ = path_.size() == 2 ? stepLength_ : CommonFunction::NavDistance(path_);
  std::size_t steps = path_.size() > 1 ? path_.size() - 1 : 1;
  arriveNextStep_ = !(stepTime > 0);
  if (!arriveNextStep_) speed_ = length_ / (stepTime * static_cast<float>(steps));
}

engine::Vec3 PathMove::arrive() {
  done_ = true;
  travelled_ = 0;
  return path_.back();
}

bool PathMove::findStep(float dis) {
  // The same sums in the same order as a walk from the start, so the point is the same to the last bit; a
  // distance below the step's start (a move never goes back) walks from the start again.
  if (step_ == 0 || dis < before_) {
    step_ = 1;
    before_ = 0;
    stepLength_ = engine::distance(path_[0], path_[1]);
    reached_ = stepLength_;
  }
  while (!(dis < reached_)) {
    if (++step_ == path_.size()) {
      step_ = 0;
      return false;
    }
    before_ = reached_;
    stepLength_ = engine::distance(path_[step_ - 1], path_[step_]);
    reached_ += stepLength_;
  }
  return true;
}

std::vector<engine::Vec3> PathMove::releasePath() {
  done_ = true;
  return std::exchange(path_, {});
}
