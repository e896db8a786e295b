// GameControll: firing one special.
#include "board/GameControll.h"

void GameControll::doSkillElimate(gridControll* /*tempGrid*/, gridControll* /*colorGrid*/, int /*eType*/,
                                  bool /*elimatePanbian*/, bool /*createNeadow*/) {}
