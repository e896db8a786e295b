#pragma once

#include "board/model/BoardModel.h"

// The boosters of the booster bar as board rules: which cell a booster may be used on, and whether a use
// changes the board (only then is a booster spent). The touch input asks them (GameControll::setClickGrid).
namespace board {

enum ITEM_TYPE {
  ITEM_NONE = 0,
  ITEM_CHUIZI = 1,  // hammer: one cell
  ITEM_HLINE = 2,   // cross: the row and the column
  ITEM_VLINE = 3,
  ITEM_BOOM = 4,  // reshuffle
};

// The touched cell's centre or top occupant is one a booster may hit (catalogue flag isItemCheck). A touch
// anywhere else disarms the booster.
bool takesBoosters(const BoardModel& model, Cell cell);

// The booster is used on the touched cell: the cell takes boosters, and for the third tool the centre holds
// a normal base piece (catalogue flag isCanElimate). A cell that takes boosters but refuses the third tool
// leaves it armed.
bool acceptsBooster(const BoardModel& model, Cell cell, ITEM_TYPE type);

// Whether using the booster does something to the board. The third tool changes nothing, so its use is
// not reported and no booster is spent for nothing.
bool boosterChangesBoard(ITEM_TYPE type);

}  // namespace board
