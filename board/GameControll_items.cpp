// GameControll: boosters.
#include "board/GameControll.h"

void GameControll::userItem(board::Cell /*cell*/, int /*type*/) {}
