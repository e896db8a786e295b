// GameControll: the per-frame update.
#include "board/GameControll.h"

void GameControll::update() {}
