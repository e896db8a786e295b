#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clock {
  double time = 0;
  double unscaledTime = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float fixedDelta = 0.02f;
  float maxDelta = 1.0f / 3.0f;
  double fixedAccumulator = 0;
  std::int64_t fixedSteps = 0;
  bool inFixed = false;
  int targetFrameRate = -1;
  std::int64_t frames = 0;
};

Clock& clock() {
  static Clock c;
  return c;
}

}  // namespace

namespace time {

double time() {
  return clock().time;
}
float deltaTime() {
  return clock().inFixed ? clock().fixedDelta : clock().delta;
}
double unscaledTime() {
  return clock().unscaledTime;
}
float unscaledDeltaTime() {
  return clock().unscaledDelta;
}
float timeScale() {
  return clock().scale;
}
void setTimeScale(float scale) {
  clock().scale = std::max(0.0f, scale);
}
float fixedDeltaTime() {
  return clock().fixedDelta;
}
void setFixedDeltaTime(float seconds) {
  if (seconds > 0) clock().fixedDelta = seconds;
}
std::int64_t fixedStepCount() {
  return clock().fixedSteps;
}
bool inFixedStep() {
  return clock().inFixed;
}
float maximumDeltaTime() {
  return clock().maxDelta;
}
void setMaximumDeltaTime(float seconds) {
  if (seconds > 0) clock().maxDelta = seconds;
}
int targetFrameRate() {
  return clock().targetFrameRate;
}
void setTargetFrameRate(int framesPerSecond) {
  clock().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}
std::int64_t frameCount() {
  return clock().frames;
}

}  // namespace time

namespace detail {

void beginFrameTime(float unscaledDelta) {
  Clock& c = clock();
  c.unscaledDelta = std::max(0.0f, unscaledDelta);
  c.unscaledTime += c.unscaledDelta;
  c.delta = std::min(c.unscaledDelta, c.maxDelta) * c.scale;
  c.time += c.delta;
  c.fixedAccumulator += c.delta;
  ++c.frames;
}

bool takeFixedStep() {
  Clock& c = clock();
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
