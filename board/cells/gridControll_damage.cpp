// gridControll: damage of elements that span several cells (2 by 2 bodies, the popsicle) and the blast filter.
#include <algorithm>
#include <any>
#include <cstdlib>

#include "board/BoardDelay.h"
#include "board/GameControll.h"
#include "board/cells/components/colorJuiceBox.h"
#include "board/cells/components/feedingbottle.h"
#include "board/cells/gridControll.h"
#include "board/data/ConfigTime.h"
#include "board/data/gameConstData.h"
#include "board/rules/FloorRules.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace {

float normalElementTime() {
  const ConfigTime* times = ConfigTime::i();
  return times ? times->normal_elementTime : 0.0f;
}

// The other cells of a 2 by 2 body, from its main (top-left) cell.
constexpr int kBodyParts[] = {GRID_RIGHT, GRID_DOWN, GRID_RIGHT_DOWN};

}  // namespace

// Finds the cell that holds the hit points of the whole body. The search mirrors kBodyParts: the
// right part finds its main cell to the left, the lower one above, the diagonal one at left-up. A
// neighbour without hit points is skipped, so a part of a body already going finds nothing. A main
// cell returns itself without the hit point or needsNormal checks.
gridControll* gridControll::findBodyMain(bool needsNormal) const {
  if (!data_) return nullptr;
  if (data_->isMainDogg) return const_cast<gridControll*>(this);
  GameControll* board = GameControll::instance();
  if (!board) return nullptr;
  for (int direction : {GRID_LEFT, GRID_UP, GRID_LEFT_UP}) {
    gridControll* main = board->getArrountGrid(data_->m_pos, direction, GRID_CENTER);
    if (!main || !main->isDoggMian() || main->getGridBlood() <= 0) continue;
    if (needsNormal && !main->isNormal()) continue;
    return main;
  }
  return nullptr;
}

void gridControll::deductionBlood() {
  deductionByDogg();
}

// A hit on any of the four cells costs the main cell one hit point; the parts keep no damage of
// their own. If there is no main cell, or it has no hit points left, nothing is damaged and the
// unit is given back.
void gridControll::deductionByDogg() {
  gridControll* main = findBodyMain(false);
  if (!main) {
    checkElementCount();
    return;
  }
  OccupantState& body = main->info();
  if (body.mBlood <= 0) {
    main->checkElementCount();
    return;
  }
  --body.mBlood;
  // The goal is credited for each hit, not once at the end, and the flying item starts from the
  // bottle's list before that entry is deleted.
  if (GameControll* board = GameControll::instance(); board && board->takeForGoal(body.m_Id)) {
    feedingbottle* bottle = main->_feedingbottle();
    const engine::Vec3 from = bottle ? bottle->getObjListPosition() : main->transform().position();
    GameEvents::send(GameEvents::goalItemEventGoal, body.m_Id, from);
    main->DoRemoveSound();
    if (bottle) bottle->deleteListObjByIndex();
  }
  // Two parts can be hit while one clip runs. The second hit still costs a hit point but does not
  // restart the clip.
  if (!main->isplayShouji) {
    main->setGridClearnState(true);
    main->updateClearnState(false);
  }
  if (main != this && body.mBlood > 0) {
    setGridClearnState(true);
    updateClearnState(false);
  }
  if (body.mBlood > 0) {
    if (main != this) checkElementCount();
    return;
  }
  // The last hit point: the whole body goes once the clear clip has played.
  main->setGridClearnState(true);
  main->checkElementCount();
  if (main != this) checkElementCount();
  GameControll* board = GameControll::instance();
  // Handles, because a part may be destroyed before the clip ends; those are skipped, and the rest
  // of the body disappears together.
  std::vector<engine::Handle<gridControll>> parts{main};
  for (int direction : kBodyParts)
    if (gridControll* part = board ? board->getArrountGrid(body.m_pos, direction, GRID_CENTER) : nullptr) {
      part->setGridClearnState(true);
      parts.push_back(part);
    }
  board::delayEndsWithOwner(*main, main->playClip("element_clear"), [parts] {
    for (const auto& part : parts)
      if (gridControll* p = part.get()) engine::destroy(p->object());
  });
}

// The part that was struck is released and the main cell takes the hit through HitBlood. A
// neighbouring main cell that is busy is not found here, and the call then changes nothing.
void gridControll::deductionStoneBlood() {
  gridControll* main = findBodyMain(true);
  if (main && main != this) {
    setGridClearnState(false);
    checkElementCount();
  }
  if (main) main->HitBlood(false);
}

// Call it on the main cell, since the parts are looked up from its position. Its own object is
// left for the caller to remove.
void gridControll::deductionRemoveData() {
  GameControll* board = GameControll::instance();
  if (!board || !data_) return;
  for (int direction : kBodyParts)
    if (gridControll* part = board->getArrountGrid(data_->m_pos, direction, GRID_CENTER)) {
      part->setGridClearnState(true);
      engine::destroy(part->object());
    }
}

// A struck part frees itself first, and the main cell then decides whether the hit counts. Up to
// tempType 2 the colour given must still be needed and not yet taken during the running clip.
// Above 2, Mid is ignored.
void gridControll::deDuctionColorJuiceBoxBlood(int Mid, int tempType) {
  gridControll* main = this;
  if (data_ && !data_->isMainDogg) {
    checkElementCount();
    setGridClearnState(false);
    main = findBodyMain(false);
    if (!main) return;
  }
  OccupantState& box = main->info();
  if (box.mBlood <= 0) return;
  main->setGridClearnState(false);
  int colour = Mid;
  if (tempType > 2) {
    // A special's hit takes a colour still shown, once per move.
    if (main->isSkillElimate) return;
    colorJuiceBox* juice = main->_colorJuiceBox();
    // Without a juice component, or with no colour to offer, the result is negative and the box
    // loses nothing.
    colour = juice ? juice->getRandomColorId() : -1;
    if (colour < 0) return;
    main->isSkillElimate = true;
  } else {
    const auto& taken = main->currentClearnColorList;
    // With 1, 2, 2 needed, a hit of colour 2 leaves 1, 2. Another 2 is refused until
    // updateClearnState clears the taken colours, and then it counts.
    if (std::find(taken.begin(), taken.end(), colour) != taken.end()) return;
    const auto& needed = box.aroundTypeList;
    if (std::find(needed.begin(), needed.end(), colour) == needed.end()) return;
  }
  // Comes before hideColorGrid because the goal item starts from this colour's place in the box.
  main->doJuiceHitBlood(colour);
  main->removeColorAroundListOne(colour);
  main->currentClearnColorList.push_back(colour);
  if (colorJuiceBox* juice = main->_colorJuiceBox()) juice->hideColorGrid(colour);
}

// Going from 2 to 1, the hit credits the goal here. Going from 1 to 0, doRemoveAniAndOhter does so
// through checkColloect, so this branch returns first and the hit is not credited twice.
void gridControll::doJuiceHitBlood(int Mid) {
  if (!data_ || data_->mBlood <= 0) return;
  setElementCount();
  --data_->mBlood;
  if (data_->mBlood == 0) {
    doRemoveAniAndOhter(false);
    board::delayEndsWithOwner(*this, normalElementTime(), [this] { removeData(); });
    return;
  }
  GameControll* board = GameControll::instance();
  if (board && board->takeForGoal(data_->m_Id)) {
    colorJuiceBox* juice = _colorJuiceBox();
    const engine::Vec3 from = juice ? juice->getObjListPosition(Mid) : transform().position();
    GameEvents::send(GameEvents::goalItemEventGoal, data_->m_Id, from);
  }
  if (!isplayShouji) updateClearnState(true);
}

// Erases a single entry, so a colour listed twice has to be hit twice.
void gridControll::removeColorAroundListOne(int mid) {
  if (!data_) return;
  auto& needed = data_->aroundTypeList;
  auto it = std::find(needed.begin(), needed.end(), mid);
  if (it != needed.end()) needed.erase(it);
}

// Works from the main cell only. The other parts lose their objects at once, but their map entries
// stay until the delay ends and are emptied together with the main cell's removal.
void gridControll::doRemovePOPSICLE() {
  GameControll* board = GameControll::instance();
  if (!board || !data_ || !data_->isMainDogg) return;
  doRemoveAniAndOhter(false);
  const board::Cell at = data_->m_pos;
  const auto [width, height] = board::popsicleSpan(data_->POPSICLEType).value_or(board::PopsicleSpan{});
  std::vector<board::Cell> parts;
  // The main cell is left out: a span of 2 by 3 gives five parts.
  for (int dx = 0; dx < width; ++dx)
    for (int dy = 0; dy < height; ++dy)
      if (dx || dy) parts.push_back({at.x + dx, at.y + dy});
  for (board::Cell cell : parts)
    if (gridControll* part = board->getMapGridData(cell, GRID_ALBUTTOM)) engine::destroy(part->object());
  board::delayEndsWithOwner(*this, normalElementTime(), [this, parts] {
    removeData();
    if (GameControll* owner = GameControll::instance())
      for (board::Cell cell : parts) owner->model().setMapGridData(nullptr, cell, GRID_ALBUTTOM);
  });
}

// Distance is counted in steps along the axes from the trigger cell. With range 2, ELIMATE_BOOM
// reaches offset (1, 0) but not (1, 1), while ELIMATE_DOUBLEBOOM reaches both. Offsets negative on
// both axes, such as (-3, -3), are hit by either at any distance. Kinds not listed never hit.
bool gridControll::spacerStripHits(board::Cell cell) const {
  const int dx = cell.x - triggerSkillPos.x;
  const int dy = cell.y - triggerSkillPos.y;
  const int distance = std::abs(dx) + std::abs(dy);
  const bool leftAbove = dx < 0 && dy < 0;
  const int range = gameConstData::i ? gameConstData::i->boomRange : 2;
  switch (eliType) {
    case ELIMATE_NORMAL:
    case ELIMATE_ITEM3:
    case ELIMATE_RAINBOOM:
    case ELIMATE_DOUBLERAINBOOM:
      return true;
    case ELIMATE_BOOM:
      return distance <= range - 1 || leftAbove;
    case ELIMATE_DOUBLEBOOM:
      return distance <= range || leftAbove;
    case ELIMATE_FIRE_SKILL_PANGXIAO:
      return dx <= 0 && dy <= 0;
    default:
      return false;
  }
}

// This occupant supplies the cell, the kind of clear and the trigger position; tempGrid takes the
// damage. A strip with another id, or one that is busy, is left alone.
void gridControll::elimateSpacerStrip(gridControll* tempGrid, int elimateID) {
  if (!tempGrid || !data_ || tempGrid->info().m_Id != elimateID || !tempGrid->isNormal()) return;
  if (!spacerStripHits(data_->m_pos)) return;
  tempGrid->setGridClearnState(true);
  tempGrid->HitBlood(false);
}
