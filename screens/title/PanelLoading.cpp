/*
 * Starts the player's current level half a second after the loading overlay appears and closes the
 * network notice on request.
 */
#include "screens/title/PanelLoading.h"

#include "board/GameControll.h"
#include "core/data/UserUtility.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/World.h"

void PanelLoading::start() {
  DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::bind(*this, &PanelLoading::startLevel),
                                              &object(), 0.5f);
}

void PanelLoading::startLevel() {
  // The board may be absent; the overlay then still hides, without starting a level.
  if (GameControll* board = GameControll::instance()) board->StartLevel(UserUtility::Instance()->NowLevel());
  object().setActive(false);
}

void PanelNetworkTips::CloseBtnVoid() {
  engine::destroy(object());
}
