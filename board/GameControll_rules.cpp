// GameControll: the obstacle rules that run once after each move.
#include "board/GameControll.h"

void GameControll::gameLogic() {}
