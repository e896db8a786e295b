/*
 * Holds the one clock that the inline readers look at, and the setters that keep its settings in
 * range.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {
namespace detail {
constinit Clock clockState;
}  // namespace detail

namespace {
detail::Clock& clock() {
  return detail::clockState;
}
}  // namespace

namespace time {

void setTimeScale(float scale) {
  // With 0 as the first argument, a NaN scale gives 0 as well.
  clock().scale = std::max(0.0f, scale);
}
void setFixedDeltaTime(float seconds) {
  if (seconds > 0) clock().fixedDelta = seconds;
}
void setMaximumDeltaTime(float seconds) {
  if (seconds > 0) clock().maxDelta = seconds;
}
void setTargetFrameRate(int framesPerSecond) {
  clock().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

}  // namespace time

namespace detail {

void resetTime() {
  // Settings return to their defaults too, not just the times and counters.
  clock() = Clock{};
}

}  // namespace detail
}  // namespace engine
