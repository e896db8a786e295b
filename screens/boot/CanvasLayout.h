#pragma once

#include <optional>

#include "platform/engine/Math.h"

// The layout rules of the game canvas as pure functions of the screen size, used by LayerControl and the small
// layout components.
namespace screens {

struct CanvasFit {
  float match = 1;        // 0 follows the width, 1 the height
  float scaleFactor = 1;  // screen pixels per canvas unit
  float referenceWidth = 0;
  float referenceHeight = 0;
};

// Screens narrower than 9:16 follow the width, others the height; the scale factor blends the two on a log
// scale, and the reference resolution becomes the screen size divided by it, so one canvas unit is one screen
// pixel divided by the factor. Non-positive sizes give a factor of 1 and the reference unchanged.
CanvasFit fitCanvas(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight);

// The reference resolution a wide screen gets (height below twice the width, by integer quotient):
// (width × 1136 / height, 1000) in integer division; nothing for taller screens or a non-positive size.
std::optional<engine::Vec2> wideCanvasReference(int screenWidth, int screenHeight);

// The size of a full-screen box designed at standardWidth × standardHeight: screens wider than the standard shape
// keep the standard height, others the standard width.
engine::Vec2 fullScreenSize(float standardWidth, float standardHeight, float screenWidth, float screenHeight);

}  // namespace screens
