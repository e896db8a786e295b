/*
 * Stateless sizing arithmetic for the tutorial screens, where each result depends only on the
 * arguments.
 */
#include "screens/guide/GuideRules.h"

#include <algorithm>
#include <cmath>

namespace screens {

float guideTipScale(int screenWidth, int screenHeight) {
  if (screenWidth <= 0) return 1.0f;
  // The division is done in floats: 1080 by 1920 gives about 1.78 and scale 1, while 1536 by 2048
  // gives about 1.33 and scale 0.8.
  return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) <= 1.7f ? 0.8f : 1.0f;
}

engine::Vec2 holeStartExtents(const std::array<engine::Vec2, 4>& corners, engine::Vec2 center) {
  engine::Vec2 extents{0, 0};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // This is the straight-line distance, so a corner 300 across and 400 up counts as 500. It is
    // at least the offset along either axis, so the starting box reaches past the corner.
    const float distance = std::hypot(corners[i].x - center.x, corners[i].y - center.y);
    if (i % 2 == 0)
      extents.x = std::max(extents.x, distance);
    else
      extents.y = std::max(extents.y, distance);
  }
  return extents;
}

float holeStartRadius(const std::array<engine::Vec2, 4>& corners, engine::Vec2 center) {
  float radius = 0;
  for (const engine::Vec2& corner : corners)
    radius = std::max(radius, std::hypot(corner.x - center.x, corner.y - center.y));
  return radius;
}

}  // namespace screens
