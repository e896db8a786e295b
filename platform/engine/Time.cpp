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

void beginFrameTime(float unscaledDelta) {
  detail::Clock& c = clock();
  c.unscaledDelta = std::max(0.0f, unscaledDelta);
  c.unscaledTime += c.unscaledDelta;
  c.delta = std::min(c.unscaledDelta, c.maxDelta) * c.scale;
  c.time += c.delta;
  c.fixedAccumulator += c.delta;
  ++c.frames;
}

bool takeFixedStep() {
  detail::Clock& c = clock();
  // A small tolerance keeps 1/60 s frames over a 1/60 s period from drifting a step late.
  if (c.fixedAccumulator + 1e-7 < c.fixedDelta) return false;
  c.fixedAccumulator = std::max(0.0, c.fixedAccumulator - c.fixedDelta);
  return true;
}

void beginFixedStep() {
  clock().inFixed = true;
  ++clock().fixedSteps;
}

void endFixedStep() {
  clock().inFixed = false;
}

void resetTime() {
  clock() = Clock{};
}

}  // namespace detail
}  // namespace engine
