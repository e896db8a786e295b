#pragma once

#include <algorithm>

#include "platform/media/Image.h"

namespace apptest {

// Cells of the game scene's 9 x 9 board whose centre shows a strongly coloured gem (the background is pale).
inline int gemCells(const media::Image& shot) {
  int gems = 0;
  for (int row = 0; row < 9; ++row)
    for (int column = 0; column < 9; ++column) {
      const media::Color c = shot.at(80 + 70 * column, 437 + 70 * row);
      gems += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90;
    }
  return gems;
}

// Pixels sampled every `step` pixels across and down that differ from the top-left one: a blank or flat
// picture gives few.
inline int samplesUnlikeCorner(const media::Image& shot, int step) {
  int differing = 0;
  const media::Color corner = shot.at(0, 0);
  for (int y = 0; y < shot.height; y += step)
    for (int x = 0; x < shot.width; x += step) differing += !(shot.at(x, y) == corner);
  return differing;
}

}  // namespace apptest
