// gridControll: turning an occupant into a special and changing what it is.
#include "board/cells/gridControll.h"

void gridControll::changeToSkill(SKILL_TYPE /*skillType*/, float /*dtime*/, bool /*flg*/, bool /*playShow*/) {}

void gridControll::reSetGridInfo(const std::string& /*keyId*/) {}
