#pragma once

#include <array>

#include "platform/engine/Math.h"

namespace screens {

// The tutorial tip's scale on a screen: 0.8 when the height divided by the width is not above 1.7, else 1.
float guideTipScale(int screenWidth, int screenHeight);

// The largest distance along x and along y between the hole's centre and the canvas corners (bottom left,
// top left, top right, bottom right): where a box-shaped hole starts, as large as the canvas. The even corners
// give x and the odd ones y.
engine::Vec2 holeStartExtents(const std::array<engine::Vec2, 4>& canvasCorners, engine::Vec2 center);
// The largest distance between the hole's centre and a canvas corner: where a circular hole starts.
float holeStartRadius(const std::array<engine::Vec2, 4>& canvasCorners, engine::Vec2 center);

}  // namespace screens
