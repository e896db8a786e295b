#pragma once

namespace ui {

// Scales a canvas designed at a reference resolution to the screen. match 0 follows the width,
// 1 the height, values between blend the two on a log scale.
struct CanvasScaler {
  float referenceWidth = 720;
  float referenceHeight = 1280;
  float match = 0;

  // Screen pixels per canvas unit; 1 when a size is not positive.
  float scaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace ui
