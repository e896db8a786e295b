// GameControll: the reshuffle of a board without a move.

#include "board/GameControll.h"
#include "board/cells/LegacyClip.h"
#include "board/cells/gridControll.h"
#include "board/data/ConfigSpeed.h"
#include "board/ports/GameScreens.h"
#include "board/ports/PanelGame.h"
#include "board/ports/SdkPorts.h"
#include "board/rules/Reshuffle.h"
#include "core/data/LocalData.h"
#include "core/data/UserUtility.h"

namespace {

std::string reshuffleToast() {
  const sdk_api::Language* language = sdk_api::services().language;
  return language ? language->G_TOAST_TIPS1() : std::string();
}

}  // namespace

void GameControll::refreshGrid() {
  // A decided level (goals met, or no move left to play) is settled or lost by the end tests, never here:
  // a board that has met its goals and has no swap left must not be lost by its reshuffle.
  if (isOver || moveStep <= 0 || PanelGame::instance().checkAllGoalComplete()) return;
  board::sdkManager().Toast(reshuffleToast());
  stopTipGridClearn();

  const std::vector<board::Cell> pool = board::refreshPool(model_);
  const bool special = board::hasClickableSpecial(model_);
  auto lose = [this] {
    isOver = true;
    isRefresh = false;
    GameOver(false);
  };
  if (pool.size() <= 2 && !special) return lose();
  if (isRefresh) {
    isRefresh = false;
    return;
  }

  LocalData::Save();
  m_state = STATE_REFRESHGRID;
  tempTipTime = 0;
  isOperation = true;
  isRefresh = true;

  board::SwapPieces swap = [this](board::Cell a, board::Cell b) { reverSetGrid(a, b); };
  board::dealPool(pool, boardRandom(), swap);
  UserUtility::Instance()->PlaySound("sound_shuaxin");
  // A level lost meanwhile keeps its state.
  delayEndsWithLevel(0.4f, [this] {
    if (m_state == STATE_REFRESHGRID) ChangeGameState(STATE_GAME);
  });

  loopTimesForRefreshElimate = 0;
  board::RecolourPiece recolour = [this](board::Cell cell, int id) {
    if (gridControll* piece = getMapGridData(cell, GRID_CENTER)) piece->reSetGridInfo(std::to_string(id));
  };
  if (board::buildSureMove(model_, pool, boardRandom(), swap, recolour) != board::SureMove::Built && !special)
    return lose();

  if (pool.size() > 2) board::checkCanEliamte(model_, pool, boardRandom(), swap, loopTimesForRefreshElimate);
  for (board::Cell cell : pool) reverSetGridAndMove(cell, true);

  const ConfigSpeed* speed = ConfigSpeed::i();
  float shakeTime = speed ? speed->boardShakeTime : ConfigSpeed{}.boardShakeTime;
  delayEndsWithLevel(shakeTime + 0.7f, [this] { isRefresh = false; });
}

void GameControll::reverSetGridAndMove(board::Cell posFrom, bool playAni) {
  gridControll* piece = getMapGridData(posFrom, GRID_CENTER);
  if (!piece) return;
  auto placeOnCell = [](gridControll& p) {
    board::Cell cell = p.info().m_pos;
    p.transform().setLocalPosition(getPositionByPoint(cell.x, cell.y, 0));
  };
  if (!playAni) {
    piece->info().willBeClearn = false;
    placeOnCell(*piece);
    return;
  }
  // Claimed while it plays, so that it neither matches nor is touched in the middle of its move.
  piece->info().willBeClearn = true;
  engine::Handle<gridControll> handle = piece;
  GameMotions::instance().statShake(piece->object(), [this, handle, placeOnCell] {
    gridControll* p = handle.get();
    if (!p) return;
    float first = board::playLegacyClip(p->object(), "shuaxin1_ani");
    delayEndsWithLevel(first, [this, handle, placeOnCell] {
      gridControll* q = handle.get();
      if (!q) return;
      placeOnCell(*q);
      float second = board::playLegacyClip(q->object(), "shuaxin2_ani");
      delayEndsWithLevel(second, [handle] {
        if (gridControll* r = handle.get()) r->info().willBeClearn = false;
      });
    });
  });
}

int GameControll::getGridRandomIdNotClude(int gid) {
  return board::pickDropIdExcept(dropList, gid, boardRandom());
}
