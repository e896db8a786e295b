#pragma once

#include "board/model/BoardModel.h"
#include "board/rules/ComboArea.h"

// The boosters of the booster bar as board rules: which cell a booster may be used on, what the cross
// clears, and whether a use changes the board (only then is a booster spent).
namespace board {

enum ITEM_TYPE {
  ITEM_NONE = 0,
  ITEM_CHUIZI = 1,  // hammer: one cell
  ITEM_HLINE = 2,   // cross: the row and the column
  ITEM_VLINE = 3,
  ITEM_BOOM = 4,  // reshuffle
};

// The touched cell's centre or top occupant accepts boosters; the third tool also needs a normal base
// colour piece on the centre.
bool acceptsBooster(const BoardModel& model, Cell cell, ITEM_TYPE type);

// The cross: the row and the column through the touched cell, the touched piece in both lists.
inline CrossArea crossBoosterArea(const BoardModel& model, Cell cell) {
  return lineLineArea(model, cell);
}

// Whether using the booster does something to the board. The third tool changes nothing, so its use is
// not reported and no booster is spent for nothing.
bool boosterChangesBoard(ITEM_TYPE type);

}  // namespace board
