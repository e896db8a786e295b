/*
 * Blends the width and height ratios as logarithms, so doubling and halving weigh the same.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace ui {

float CanvasScaler::scaleFactor(float screenWidth, float screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return 1;
  const float m = std::clamp(match, 0.0f, 1.0f);
  const float byWidth = std::log2(screenWidth / referenceWidth);
  const float byHeight = std::log2(screenHeight / referenceHeight);
  // Ratios 2 and 0.5 at match 0.5 average to log 0: scale 1.
  return std::exp2(byWidth + (byHeight - byWidth) * m);
}

}  // namespace ui
