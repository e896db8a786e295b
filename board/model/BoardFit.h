#pragma once

#include "platform/engine/Math.h"

// Scales and centres the board in its screen frame: the scale shrinks (never grows) so that the used area of
// width x height cells fits the frame's width and height; the position centres the area between the frame's
// top and bottom. The arithmetic assumes the used area starts at column 0 and row 0.
namespace board {

struct BoardFit {
  float scale = 1;
  engine::Vec3 localPosition;
};

// frameHeight: the larger of |topY - bottomY| and the frame's layout height.
BoardFit fitBoard(float currentScale, float frameWidth, float frameHeight, float topY, float bottomY, int width,
                  int height);

}  // namespace board
