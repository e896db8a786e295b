#include "platform/motion/SmoothDamp.h"

#include <algorithm>

namespace motion {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // A rational approximation of exp(-x), accurate enough over the steps a frame takes.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  if (maxSpeed > 0) {
    const float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
  }
  const float goal = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float next = goal + (change + temp) * decay;
  // A still target is never passed: arriving past it lands on it.
  if ((target - current > 0) == (next > target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

}  // namespace motion
