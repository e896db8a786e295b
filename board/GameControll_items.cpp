// GameControll: boosters.
#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/ports/PanelGame.h"
#include "board/rules/BoosterRules.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/motion/MotionComponents.h"

// The hint timer restarts before the type is looked at, so an unknown type restarts it too, but it
// returns before any event is sent.
void GameControll::userItem(board::Cell cell, int type) {
  tempTipTime = 0;
  isOperation = true;
  switch (type) {
    case board::ITEM_CHUIZI: {
      // Marks the piece for the length of the hammer's swing. The count raised next is lowered
      // again by the callback, so the two calls must stay paired.
      if (gridControll* piece = getMapGridData(cell, GRID_CENTER)) piece->info().willBeClearn = true;
      GameClearningCount(1);
      playchuiZiAni(cell, [this, cell] {
        GameClearningCount(-1);
        // Looks the piece up again, since the cell may have emptied or changed hands during the
        // 0.6 seconds.
        if (gridControll* piece = getMapGridData(cell, GRID_CENTER)) piece->clearnSelfObj(ELIMATE_ITEM1, 0, 0);
      });
      break;
    }
    case board::ITEM_HLINE:
      UserUtility::Instance()->PlaySound("sound_rake");
      useItem2(cell);
      break;
    case board::ITEM_VLINE:
      UserUtility::Instance()->PlaySound("sound_basket");
      break;
    case board::ITEM_BOOM:
      refreshGrid();
      break;
    default:
      return;
  }
  // Only a use that changed the board spends a booster.
  if (board::boosterChangesBoard(static_cast<board::ITEM_TYPE>(type)))
    GameEvents::send(GameEvents::refreshItemState, static_cast<int>(itemType));
}

// The blow is timed by the level's own delays, not by the skeleton: the shake comes at 0.4 seconds
// and the callback at 0.6. Both therefore run even when the template or its skeleton is missing,
// and neither runs once the level is replaced.
void GameControll::playchuiZiAni(board::Cell pos, std::function<void()> callBack) {
  engine::SceneObject* parent = gridLayerControl.empty() ? parentTran.get() : gridLayerControl.back().get();
  engine::SceneObject* hammer = engine::instantiate("ItemChuizi", parent);
  // A plain object stands in when the template gives nothing, so the code below can use hammer
  // without a null check.
  if (!hammer) hammer = &engine::createObject("ItemChuizi(Clone)", parent);
  hammer->transform().setLocalPosition(getPositionByPoint(pos.x, pos.y, 0));
  // An upper limit for a hammer whose animation never completes or that has no skeleton; the
  // complete listener normally removes it sooner.
  engine::destroy(*hammer, 4.0f);
  if (auto* skeleton = hammer->getComponent<motion::SkeletonComponent>()) {
    // The listener may run after the hammer is gone, so it keeps a handle and not the raw pointer.
    engine::Handle<engine::SceneObject> handle = hammer;
    skeleton->player().addCompleteListener([handle](const std::string&) { engine::destroy(handle); });
    skeleton->play("chui", false);
  }
  delayEndsWithLevel(0.4f, [this] {
    shakeCheckBoard();
    UserUtility::Instance()->PlaySound("锤子音效");
  });
  delayEndsWithLevel(0.6f, std::move(callBack));
}

void GameControll::useItem2(board::Cell cell) {
  hLine(cell, cell, ELIMATE_HLINE, true, true, true, false);
  vLine(cell, cell, ELIMATE_VLINE, true, true, true, false);
}

void GameControll::useItem4(board::Cell /*cell*/) {
  refreshGrid();
}

void GameControll::initPanelItem(int type) {
  PanelItem::instance().init(type);
  PanelItem::instance().doMove(false);
}
