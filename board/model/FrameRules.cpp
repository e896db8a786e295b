#include "board/model/FrameRules.h"

namespace board {
namespace {

struct SideRule {
  GRIDDIRECTION side;    // the edge and the direction of the neighbour without tile
  GRIDDIRECTION corner;  // the corner piece of this side
  Cell cornerCell;       // offset of the cell diagonal to the corner
  Cell besideCell;       // offset of the cell beside, along the side
};

// For the side "up": outer corner when (x+1, y) and (x+1, y-1) have no tile, inner corner when
// (x+1, y-1) has one, a line end when (x+1, y-1) has none and (x+1, y) has one.
constexpr SideRule kSides[] = {
    {GRID_UP, GRID_RIGHT_UP, {1, -1}, {1, 0}},
    {GRID_DOWN, GRID_LEFT_DOWN, {-1, 1}, {-1, 0}},
    {GRID_LEFT, GRID_LEFT_UP, {-1, -1}, {0, -1}},
    {GRID_RIGHT, GRID_RIGHT_DOWN, {1, 1}, {0, 1}},
};

}  // namespace

std::vector<FrameCall> frameCallsFor(Cell cell, const HasTile& hasTile) {
  auto tiled = [&](Cell c) { return !isPosCrossBorder(c) && hasTile(c); };
  std::vector<FrameCall> calls;
  for (const SideRule& rule : kSides) {
    if (tiled(getArrountPos(cell, rule.side))) continue;
    calls.push_back({rule.side, false, false});
    bool cornerTiled = tiled({cell.x + rule.cornerCell.x, cell.y + rule.cornerCell.y});
    bool besideTiled = tiled({cell.x + rule.besideCell.x, cell.y + rule.besideCell.y});
    if (cornerTiled) {
      calls.push_back({rule.corner, false, true});
    } else if (besideTiled) {
      calls.push_back({rule.side, false, true});
    } else {
      calls.push_back({rule.corner, true, true});
    }
  }
  return calls;
}

int frameListIndex(int direction, bool isOutSide, bool isLine) {
  switch (direction) {
    case GRID_UP:
      return isLine ? 0 : 1;
    case GRID_DOWN:
      return isLine ? 2 : 3;
    case GRID_LEFT:
      return isLine ? 4 : 5;
    case GRID_RIGHT:
      return isLine ? 6 : 7;
    case GRID_LEFT_DOWN:
      return isOutSide ? 8 : 9;
    case GRID_LEFT_UP:
      return isOutSide ? 10 : 11;
    case GRID_RIGHT_DOWN:
      return isOutSide ? 12 : 13;
    case GRID_RIGHT_UP:
      return isOutSide ? 14 : 15;
    default:
      return -1;
  }
}

}  // namespace board
