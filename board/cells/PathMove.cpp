#include "board/cells/PathMove.h"

#include <utility>

#include "core/util/CommonFunction.h"

PathMove::PathMove(std::vector<engine::Vec3> path, float stepTime) : path_(std::move(path)) {
  done_ = path_.empty();
  if (done_) return;
  length_ = CommonFunction::NavDistance(path_);
  std::size_t steps = path_.size() > 1 ? path_.size() - 1 : 1;
  arriveNextStep_ = !(stepTime > 0);
  if (!arriveNextStep_) speed_ = length_ / (stepTime * static_cast<float>(steps));
}

engine::Vec3 PathMove::advance(float dt) {
  if (done_) return path_.empty() ? engine::Vec3{} : path_.back();
  travelled_ += speed_ * dt;
  if (arriveNextStep_ || travelled_ >= length_ || path_.size() < 2) {
    done_ = true;
    travelled_ = 0;
    return path_.back();
  }
  return CommonFunction::GetVector3ByDis(path_, travelled_);
}

std::vector<engine::Vec3> PathMove::releasePath() {
  done_ = true;
  return std::exchange(path_, {});
}
