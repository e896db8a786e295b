/*
 * Sizes the window in whole 9 x 16 steps, so rounding down keeps the ratio exact.
 */
#include "app/WindowSize.h"

#include <algorithm>

namespace app {

PixelSize windowSizeFor(int usableWidth, int usableHeight) {
  const int height = usableHeight - kTitleBarRoom;
  if (usableWidth <= 0 || height <= 0) return kGameScreen;
  // A 1920 x 1040 area leaves 1008 rows: min(80, 213, 63) gives 63 steps, so 567 x 1008.
  const int steps = std::min({kGameScreen.width / 9, usableWidth / 9, height / 16});
  if (steps <= 0) return kGameScreen;
  return {9 * steps, 16 * steps};
}

}  // namespace app
