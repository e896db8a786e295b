// GameControll: touch input and the swap of two pieces.
#include "board/GameControll.h"

void GameControll::setClickGrid(bool /*flg*/, engine::Vec2 /*pos*/, bool /*isDoubleClick*/, bool /*isMouseUp*/) {}

void GameControll::setGridWillBeClearn(const std::vector<gridControll*>& /*tempList*/) {}
