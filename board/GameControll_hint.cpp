// GameControll: the hint search and its animation.
#include "board/GameControll.h"

bool GameControll::clearnTipWithPriority(bool /*refresAtonce*/, bool /*isRandomTip*/) {
  return true;
}

void GameControll::stopTipGridClearn() {}
