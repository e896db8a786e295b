// gridControll: hits, clearing and removal of an occupant.
#include <algorithm>
#include <any>

#include "board/BoardDelay.h"
#include "board/GameControll.h"
#include "board/cells/ClearAnimations.h"
#include "board/cells/LegacyClip.h"
#include "board/cells/components/catWindow.h"
#include "board/cells/components/useItemSpine.h"
#include "board/cells/gridControll.h"
#include "board/data/ConfigTime.h"
#include "board/ports/GameScreens.h"
#include "board/rules/AroundHits.h"
#include "board/rules/HitPoints.h"
#include "board/rules/Score.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"

namespace {

// Gives 0 while there is no ConfigTime instance, so the callers below pass a delay of zero instead
// of reading through null.
float normalElementTime() {
  const ConfigTime* times = ConfigTime::i();
  return times ? times->normal_elementTime : 0.0f;
}

float gatherTime() {
  const ConfigTime* times = ConfigTime::i();
  return times ? times->skill_Gather_together : 0.0f;
}

// The hit look and the removal of these ids go through playSpineDownOrRemove; other elements use
// playClip or the removal burst. An id added here therefore changes both ResetCellModel and
// doRemoveAniAndOhter.
bool isSkeletonElement(int id) {
  return id == ID_SAND || id == ID_FROSTING || id == ID_MANGOSTEAN;
}

// Side clears that hit the neighbours by the board's rule; the other kinds hit them as a special's blast.
bool hitsAroundByRule(int eliType) {
  return eliType == ELIMATE_NORMAL || eliType == ELIMATE_ITEM3 || eliType == ELIMATE_RAINBOOM ||
         eliType == ELIMATE_DOUBLERAINBOOM;
}

}  // namespace

void gridControll::setClearnTime(float playAniT, float removeT) {
  _playAniTime = playAniT;
  _removeDataTime = removeT;
}

// With flg true the special is still to be made: doClearn does not fire it, removeData leaves the
// occupant registered with the board, and toCreateSkill accepts it. With false it is a finished
// special that can fire.
void gridControll::setSkill(SKILL_TYPE s, bool flg) {
  if (!data_) return;
  data_->sKILL = s;
  data_->isCreateSkill = flg;
}

// Adds the stopped-board check to clearnSelfObjNew. The two times passed here are ignored; the
// delays come from setClearnTime.
void gridControll::clearnSelfObj(int elimateType, float /*playAniTime*/, float /*removeDataTime*/) {
  GameControll* board = GameControll::instance();
  if (board && board->isStop) return;
  clearnSelfObjNew(elimateType);
}

// Entry to a clear. A piece that is already clearing or moving is refused, so a second request in
// the same wave does not take another unit with setElementCount. The clear gives its unit back
// through checkElementCount when its delay or animation ends. eliType is stored even for a refused
// request.
void gridControll::clearnSelfObjNew(int elimateType) {
  if (!data_) return;
  eliType = elimateType;
  const bool clearable = data_->row && data_->row->beEliminated;
  if (!data_->isClearning && !data_->isMoveing && clearable) {
    setElementCount();
    // A normal clear starts at once because doClearn spends _playAniTime itself in that case; the
    // other kinds wait for it here.
    if (eliType == ELIMATE_NORMAL)
      doClearn();
    else
      board::delayEndsWithOwner(*this, _playAniTime, [this] { doClearn(); });
    return;
  }
  // Drops the mark on an element that cannot be cleared, since isCanGetToElimate refuses a piece
  // while willBeClearn is set. A piece that is merely busy keeps its mark.
  if (!clearable) data_->willBeClearn = false;
}

// The order of the cases is the rule of play: a cover takes the hit first, then a finished special
// fires, then come merging, immunity to blasts, hit points and finally plain removal. A special
// other than the rainbow fires and still goes on to the later cases, so its own cell is handled
// too.
void gridControll::doClearn() {
  if (!data_ || !data_->row) return;
  GameControll* board = GameControll::instance();
  const elimateGridInfo& row = *data_->row;
  // With times 0.2 and 0.5 the wait is 0.3. Equal times, or none set, give zero and fall back to
  // the normal element time.
  float wait = _removeDataTime - _playAniTime;
  if (wait <= 0) wait = normalElementTime();

  // The cover absorbs the whole hit, so this piece stays: it drops its merge request, and after
  // the delay it gives back its unit and leaves the clearing state.
  if (DoTopObstacleElimate(false)) {
    synthesisSkill = false;
    const float spared = eliType == ELIMATE_NORMAL ? normalElementTime() : wait;
    board::delayEndsWithOwner(*this, spared, [this] {
      checkElementCount();
      setGridClearnState(false);
    });
    _playAniTime = _removeDataTime = 0;
    return;
  }

  // A special still waiting to be created must not go off while the pieces that form it are being
  // cleared, hence the isCreateSkill test. The board's doSkillElimate does the actual blast.
  if (!data_->isCreateSkill && data_->sKILL > SKILL_NORMAL && row.skillElimate && triggerSkill && board) {
    const bool rainbow = data_->sKILL == SKILL_RAINBOW;
    if (rainbow) setGridClearnState(false);
    board->doSkillElimate(this, nullptr, ELIMATE_NORMAL, true, isMEADOW());
    if (rainbow) {
      // The rainbow's own effect removes it.
      checkElementCount();
      _playAniTime = _removeDataTime = 0;
      return;
    }
  }

  // This just flags the windows on the four sides; it takes no hit point from them. resetBloodGrid
  // lowers the flag again.
  if (row.layerIndex == 2 && board) {
    for (int direction : {GRID_UP, GRID_RIGHT, GRID_DOWN, GRID_LEFT})
      if (gridControll* next = board->getArrountGrid(data_->m_pos, direction, GRID_CENTER))
        if (next->info().m_Id == ID_CAT_WINDOW) next->arroundElimate = true;
  }

  // A merge runs on the gather time, not on wait. The neighbours are hit right away, before the
  // pieces have come together.
  if (synthesisSkill) {
    playSynthesisAni();
    checkAdjacentElimate();
    synthesisSkill = false;
  } else if (eliType >= ELIMATE_ITEM1 && !row.skillElimate) {
    // A special's blast does not touch this element.
    setGridClearnState(false);
    checkElementCount();
  } else if (data_->mBlood > 0) {
    // HitBlood can lead back into doClearn. It sets the hit points to -1 first, so this test then
    // fails and the second pass does not end up here again.
    HitBlood(false);
  } else {
    // doRemoveAniAndOhter gets false in these branches because removeData is scheduled separately
    // here; with true the end of the animation would remove the occupant as well.
    if (eliType != ELIMATE_NORMAL) {
      doRemoveAniAndOhter(false);
      board::delayEndsWithOwner(*this, wait, [this] {
        checkElementCount();
        removeData();
      });
    } else if (_removeDataTime > 0) {
      // Unlike the other kinds, a normal clear arrives without having waited, so its _playAniTime
      // is spent now.
      board::delayEndsWithOwner(*this, _playAniTime, [this] { doRemoveAniAndOhter(false); });
      board::delayEndsWithOwner(*this, wait, [this] {
        checkElementCount();
        removeData();
      });
    } else {
      doRemoveAniAndOhter(false);
      board::delayEndsWithOwner(*this, normalElementTime(), [this] { removeData(); });
    }
    if (data_->m_Id == ID_SLIME || data_->m_Id == ID_SLIME_TOP || data_->m_Id == ID_TREE) ShowDestoryEffect();
    if (board && data_->m_Id == ID_SLIME) board->setNeedcreateYuni();
    if (board && data_->m_Id == ID_SLIME_TOP) {
      board->setNeedCreateYuniTop();
      std::vector<board::Cell>& tops = board->model().registries.yuniTopList;
      // The cell leaves the list as the clear begins, not when removeData runs. Each entry equal
      // to this position goes, so a duplicate would not remain.
      tops.erase(std::remove(tops.begin(), tops.end(), data_->m_pos), tops.end());
    }
  }
  // The delays started above were given their lengths already, so zeroing the fields affects the
  // next clear alone.
  _playAniTime = _removeDataTime = 0;
}

// True means the piece underneath is shielded. That holds even when the cover is busy and takes no
// damage itself, so a second hit during the cover's animation does not slip through to the centre.
// Occupants outside the centre layer get false, which keeps a cover from looking for itself.
bool gridControll::DoTopObstacleElimate(bool isPangxiao) {
  GameControll* board = GameControll::instance();
  if (!board || !data_ || data_->gridLayer != GRID_CENTER) return false;
  gridControll* top = board->getMapGridData(data_->m_pos, GRID_TOP);
  if (!top || !top->info().row || !top->info().row->beEliminated) return false;
  if (top->isNormal()) top->HitBlood(isPangxiao);
  return true;
}

// Takes a unit, then lets applyHit choose the outcome. Each outcome returns the unit by another
// route: Damaged at the end of ResetCellModel's hit look, Removed at the end of the removal
// animation, Cleared through doClearn. The bool changes nothing.
void gridControll::HitBlood(bool /*isPanxiao*/) {
  if (!data_) return;
  GameControll* board = GameControll::instance();
  if (data_->m_Id == ID_CAT_WINDOW) arroundElimate = true;
  if (data_->m_Id == ID_SLIME_TOP && board) board->setNeedCreateYuniTop();
  setElementCount();
  const board::Hit hit = board::applyHit(data_->mBlood, data_->m_Id);
  switch (hit.outcome) {
    case board::HitOutcome::Damaged:
      // Must be stored before ResetCellModel, which reads the hit points to decide whether a hit
      // look follows.
      data_->mBlood = hit.bloodLeft;
      DoRemoveSound();
      ResetCellModel();
      break;
    case board::HitOutcome::Removed:
      data_->mBlood = hit.bloodLeft;
      DoRemoveSound();
      // Nothing else schedules the removal on this path, so true makes the end of the animation
      // call removeData.
      doRemoveAniAndOhter(true);
      break;
    case board::HitOutcome::Cleared:
      // No hit points (or none left): the ordinary clear, so the unit taken above comes back.
      data_->mBlood = -1;
      doClearn();
      break;
  }
}

// Shows the hit and holds the clearing state until the look ends. With no hit points left it sets
// that state and schedules nothing, so it is meant for an element that survives.
void gridControll::ResetCellModel() {
  if (!data_) return;
  setGridClearnState(true);
  if (data_->mBlood <= 0) return;
  // The callbacks find the occupant again through this handle and do nothing if it has been
  // destroyed in the meantime.
  const engine::Handle<gridControll> self = this;
  // The hit look ends: the visual of the hit points left, the marks dropped and the unit given back.
  auto done = [self] {
    gridControll* me = self.get();
    if (!me) return;
    const std::string shown = me->data_->getobjName();
    // An empty or unchanged name keeps the present visual, so it is rebuilt just when the hit
    // points left call for another look.
    if (!shown.empty() && shown != me->data_->goal_objName) me->createObjByName(shown, false);
    me->setGridClearnState(false);
    me->checkElementCount();
  };
  // The window changes its own image and waits a fixed 0.2 seconds, so it needs neither a clip nor
  // the visual swap in done.
  if (data_->m_Id == ID_CAT_WINDOW) {
    if (catWindow* window = _catwindow()) window->showCloseImg();
    ShowDestoryEffect();
    board::delayEndsWithOwner(*this, 0.2f, [self] {
      if (gridControll* me = self.get()) {
        me->setGridClearnState(false);
        me->checkElementCount();
      }
    });
    return;
  }
  if (isSkeletonElement(data_->m_Id)) {
    if (data_->m_Id == ID_SAND) ShowDestoryEffect();
    playSpineDownOrRemove(GridspineType::down, done);
    return;
  }
  board::delayEndsWithOwner(*this, playClip("shouji"), done);
}

// isplayShouji stays true while the clip runs, and the damage methods test it so as not to start
// the clip twice. Pass true for a juice box hit: the end of the clip then forgets the colours
// taken, allows a special's hit again and gives back the unit. With false the caller settles the
// unit itself.
void gridControll::updateClearnState(bool flg) {
  isplayShouji = true;
  board::delayEndsWithOwner(*this, playClip("shouji"), [this, flg] {
    if (flg) {
      currentClearnColorList.clear();
      isSkillElimate = false;
      checkElementCount();
    }
    setGridClearnState(false);
    isplayShouji = false;
  });
}

// Returns the clip's length even when no visual is there to play it, so delays built on the result
// keep their timing.
float gridControll::playClip(std::string_view clip) {
  if (engine::SceneObject* shown = visual()) return visualClips_.play(*shown, clip);
  return board::clipSeconds(clip);
}

// Ids without a name here show no effect. The effect is fetched without a parent and placed at the
// cell's world position, so it does not move or disappear with the occupant.
void gridControll::ShowDestoryEffect() {
  if (!data_) return;
  const char* name = nullptr;
  switch (data_->m_Id) {
    case ID_SAND:
      name = "TianPin";
      break;
    case ID_TREE:
      name = "BingDong";
      break;
    case ID_MANGOSTEAN:
      name = "BingGan";
      break;
    case ID_SLIME:
      name = "YuNi";
      break;
    case FLOOR:
    case ID_POPSICLE_BG:
      name = "BingDiBan";
      break;
    case ID_BUBBLE:
      name = "QiPao";
      break;
    case ID_CAT_WINDOW:
      // The window shows its effect on a hit it survives, not once its hit points are used up.
      if (data_->mBlood > 0) name = "Niao";
      break;
    case ID_SLIME_TOP:
      name = "YuNiBingDong";
      break;
    default:
      break;
  }
  if (!name) return;
  engine::SceneObject* effect = GameScreens::instance().getPoolObj(name, nullptr);
  if (!effect) return;
  effect->transform().setPosition(transform().position());
  const engine::Handle<engine::SceneObject> played = effect;
  const std::string pool = name;
  board::delayEndsWithOwner(*this, kDestroyEffectSeconds, [played, pool] {
    if (engine::SceneObject* object = played.get()) GameScreens::instance().addGameObjPool(pool, *object);
  });
}

// The argument is ignored: passing 5 still leaves 2 hit points.
void gridControll::resetBloodGrid(int /*tempBlood*/) {
  arroundElimate = false;
  if (data_) data_->mBlood = 2;
}

// Starts the burst and returns its length, also when the pool has no object to give, so the
// removal that waits on it still comes on time.
float gridControll::playRemovalBurst() {
  const float seconds = board::skeletonSeconds("gridElimate", "xiaochu");
  engine::SceneObject* burst = GameScreens::instance().getPoolObj("gridElimate", &object());
  if (!burst) return seconds;
  // A pooled object may carry the position and scale of its last use, so both are reset under the
  // new parent.
  burst->transform().setLocalPosition({0, 0, 0});
  burst->transform().setLocalScale({1, 1, 1});
  if (auto* spine = burst->getComponent<useItemSpine>()) {
    // The skin follows the element id: id 3 selects "candy3".
    spine->setSkin("candy" + std::to_string(data_->m_Id));
    spine->playAniNoDestory("xiaochu", nullptr);
  }
  const engine::Handle<engine::SceneObject> played = burst;
  board::delayEndsWithOwner(*this, seconds, [played] {
    if (engine::SceneObject* shown = played.get()) GameScreens::instance().addGameObjPool("gridElimate", *shown);
  });
  return seconds;
}

// Starts the animation, but goal counting, sound and hits on the neighbours happen at once.
// clearData says who ends the occupant: true removes it when the animation is over, false leaves
// removeData to the caller.
void gridControll::doRemoveAniAndOhter(bool clearData) {
  if (!data_ || !data_->row) return;
  GameControll* board = GameControll::instance();
  if (data_->m_Id == ID_RAINBOOM) object().setActive(false);
  if (data_->m_Id == ID_BUBBLE && board) {
    std::vector<board::Cell>& bubbles = board->model().registries.bubbleList;
    bubbles.erase(std::remove(bubbles.begin(), bubbles.end(), data_->m_pos), bubbles.end());
  }
  const bool ordinary = data_->row->isCanElimate;
  if (ordinary && board) {
    // Clearing an ordinary piece on extended terrain calls CreateTerrain. Merging pieces do not
    // come through this method, so playSynthesisAni makes the same check.
    const OccupantState* terrain = board->model().getMapGridData(data_->m_pos, GRID_ALTOP);
    if (terrain && terrain->m_Id == Id_EXTENDED_TERRAIN) board->CreateTerrain(data_->m_pos);
  }
  checkColloect();
  const engine::Handle<gridControll> self = this;
  auto done = [self, clearData] {
    gridControll* me = self.get();
    if (!me || !clearData) return;
    me->checkElementCount();
    me->removeData();
  };
  if (ordinary) {
    recycleMofan();
    board::delayEndsWithOwner(*this, playRemovalBurst(), done);
  } else if (isSkeletonElement(data_->m_Id)) {
    if (data_->m_Id == ID_SAND) ShowDestoryEffect();
    playSpineDownOrRemove(GridspineType::remove, done);
  } else {
    board::delayEndsWithOwner(*this, playClip("element_clear"), done);
  }
  DoRemoveSound();
  checkAdjacentElimate();
}

// The last step of a clear. It does not count the piece for a goal, so checkColloect has to run
// earlier on each path that should count.
void gridControll::removeData() {
  if (!data_) return;
  GameControll* board = GameControll::instance();
  const board::Cell at = data_->m_pos;
  // A piece that is about to become a special is not forgotten here.
  if (board && !data_->isCreateSkill) board->forgetOccupant(data_);
  checkElementCount();
  setGridClearnState(false);
  if (board) {
    // Comes after forgetOccupant, so that the popsicle underneath is checked once the piece above
    // it has been given up.
    gridControll* below = board->getMapGridData(at, GRID_ALBUTTOM);
    if (below && below->isNormal() && below->info().m_Id == ID_POPSICLE) board->checkPopClearn(at);
  }
  recycleMofan();
  engine::destroy(object(), 0.5f);
}

// Removes the piece at once, with no delay or clip. eliType must be set first because it decides
// how the neighbours are hit, and they are hit before removeData while the position is still
// valid. With flg false neither the goal nor the board's count changes.
void gridControll::doRemoveWithNoAni(int etype, bool flg) {
  if (!data_ || data_->isMoveing || data_->isClearning) return;
  eliType = etype;
  object().setActive(false);
  if (flg) checkColloect();
  checkElementCount();
  checkAdjacentElimate();
  removeData();
}

// An empty goal_objName skips takeForGoal altogether, so no goal is used up. The board's count of
// this id falls by one in either case, so a second call for the same piece would count it twice.
void gridControll::checkColloect() {
  if (!data_) return;
  GameControll* board = GameControll::instance();
  if (!board) return;
  if (!data_->goal_objName.empty() && board->takeForGoal(data_->m_Id))
    GameEvents::send(GameEvents::goalItemEventGoal, data_->m_Id, transform().position());
  board->model().updateBoardCount(data_->m_Id, -1);
}

// An obstacle that is neither an ordinary centre piece nor one of these special ids hits no
// neighbours, so its removal does not spread sideways. The hit on the layer below depends on the
// element's row alone.
void gridControll::checkAdjacentElimate() {
  if (!data_ || !data_->row) return;
  const int id = data_->m_Id;
  const bool piece = data_->gridLayer == GRID_CENTER && data_->row->isCanElimate;
  if (piece || (id >= ID_HLINE && id <= ID_FIRE) || id == ID_RAINBOOM) DoElimateAround();
  if (data_->row->isRemoveBottom) DoElimateDown();
}

void gridControll::DoElimateAround() {
  GameControll* board = GameControll::instance();
  if (!board || !data_) return;
  if (hitsAroundByRule(eliType))
    board->CheckAroundElimate(data_->m_pos, data_->m_Id);
  else
    skillPanxiao();
}

void gridControll::DoElimateDown() {
  GameControll* board = GameControll::instance();
  if (!board || !data_) return;
  gridControll* bottom = board->getMapGridData(data_->m_pos, GRID_BUTTOM);
  if (bottom && bottom->isNormal() && bottom->info().row && bottom->info().row->beEliminated) bottom->HitBlood(false);
}

// On each side the first layer in this order that accepts a blast takes it, and the layers after
// it are spared. A layer that does not accept blasts is passed over. If a cover in GRID_TOP
// accepts but is busy, the loop still stops there and GRID_CENTER is not hit.
void gridControll::skillPanxiao() {
  GameControll* board = GameControll::instance();
  if (!board || !data_) return;
  for (int direction : {GRID_UP, GRID_RIGHT, GRID_DOWN, GRID_LEFT}) {
    const board::Cell next = board::getArrountPos(data_->m_pos, direction);
    for (int layer : {GRID_LAYER7, GRID_LAYER6, GRID_ALTOP, GRID_TOP, GRID_CENTER}) {
      gridControll* target = board->getMapGridData(next, layer);
      const elimateGridInfo* row = target ? target->info().row : nullptr;
      if (!row || !row->beEliminated || !row->skillPangxiao) continue;
      if (target->isNormal()) target->ElimateByAround(data_->m_Id);
      break;
    }
  }
}

// The number of hits is fixed before the first one lands, so changes made by a hit do not alter
// it. Zero leaves the element as it is.
void gridControll::ElimateByAround(int id) {
  if (!data_) return;
  const int hits = board::aroundHitCount(*data_, id);
  for (int i = 0; i < hits; ++i) HitBlood(true);
}

void gridControll::toCreateSkill() {
  if (!data_ || data_->sKILL == SKILL_NORMAL || !data_->isCreateSkill) return;
  GameControll* board = GameControll::instance();
  if (!board) return;
  // These values are copied because ParseGird puts a new occupant into this cell, and data_ is not
  // read after that call.
  const SKILL_TYPE special = data_->sKILL;
  const board::Cell at = data_->m_pos;
  const engine::Vec3 worldPos = transform().position();
  // The rainbow is an element id of its own, so it is parsed as a plain element; the others keep
  // the colour's id and get the special type.
  if (special == SKILL_RAINBOW)
    board->ParseGird(at.x, at.y, std::to_string(ID_RAINBOOM), SKILL_NORMAL);
  else
    board->ParseGird(at.x, at.y, std::to_string(data_->m_Id), special);
  // If the cell still holds this occupant, nothing is marked. Otherwise false marks the new
  // special as finished, so it can fire when cleared.
  if (gridControll* made = board->getMapGridData(at, GRID_CENTER); made && made != this) {
    made->setSkill(special, false);
    made->playPropAni();
  }
  switch (special) {
    case SKILL_VLINE:
    case SKILL_HLINE:
      board->AddScoreByType(HC_Line, worldPos);
      break;
    case SKILL_FIRE:
      board->AddScoreByType(HC_Fire, worldPos);
      break;
    case SKILL_BOOM:
      board->AddScoreByType(HC_Boom, worldPos);
      break;
    case SKILL_RAINBOW:
      board->AddScoreByType(HC_Rainbow, worldPos);
      break;
    default:
      break;
  }
}

// The piece standing on synthesisPos waits and turns into the special. Another piece that already
// carries a special other than the rainbow goes at once, and the rest slide to synthesisPos and
// are removed there.
void gridControll::playSynthesisAni() {
  GameControll* board = GameControll::instance();
  if (!board || !data_) return;
  const float seconds = gatherTime();
  const bool ordinary = data_->row && data_->row->isCanElimate;
  if (data_->m_pos == synthesisPos) {
    // The order matters: the piece is counted while it still has its data, the special it held
    // goes off, and toCreateSkill then places the new one, so the old blast starts before the new
    // special exists.
    board::delayEndsWithOwner(*this, seconds, [this] {
      GameControll* owner = GameControll::instance();
      checkColloect();
      if (owner && data_->selfSkill != SKILL_NORMAL && data_->selfSkill != SKILL_RAINBOW)
        owner->doSkillElimate(this, nullptr, ELIMATE_NORMAL, true, isMEADOW());
      toCreateSkill();
      checkElementCount();
      engine::destroy(object());
    });
  } else if (data_->sKILL != SKILL_NORMAL && data_->sKILL != SKILL_RAINBOW) {
    engine::destroy(object());
  } else {
    const engine::Vec3 to = GameControll::getPositionByPoint(synthesisPos.x, synthesisPos.y, 0);
    auto tween = motion::moveLocal(object(), to, seconds);
    motion::play(std::move(tween));
    // The delay equals the length of the tween, so the piece is hidden and forgotten as it
    // arrives.
    board::delayEndsWithOwner(*this, seconds, [this] {
      object().setActive(false);
      if (GameControll* owner = GameControll::instance()) owner->forgetOccupant(data_);
      checkColloect();
      checkElementCount();
      engine::destroy(object());
    });
  }
  if (ordinary && data_) {
    const OccupantState* terrain = board->model().getMapGridData(data_->m_pos, GRID_ALTOP);
    if (terrain && terrain->m_Id == Id_EXTENDED_TERRAIN) board->CreateTerrain(data_->m_pos);
  }
}
