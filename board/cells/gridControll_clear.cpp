// gridControll: hits, clearing and removal of an occupant.
#include "board/cells/gridControll.h"

void gridControll::setClearnTime(float /*playAniT*/, float /*removeT*/) {}

void gridControll::clearnSelfObj(int /*elimateType*/, float /*playAniTime*/, float /*removeDataTime*/) {}

void gridControll::HitBlood(bool /*isPanxiao*/) {}

void gridControll::doRemoveWithNoAni(int /*etype*/, bool /*flg*/) {}
