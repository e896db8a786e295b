/*
 * Takes the smaller of the width and height fits as the scale, then shifts the board by its scaled
 * centre.
 */
#include "board/model/BoardFit.h"

#include <algorithm>

namespace board {

BoardFit fitBoard(float currentScale, float frameWidth, float frameHeight, float topY, float bottomY, int width,
                  int height) {
  constexpr float cell = 70;
  float scale = currentScale;
  // An empty area (no tiles) keeps the scale instead of dividing by 0.
  if (width > 0 && frameWidth < scale * width * cell) scale = std::min(scale, frameWidth / (width * cell));
  if (height > 0 && frameHeight < scale * height * cell) scale = std::min(scale, frameHeight / (height * cell));
  // Half the area in whole and half cells: 9 columns give 280 + 35 = 315. Vertically the unused
  // rows lie below, so height 7 gives 140 + 210 + 35 = 385.
  float offsetX = cell * static_cast<float>(width / 2) + cell * static_cast<float>(width % 2) * 0.5f;
  float offsetY = cell * static_cast<float>(9 - height) + cell * static_cast<float>(height / 2) +
                  cell * static_cast<float>(height % 2) * 0.5f;
  float middleY = (topY + bottomY) * 0.5f;
  return {scale, {-offsetX * scale, middleY - offsetY * scale, 0}};
}

}  // namespace board
