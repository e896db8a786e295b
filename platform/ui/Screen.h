#pragma once

#include "platform/engine/Math.h"

namespace ui {

// The size of the screen (window or offscreen surface) in pixels. Screen points have their origin at the
// bottom left with y up; window and script positions (origin top left) are turned with fromTopLeft.
struct ScreenSize {
  int width = 720;
  int height = 1280;
};

ScreenSize screenSize();
void setScreenSize(int width, int height);

inline engine::Vec2 fromTopLeft(float x, float y) {
  return {x, static_cast<float>(screenSize().height) - y};
}

}  // namespace ui
