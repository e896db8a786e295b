#pragma once

#include <cstdint>

// The engine's clock, advanced once per frame by the frame loop (see Frame.h).
// Scaled time follows the time scale (0 stops it); unscaled time follows the frame deltas alone.
namespace engine::detail {

// The clock's state. The frame loop advances it (Time.cpp); the readers below are inline, since nearly every
// component and routine asks them each frame. Constant initialised, so a static initialiser may read it too.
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
extern constinit Clock clockState;

}  // namespace engine::detail

namespace engine::time {

inline double time() {  // scaled seconds since start
  return detail::clockState.time;
}
inline float deltaTime() {  // scaled seconds of this frame (fixedDeltaTime() inside a fixed step)
  return detail::clockState.inFixed ? detail::clockState.fixedDelta : detail::clockState.delta;
}
inline double unscaledTime() {  // seconds since start, ignoring the time scale
  return detail::clockState.unscaledTime;
}
inline float unscaledDeltaTime() {  // seconds of this frame, ignoring the time scale
  return detail::clockState.unscaledDelta;
}

inline float timeScale() {
  return detail::clockState.scale;
}
void setTimeScale(float scale);  // negative values count as 0

// Fixed steps run at this period of scaled time; several, one or none per frame.
inline float fixedDeltaTime() {
  return detail::clockState.fixedDelta;
}
void setFixedDeltaTime(float seconds);  // ignored unless above 0
inline std::int64_t fixedStepCount() {  // fixed steps run since start
  return detail::clockState.fixedSteps;
}
inline bool inFixedStep() {
  return detail::clockState.inFixed;
}

// A frame's scaled delta never exceeds this (a long stall does not fire a burst of fixed steps).
inline float maximumDeltaTime() {
  return detail::clockState.maxDelta;
}
void setMaximumDeltaTime(float seconds);

inline int targetFrameRate() {  // -1: unlimited
  return detail::clockState.targetFrameRate;
}
void setTargetFrameRate(int framesPerSecond);

inline std::int64_t frameCount() {  // frames begun since start; 0 before the first frame
  return detail::clockState.frames;
}

}  // namespace engine::time

namespace engine::detail {

// Used by the frame loop only; inline, as it steps the clock several times a frame.
inline void beginFrameTime(float unscaledDelta) {
  Clock& c = clockState;
  c.unscaledDelta = 0.0f < unscaledDelta ? unscaledDelta : 0.0f;
  c.unscaledTime += c.unscaledDelta;
  c.delta = (c.maxDelta < c.unscaledDelta ? c.maxDelta : c.unscaledDelta) * c.scale;
  c.time += c.delta;
  c.fixedAccumulator += c.delta;
  ++c.frames;
}
inline void beginFixedStep() {
  clockState.inFixed = true;
  ++clockState.fixedSteps;
}
inline void endFixedStep() {
  clockState.inFixed = false;
}
// True while the accumulated scaled time holds another fixed step, which it then takes.
inline bool takeFixedStep() {
  Clock& c = clockState;
  // A small tolerance keeps 1/60 s frames over a 1/60 s period from drifting a step late.
  if (c.fixedAccumulator + 1e-7 < c.fixedDelta) return false;
  const double left = c.fixedAccumulator - c.fixedDelta;
  c.fixedAccumulator = 0.0 < left ? left : 0.0;
  return true;
}
void resetTime();

}  // namespace engine::detail
