#pragma once

#include <cstdint>

// The engine's clock, advanced once per frame by the frame loop (see Frame.h).
// Scaled time follows the time scale (0 stops it); unscaled time follows the frame deltas alone.
namespace engine::time {

double time();              // scaled seconds since start
float deltaTime();          // scaled seconds of this frame (fixedDeltaTime() inside a fixed step)
double unscaledTime();      // seconds since start, ignoring the time scale
float unscaledDeltaTime();  // seconds of this frame, ignoring the time scale

float timeScale();
void setTimeScale(float scale);  // negative values count as 0

// Fixed steps run at this period of scaled time; several, one or none per frame.
float fixedDeltaTime();
void setFixedDeltaTime(float seconds);  // ignored unless above 0
std::int64_t fixedStepCount();          // fixed steps run since start
bool inFixedStep();

// A frame's scaled delta never exceeds this (a long stall does not fire a burst of fixed steps).
float maximumDeltaTime();
void setMaximumDeltaTime(float seconds);

int targetFrameRate();  // -1: unlimited
void setTargetFrameRate(int framesPerSecond);

std::int64_t frameCount();  // frames begun since start; 0 before the first frame

}  // namespace engine::time

namespace engine::detail {

// Used by the frame loop only.
void beginFrameTime(float unscaledDelta);
void beginFixedStep();
void endFixedStep();
bool takeFixedStep();  // true while the accumulated scaled time holds another fixed step
void resetTime();

}  // namespace engine::detail
