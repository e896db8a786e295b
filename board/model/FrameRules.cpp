#include "board/model/FrameRules.h"

#include <iterator>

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
  // Each direction owns two slots in this order: a side takes its line first, a corner its outer piece.
  constexpr GRIDDIRECTION kSlotOrder[] = {GRID_UP,        GRID_DOWN,    GRID_LEFT,       GRID_RIGHT,
                                          GRID_LEFT_DOWN, GRID_LEFT_UP, GRID_RIGHT_DOWN, GRID_RIGHT_UP};
  constexpr int kSideCount = 4;
  for (int slot = 0; slot < int(std::size(kSlotOrder)); ++slot) {
    if (kSlotOrder[slot] != direction) continue;
    bool firstOfPair = slot < kSideCount ? isLine : isOutSide;
    return 2 * slot + (firstOfPair ? 0 : 1);
  }
  return -1;
}

}  // namespace board
