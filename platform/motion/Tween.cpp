/*
 * Turns a time position into the progress that applyProgress receives. The position comes either
 * from sweep or from seekLocal, which works out delay, pass, direction and easing first.
 */
#include "platform/motion/Tween.h"

#include <algorithm>
#include <cmath>

namespace motion {

void Tween::begin() {
  capture();
  captured_ = true;
}

void Tween::sweep(double, double to, bool forward, bool) {
  applyAt(to, forward);
}

void Tween::applyAt(double position, bool forward) {
  if (!targetAlive()) return;
  float p;
  if (duration_ > 0.0) {
    p = static_cast<float>(position / duration_);
  } else {
    // With no duration to divide by, the direction alone picks the end or start value.
    p = forward ? 1.0f : 0.0f;
  }
  applyProgress(p);
}

void Tween::seekLocal(double local) {
  local -= delay();
  if (local < 0.0) {
    if (captured_) applyAt(0.0, false);
    return;
  }
  if (!captured_) begin();

  const int passes = std::max(loops(), 1);
  int pass = passes - 1;
  double position = duration_;
  if (passes == 1) {
    // The general case below gives the same for one pass, without its division.
    pass = 0;
    position = std::min(local, duration_);
  } else if (duration_ > 0.0) {
    // With duration 2, three loops and local 5, pass is 2 and position 1; at local 9 they hold at
    // 2 and 2.
    pass = std::min(static_cast<int>(std::floor(local / duration_)), passes - 1);
    position = std::min(local - pass * duration_, duration_);
  }
  const bool forward = !(loopType() == LoopType::Yoyo && pass % 2 == 1);
  if (!forward) position = duration_ - position;
  position = eased(position, duration_);
  applyAt(position, forward);
}

}  // namespace motion
