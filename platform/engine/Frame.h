#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The frame loop. One frame, the same headless and windowed:
//
//   1. time          frame count and deltas advance
//   2. Input         frame hooks (pointer events of the UI layer)
//   3. start         pending components get start(), in creation order
//   4. fixed steps   as many as the scaled time holds; each: fixedUpdate() in creation order, FixedStep hooks,
//                    then routines waiting for a fixed step
//   5. update        update() in creation order
//   6. lateUpdate    lateUpdate() in creation order, then LateUpdate hooks
//   7. BeforeRoutines hooks (the HTTP client polls here)
//   8. routines      resumed in start order
//   9. Animation     hooks (tweens, animation players, particles)
//  10. destroys      timed destroys that are due, deferred destroys, then a requested scene load
//  11. Render        hooks (the renderer)
//  12. EndOfFrame    hooks
//
// Hooks of one phase run in the order they were added.
namespace engine {

enum class FramePhase { Input, FixedStep, LateUpdate, BeforeRoutines, Animation, Render, EndOfFrame };

using FrameHook = std::function<void()>;

// Adds a hook under a key; a hook already under that key in that phase is replaced in place.
void addFrameHook(FramePhase phase, std::string key, FrameHook hook);
void removeFrameHook(FramePhase phase, std::string_view key);
bool hasFrameHook(FramePhase phase, std::string_view key);

// Runs one frame whose unscaled delta is the given number of seconds.
void stepFrame(float unscaledDelta);

// How runFrame() measures a frame: headless steps a fixed delta (1/60 s unless set); real time measures the
// time since the previous frame.
enum class ClockMode { Headless, RealTime };
void setClockMode(ClockMode mode);
ClockMode clockMode();
void setHeadlessDelta(float seconds);
float headlessDelta();

// One frame by the clock mode.
void runFrame();

// Runs frames until quit() is called or maxFrames have run. In real time it waits between frames to keep the
// target frame rate; headless it runs as fast as it can.
void runLoop(std::optional<std::int64_t> maxFrames);
void quit();
bool quitRequested();

bool inFrame();

// Tells every awoken component that the application was paused or resumed (onApplicationPause).
void setApplicationPaused(bool paused);
bool applicationPaused();

}  // namespace engine
