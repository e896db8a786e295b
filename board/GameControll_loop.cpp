// GameControll: the per-frame update that drives play.
#include <utility>

#include "board/GameControll.h"
#include "board/ports/PanelGame.h"
#include "platform/engine/Time.h"

void GameControll::update() {
  bool moveKnown = std::exchange(settledMoveKnown_, false);
  if (m_state != STATE_GAME && m_state != STATE_GUIDE) return;

  if (!isStop && !isRefresh && isBoom()) fillDown();
  if (isDrop() && isBoom() && !isDebug && !isOver && !isRefresh) autoCheckelimate();
  if (!isDebug && !isOver && !isRefresh) autoCheckeAlbuttomElimate();
  if (hadMove && isDrop() && isClearn()) {
    gameLogic();
    hadMove = false;
    moveKnown = false;
  }

  // The idle timer of the hint; a board without a move is reshuffled instead.
  if (isTarget || !isDrop() || !isClearn() || !isBoom() || isDebug || isRefresh || isStop) {
    tempTipTime = 0;
    isOperation = true;
  } else if (!isOver && m_state != STATE_GUIDE && m_state != STATE_REFRESHGRID) {
    if (settledBoardHasMove(moveKnown)) {
      float limit = isOperation ? tipTimeLoop : tipTime;
      if (tempTipTime >= limit) {
        clearnTipWithPriority(false, true);
        settledMoveKnown_ = false;
        tempTipTime = 0;
        isOperation = true;
      } else {
        tempTipTime += engine::time::deltaTime();
      }
    } else {
      settledMoveKnown_ = false;
      stopTipGridClearn();
      refreshGrid();
    }
  }

  // The end tests wait for a quiet board. A clearing hold that never comes back (a stuck operation) does not
  // keep a lost level waiting once nothing can fall, move or clear any more.
  bool quiet = isDrop() && isBoom() && isCollect() && isClearn();
  bool settledButHeld = !quiet && isDrop() && isBoom() && isCollect() && moveStep == 0 && borderIsClearnComplete();
  if (!quiet && !settledButHeld) return;

  if (quiet && !isSettlementSkill && comboNum > 0) {
    PlayComboSpine(comboNum, true);
    comboNum = 0;
  }
  if (moveStep < 0) return;

  if (PanelGame::instance().checkAllGoalComplete()) {
    isOver = true;
    if (quiet && !isStop) playWinAni();
  } else if (moveStep == 0) {
    isOver = true;
    if (!isStop) GameOver(false);
  }
}
