#pragma once

#include <functional>
#include <vector>

#include "board/model/BoardGeometry.h"

// Which edge and corner pieces a floor tile shows, from which neighbours have tiles.
namespace board {

struct FrameCall {
  GRIDDIRECTION direction = GRID_DEFAULE;
  bool isOutSide = false;
  bool isLine = false;
  friend bool operator==(const FrameCall&, const FrameCall&) = default;
};

using HasTile = std::function<bool(Cell)>;

// The frame pieces of a tiled cell, sides in the order up, down, left, right: each side whose
// neighbour has no tile gets its edge and then one corner piece (outer corner, inner corner or
// line end, decided by the two cells around the corner). Cells off the board have no tile.
std::vector<FrameCall> frameCallsFor(Cell cell, const HasTile& hasTile);

// Index into a tile's 16 frame pieces; -1 for a direction that has none.
int frameListIndex(int direction, bool isOutSide, bool isLine);

}  // namespace board
