/*
 * Computes canvas scale, reference resolution and full-screen box size from plain numbers, with a
 * fallback for non-positive screen sizes.
 */
#include "screens/boot/CanvasLayout.h"

#include <cmath>

namespace screens {

CanvasFit fitCanvas(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight) {
  CanvasFit fit{1, 1, referenceWidth, referenceHeight};
  if (screenWidth <= 0 || screenHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return fit;
  // At 1080 × 1920 the ratio is exactly 0.5625, so height decides: with a reference of 640 × 1136
  // the factor is about 1.69 and the canvas becomes about 639 × 1136.
  fit.match = screenWidth / screenHeight < 0.5625f ? 0.0f : 1.0f;
  const float byWidth = std::log2(screenWidth / referenceWidth);
  const float byHeight = std::log2(screenHeight / referenceHeight);
  fit.scaleFactor = std::exp2(byWidth + (byHeight - byWidth) * fit.match);
  fit.referenceWidth = screenWidth / fit.scaleFactor;
  fit.referenceHeight = screenHeight / fit.scaleFactor;
  return fit;
}

std::optional<engine::Vec2> wideCanvasReference(int screenWidth, int screenHeight) {
  // The integer quotient lets 1080 × 1920 through (1920 / 1080 is 1), giving a width of 1080 ×
  // 1136 / 1920 = 639; 1080 × 2160 gives 2 and returns nothing.
  if (screenWidth <= 0 || screenHeight <= 0 || screenHeight / screenWidth > 1) return std::nullopt;
  return engine::Vec2{static_cast<float>(screenWidth * 1136 / screenHeight), 1000.0f};
}

engine::Vec2 fullScreenSize(float standardWidth, float standardHeight, float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0 || standardWidth <= 0) return {standardWidth, standardHeight};
  // A 640 × 1136 box on a 1536 × 2048 screen has 1.775 > 1.33, so it becomes 852 × 1136; on 1000 ×
  // 2000 it becomes 640 × 1280.
  if (standardHeight / standardWidth > screenHeight / screenWidth)
    return {standardHeight / screenHeight * screenWidth, standardHeight};
  return {standardWidth, standardWidth / screenWidth * screenHeight};
}

}  // namespace screens
