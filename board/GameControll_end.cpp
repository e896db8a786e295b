// GameControll: the win settlement and the end of a level.
#include "board/GameControll.h"

void GameControll::playWinAni() {}

void GameControll::JumpSettlement() {}

void GameControll::GameOver(bool /*win*/) {}

bool GameControll::borderIsClearnComplete() const {
  return true;
}
