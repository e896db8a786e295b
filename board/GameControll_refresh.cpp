// GameControll: the reshuffle of a board without a move.
#include "board/GameControll.h"

void GameControll::refreshGrid() {}
