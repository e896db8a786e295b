/*
 * Marks a frame piece as shown by its bit; negative indexes are skipped.
 */
#include "board/cells/GridImage_Di.h"

#include "board/model/FrameRules.h"

void GridImage_Di::addFrame(int gridDirection, bool isOutSide, bool isLine) {
  int index = board::frameListIndex(gridDirection, isOutSide, isLine);
  if (index >= 0) shown_.set(static_cast<std::size_t>(index));
}
