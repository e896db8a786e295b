/*
 * Fills the spawner's preview one slot at a time: addName picks the slot at indexId and splits a
 * paired key, and showKey turns each part into an element row whose visual comes from the board's
 * pool. Nothing here moves indexId back, so a full preview ignores further keys.
 */
#include "board/cells/components/createMouthControll.h"

#include "board/GameControll.h"
#include "board/cells/BoardVisualPool.h"
#include "board/data/MapValue.h"
#include "board/data/TextSplit.h"
#include "board/data/elimateGridInfo.h"
#include "platform/engine/Transform.h"
#include "platform/motion/MotionComponents.h"

namespace {

int randomBoardColour() {
  GameControll* board = GameControll::instance();
  // Without a board the draw spans ID1 to ID6; with one it follows the board's own drop list.
  if (!board) return GameControll::boardRandom().Range(ID1, ID6 + 1);
  return board::pickDropId(board->dropList, GameControll::boardRandom());
}

}  // namespace

void createMouthControll::addName(const std::string& objId) {
  if (indexId < 0 || static_cast<std::size_t>(indexId) >= tempGoList.size()) return;
  engine::SceneObject* slot = tempGoList[static_cast<std::size_t>(indexId)].get();
  if (slot) {
    slot->setActive(true);
    if (objId.find('-') != std::string::npos) {
      // Empty parts are skipped, so "5-" shows element 5 alone.
      for (const std::string& key : board::splitText(objId, '-'))
        if (!key.empty()) showKey(key, *slot);
    } else {
      showKey(objId, *slot);
    }
  }
  // Advances even when the slot's object is gone, so later keys keep their places.
  ++indexId;
}

void createMouthControll::showKey(const std::string& key, engine::SceneObject& slot) {
  board::CellKey parsed = board::parseCellKey(key);
  int id = parsed.id == 0 || parsed.id == 1000 ? randomBoardColour() : parsed.id;
  const elimateGridInfo* row = elimateGridInfo::GetInfoById(id);
  if (!row || row->objName.empty()) return;
  engine::SceneObject* shown = board::visualPool().take(objName(*row, key), slot);
  if (!shown) return;
  shown->transform().setLocalScale({1, 1, 1});
  if (auto* animator = shown->getComponent<motion::AnimatorComponent>()) animator->setEnabled(false);
  shown->transform().setSiblingIndex(row->layerIndex);
}

std::string createMouthControll::objName(const elimateGridInfo& eInfo, const std::string& /*str*/) const {
  return eInfo.objName;
}
