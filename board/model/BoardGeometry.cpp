/*
 * Converts between cells and board-local positions, and steps from a cell to its neighbours. Rows
 * count down from the top while positions grow upwards, so both conversions flip the vertical
 * axis.
 */
#include "board/model/BoardGeometry.h"

#include <algorithm>
#include <cmath>

#include "board/data/gameConstData.h"

namespace board {

Cell getArrountPos(Cell cell, int direction) {
  switch (direction) {
    case GRID_UP:
      return {cell.x, cell.y - 1};
    case GRID_RIGHT:
      return {cell.x + 1, cell.y};
    case GRID_DOWN:
      return {cell.x, cell.y + 1};
    case GRID_LEFT:
      return {cell.x - 1, cell.y};
    case GRID_LEFT_DOWN:
      return {cell.x - 1, cell.y + 1};
    case GRID_RIGHT_DOWN:
      return {cell.x + 1, cell.y + 1};
    case GRID_RIGHT_UP:
      return {cell.x + 1, cell.y - 1};
    case GRID_LEFT_UP:
      return {cell.x - 1, cell.y - 1};
    default:
      // BoardModel::getArrountGrid takes this value as a sign to look at the cell itself.
      return {-1, -1};
  }
}

BoardPosition getPositionByPoint(int x, int y, float z) {
  constexpr int w = gameConstData::GridWith;
  constexpr int h = gameConstData::GridHeight;
  return {static_cast<float>(x * w + w / 2), static_cast<float>((gameConstData::gridSizeH - y) * h - h / 2), z};
}

Cell GetGridPosFromPosition(float px, float py) {
  // Positions far off the board are clamped before the integer conversion.
  auto toCellUnits = [](float v) { return static_cast<int>(std::clamp(std::trunc(v), -1.0e6f, 1.0e6f)); };
  int x = toCellUnits(px) / gameConstData::GridWith;
  // Whole rows above the bottom edge: the centre of row 0 has y = 595, and 595 / 70 = 8.5 is cut
  // to 8, which gives row 9 - 1 - 8 = 0.
  int rowsUp = toCellUnits(std::fabs(py / gameConstData::GridHeight));
  return {x, gameConstData::gridSizeH - 1 - rowsUp};
}

}  // namespace board
