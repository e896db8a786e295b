// GameControll: gravity, refill and the per-frame match checks of landed pieces.
#include "board/GameControll.h"

void GameControll::fillDown() {}

void GameControll::autoCheckelimate() {}

void GameControll::autoCheckeAlbuttomElimate() {}

bool GameControll::loopFillUpCanDrop(board::Cell /*cell*/) const {
  return false;
}

bool GameControll::checkIsCanSupplement(board::Cell /*cell*/, bool /*checkPortal*/) const {
  return false;
}
