// GameControll: two specials swapped onto each other.
#include "board/GameControll.h"

void GameControll::triggerSkill(gridControll* /*first*/, gridControll* /*second*/) {}
