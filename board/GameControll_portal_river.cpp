// GameControll: portals and rivers.
#include "board/GameControll.h"

void GameControll::sortRiverList() {}

void GameControll::moveRiver() {}
