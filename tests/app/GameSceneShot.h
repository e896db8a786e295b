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

}  // namespace apptest
