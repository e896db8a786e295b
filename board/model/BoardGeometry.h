#pragma once

#include "board/data/gameConstData.h"
#include "board/model/BoardEnums.h"

// Cells, neighbours and the mapping between cells and board-local positions.
namespace board {

struct Cell {
  int x = 0;  // column, 0 at the left
  int y = 0;  // row, 0 at the top; row -1 is the spawn row above the board
  friend bool operator==(Cell, Cell) = default;
};

struct BoardPosition {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(BoardPosition, BoardPosition) = default;
};

// Off the board: x or y negative, or beyond the 9 x 9 board.
inline bool isPosCrossBorder(Cell cell) {
  return cell.x < 0 || cell.y < 0 || cell.x >= gameConstData::gridSizeW || cell.y >= gameConstData::gridSizeH;
}

// The neighbour in that direction; an unknown direction gives (-1, -1). No bounds check.
Cell getArrountPos(Cell cell, int direction);

// Centre of the cell: (70x + 35, 630 - 70y - 35, z).
BoardPosition getPositionByPoint(int x, int y, float z);

// The cell under a board-local position (a touch).
Cell GetGridPosFromPosition(float px, float py);

}  // namespace board
