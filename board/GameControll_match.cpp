// GameControll: matching and the creation of specials.
#include "board/GameControll.h"

bool GameControll::checkElimateByOne(gridControll* /*grid*/, bool /*isDropCheck*/) {
  return false;
}

bool GameControll::getMoveToPointListCol(gridControll* /*gControl*/, board::Cell /*pos*/) {
  return false;
}

void GameControll::reSetGridCheckState() {}

void GameControll::checkPopClearn(board::Cell /*tempPos*/) {}

void GameControll::CheckAroundElimate(board::Cell /*pos*/, int /*id*/) {}

void GameControll::createMEADOW(board::Cell /*pos*/) {}
