// GameControll: firing one special, the line, blast and lightning machinery the combinations reuse.
#include <cmath>

#include "board/GameControll.h"
#include "board/cells/ClearAnimations.h"
#include "board/cells/GridImage_Di.h"
#include "board/cells/gridControll.h"
#include "board/data/ConfigSpeed.h"
#include "board/data/ConfigTime.h"
#include "board/data/gameConstData.h"
#include "board/model/BusyCounters.h"
#include "board/ports/GameScreens.h"
#include "board/ports/PanelGame.h"
#include "board/rules/Score.h"
#include "board/rules/SpecialArea.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/MotionComponents.h"

using board::Cell;

// Turns the pieces of a row or column into the list to clear, giving each its sound, mark and
// timing. vLine and hLine share it and differ only in the area and the extra time they pass.
std::vector<gridControll*> GameControll::takeLine(const board::AreaList& area, Cell triggerPos, bool needClearnState,
                                                  float removeExtra) {
  const ConfigTime& t = GameControll::effectTimes();
  const int farthest = board::farthestDistance(area);
  std::vector<gridControll*> list;
  bool soundGiven = false;
  for (const board::AreaPiece& entry : area) {
    gridControll* piece = GameControll::pieceOf(entry.piece);
    // Entries without a living view are left out, and so are pieces already showing their skill.
    if (!piece || piece->isPlaySkillShow()) continue;
    OccupantState& s = piece->info();
    // One clearing sound per line; specials keep theirs.
    if (s.sKILL == SKILL_NORMAL) {
      piece->setPlaySound(!soundGiven);
      soundGiven = true;
    }
    // Without this flag the pieces are only listed and timed. Two crossing lines can then both
    // hold the piece in the middle.
    if (needClearnState) {
      s.willBeClearn = true;
      GameControll::setHitFrom(*piece, triggerPos);
    }
    // Pieces start one after another from the centre, but share the second time. With h_jiangeTime
    // 0.05, a farthest distance of 4 and 0.3 extra, distance 2 gets 0.1 and 0.5, distance 4 gets
    // 0.2 and 0.5.
    piece->setClearnTime(t.h_jiangeTime * static_cast<float>(entry.distance),
                         t.h_jiangeTime * static_cast<float>(farthest) + removeExtra);
    list.push_back(piece);
  }
  return list;
}

// Fires one special according to its selfSkill; other values do nothing. In each case the piece's
// trigger is switched off before anything is cleared, because its own area can contain it and
// clearing it would fire it a second time.
void GameControll::doSkillElimate(gridControll* tempGrid, gridControll* colorGrid, int /*eType*/,
                                  bool /*elimatePanbian*/, bool createNeadow) {
  if (!tempGrid) return;
  OccupantState& s = tempGrid->info();
  const Cell cell = s.m_pos;
  const engine::Vec3 at = worldOf(cell);
  switch (s.selfSkill) {
    case SKILL_VLINE:
      AddScoreByType(Use_Line, at);
      // Unmarked so that the line also takes the piece that fired it.
      s.willBeClearn = false;
      setTriggerSkill(*tempGrid, false);
      vLine(cell, cell, ELIMATE_VLINE, true, true, true, createNeadow);
      break;
    case SKILL_HLINE:
      // A horizontal line scores as a bomb, so the two share their repeat bonus.
      AddScoreByType(Use_Boom, at);
      s.willBeClearn = false;
      setTriggerSkill(*tempGrid, false);
      hLine(cell, cell, ELIMATE_HLINE, true, true, true, createNeadow);
      break;
    case SKILL_BOOM:
      AddScoreByType(Use_Boom, at);
      s.willBeClearn = false;
      setTriggerSkill(*tempGrid, false);
      // A bomb is reported to the goals here, whereas a line is reported by playhvLineAni.
      checkSkillCollect(ID_SKIL_LBALL2, cell);
      playBoomAni(tempGrid, false, ELIMATE_BOOM, createNeadow);
      break;
    case SKILL_RAINBOW:
      AddScoreByType(Use_Rainbow, at);
      setTriggerSkill(*tempGrid, false);
      // colorGrid may be null, in which case rainBomm picks the colour itself.
      rainBomm(tempGrid, colorGrid);
      break;
    case SKILL_FIRE:
      AddScoreByType(Use_Fire, at);
      setTriggerSkill(*tempGrid, false);
      s.willBeClearn = true;  // fired by a direct caller it is still normal, and must not be its own target
      // The flight is launched while the piece still exists, as its sound setting is read from it;
      // hiding and clearing the piece follow.
      tianXiaoSkill(cell, SKILL_NORMAL, ELIMATE_NORMAL, tempGrid->getPlaySound(), true, "");
      showPiece(*tempGrid, false);
      tempGrid->setClearnTime(0, 0);
      tempGrid->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
      break;
    default:
      break;
  }
}

// Without Directelimination it only gathers the column, and playing, laying meadow and clearing
// are left to the caller. With it, all of that happens here, the meadow before the clearing
// because the cells are read from the pieces.
std::vector<gridControll*> GameControll::vLine(Cell pos, Cell triggerPos, int /*cStype*/, bool Directelimination,
                                               bool needClearnState, bool playAni, bool createNeadow) {
  if (Directelimination && playAni) playhvLineAni(pos, true);
  std::vector<gridControll*> list = takeLine(board::columnArea(model_, pos), triggerPos, needClearnState,
                                             GameControll::effectTimes().H_V_elementTime);
  if (!Directelimination) return list;
  if (createNeadow || listOnMeadow(list) || checkCollectHadMeadow()) layMeadow({pos}, list);
  clearnList(list, ELIMATE_VLINE);
  return list;
}

std::vector<gridControll*> GameControll::hLine(Cell pos, Cell triggerPos, int cStype, bool Directelimination,
                                               bool needClearnState, bool playAni, bool createNeadow) {
  if (Directelimination && playAni) playhvLineAni(pos, false);
  // Rows of the thick line have a time of their own; vLine makes no such distinction.
  const float extra = cStype == ELIMATE_THREE_HLINE ? GameControll::effectTimes().three_H_V_elementTime
                                                    : GameControll::effectTimes().H_V_elementTime;
  std::vector<gridControll*> list = takeLine(board::rowArea(model_, pos), triggerPos, needClearnState, extra);
  if (!Directelimination) return list;
  if (createNeadow || listOnMeadow(list) || checkCollectHadMeadow()) layMeadow({pos}, list);
  clearnList(list, ELIMATE_HLINE);
  // The pieces have been handed to clearing, so none are given back.
  return {};
}

// Gathers the pieces of a blast, and clears them here only if Directelimination is set. A caller
// that gets the list back has to clear it.
std::vector<gridControll*> GameControll::boomElimate(Cell pos, bool isDouble, int cStype, bool Directelimination,
                                                     bool needClearnState, bool createNeadow) {
  // A configured range of 2 becomes 3 for a double bomb.
  const int range = effectBoomRange() + (isDouble ? 1 : 0);
  const float remove =
      isDouble ? GameControll::effectTimes().double_boom_elementTime : GameControll::effectTimes().boom_elementTime;
  std::vector<gridControll*> list;
  for (const board::AreaPiece& entry : board::blastArea(model_, pos, range)) {
    gridControll* piece = pieceOf(entry.piece);
    if (!piece || piece->isPlaySkillShow()) continue;
    // Marking and timing go together: without needClearnState the pieces keep whatever clear time
    // they had. The cell of the blast is recorded either way.
    if (needClearnState) {
      piece->info().willBeClearn = true;
      piece->setClearnTime(0, remove);
    }
    setHitFrom(*piece, pos);
    list.push_back(piece);
  }
  if (!Directelimination) return list;
  if (createNeadow || listOnMeadow(list) || checkCollectHadMeadow()) layMeadow({pos}, list);
  clearnList(list, cStype);
  return {};
}

void GameControll::clearnList(const std::vector<gridControll*>& newList, int elimateType) {
  // Clearing one piece can fire a special that removes others of the list: each is looked up again.
  std::vector<engine::Handle<gridControll>> handles(newList.begin(), newList.end());
  for (const engine::Handle<gridControll>& handle : handles)
    if (gridControll* piece = handle.get()) piece->clearnSelfObj(elimateType, 0, 0);
}

// Plays the effect of one line, upright when flg is true, and reports the line to the goals. Goals
// therefore count animations: a line with a bomb in mid-board plays three columns and three rows
// and counts six.
void GameControll::playhvLineAni(Cell pos, bool flg) {
  checkSkillCollect(ID_SKIL_LBALL, pos);
  // The sound depends on the piece at that cell, so the effect must be started before that piece
  // is cleared.
  if (gridControll* piece = getMapGridData(pos, GRID_CENTER); piece && piece->getPlaySound()) playEffectSound("单火箭");
  GameBoomCount(1);
  // The count is given back by the callback, which playPoolEffect runs even when the pool had no
  // effect to give.
  engine::SceneObject* effect = playPoolEffect("lineSpine", "animation", worldOf(pos), [] { GameBoomCount(-1); });
  if (effect) effect->transform().setLocalRotation(flg ? -90.0f : 0.0f);
}

// Reserves the blast at once and clears it after boomElimateTime. The shake at the end starts
// straight away, while the pieces are still standing.
void GameControll::playBoomAni(gridControll* tempGrid, bool isDouble, int cStype, bool createNeadow) {
  if (!tempGrid) return;
  if (tempGrid->getPlaySound()) playEffectSound("SoundBomb2");
  GameBoomCount(1);
  tempGrid->info().willBeClearn = false;  // so that it joins its own blast
  const Cell cell = tempGrid->info().m_pos;
  // No meadow is laid by this call; that waits for the callback, just before the clearing.
  std::vector<gridControll*> list = boomElimate(cell, isDouble, cStype, false, true, false);
  // Normal pieces are silenced so that only the bomb is heard; specials in the blast keep their
  // sound.
  for (gridControll* piece : list)
    if (piece->info().sKILL == SKILL_NORMAL) piece->setPlaySound(false);
  std::vector<engine::Handle<gridControll>> handles(list.begin(), list.end());
  // Pieces may vanish during the delay, so the callback works from handles and takes only those
  // still present.
  delayEndsWithLevel(effectSpeeds().boomElimateTime, [this, handles, cell, isDouble, createNeadow] {
    GameBoomCount(-1);
    std::vector<gridControll*> present = presentOf(handles);
    if (createNeadow || listOnMeadow(present) || checkCollectHadMeadow()) layMeadow({cell}, present);
    clearnList(present, isDouble ? ELIMATE_DOUBLEBOOM : ELIMATE_BOOM);
  });
  shakeCheckBoard();
}

// A rainbow takes every piece of one colour. The pieces are marked at once, struck one after
// another, and cleared by their strokes; the rainbow goes after kRainbowTime.
void GameControll::rainBomm(gridControll* gridRain, gridControll* eGrid) {
  if (!gridRain) return;
  showPiece(*gridRain, false);
  const Cell from = gridRain->info().m_pos;
  playPoolEffect("rainBoomSpine", "animation", worldOf(from));
  playEffectSound("soundskill5cake3");
  const bool createNeadow = gridRain->isMEADOW() || (eGrid && eGrid->isMEADOW()) || checkCollectHadMeadow();

  // The colour comes from the piece it was swapped with, or is picked from the board when the
  // rainbow was set off without one.
  const int colour = eGrid ? eGrid->info().m_Id : board::pickRainbowColour(model_, boardRandom());
  std::vector<gridControll*> taken;
  for (const board::AreaPiece& entry : board::colourArea(model_, colour))
    if (gridControll* piece = pieceOf(entry.piece)) {
      piece->info().willBeClearn = true;
      piece->setClearnTime(0, GameControll::effectTimes().raniBoom_elementTime);
      taken.push_back(piece);
    }
  const float step = effectSpeeds().rainBoomJiangeTime;
  // The callback is left empty, so each stroke clears its own target. At a step of 0.05 the fourth
  // piece is struck out for at 0.15.
  for (std::size_t k = 0; k < taken.size(); ++k)
    rainBoomLianxian(gridRain, taken[k]->info().m_pos, step * static_cast<float>(k), kRainbowTime, {}, createNeadow);

  gridRain->info().willBeClearn = true;
  GameBoomCount(1);
  engine::Handle<gridControll> rainbow = gridRain;
  delayEndsWithLevel(kRainbowTime, [this, rainbow, createNeadow] {
    if (gridControll* self = rainbow.get()) {
      self->setClearnTime(0, GameControll::effectTimes().raniBoom_elementTime);
      if (createNeadow) createMEADOW(self->info().m_pos);
      self->clearnSelfObj(ELIMATE_NORMAL, 0, 0);
    }
    GameBoomCount(-1);
  });
}

// One lightning stroke in three stages: wait dtime, show the lightning, and after the strike time
// run the callback; then wait out the rest. The boom count is held during the first two stages and
// the clearing count during the last.
void GameControll::rainBoomLianxian(gridControll* gridRain, Cell posTo, float dtime, float totalTime,
                                    std::function<void()> callBack, bool iscreateNeadow) {
  GameBoomCount(1);
  engine::Handle<gridControll> rainbow = gridRain;
  const float strike = effectSpeeds().rainBoomTime;
  delayEndsWithLevel(dtime, [this, rainbow, posTo, dtime, totalTime, strike, callBack, iscreateNeadow] {
    GameBoomCount(-1);
    // The target is looked up by its cell at each stage and not kept, so the stroke meets whatever
    // piece stands there at that moment.
    launchRainBowThunder(rainbow.get(), getMapGridData(posTo, GRID_CENTER));
    GameBoomCount(1);
    delayEndsWithLevel(strike, [this, posTo, dtime, totalTime, strike, callBack, iscreateNeadow] {
      GameBoomCount(-1);
      // If the cell has become empty the callback is not run, so callers cannot count on being
      // called.
      if (getMapGridData(posTo, GRID_CENTER)) {
        playPoolEffect("mofang_xian_dian", "animation", worldOf(posTo));
        if (callBack) callBack();
      }
      GameClearningCount(1);
      // The remaining wait makes all strokes end together. With a total of 1.5, a strike of 0.3
      // and a start at 0.2 it is 1.0, and a stroke that starts at 0.4 waits 0.8; both end at 1.5.
      // The total must therefore exceed the strike time plus the latest start.
      delayEndsWithLevel(totalTime - strike - dtime, [this, posTo, callBack, iscreateNeadow] {
        GameClearningCount(-1);
        // A target with a callback is left alone here, because the callback has already decided
        // its fate.
        if (gridControll* target = getMapGridData(posTo, GRID_CENTER); target && !callBack)
          target->clearnSelfObj(ELIMATE_RAINBOOM, 0, 0);
        if (iscreateNeadow) createMEADOW(posTo);
        stopRainBowThunder();
      });
    });
  });
}

// Stretches a pooled lightning object from the rainbow to the target. If either has gone, or the
// pool gives nothing, no stroke is shown, but the timing in rainBoomLianxian runs on.
void GameControll::launchRainBowThunder(gridControll* item, gridControll* target) {
  if (!item || !target) return;
  const engine::Vec3 a = item->transform().localPosition();
  const engine::Vec3 b = target->transform().localPosition();
  const float length = std::hypot(b.x - a.x, b.y - a.y);
  engine::SceneObject* line = takeEffect("rainLine", worldOf(item->info().m_pos));
  if (!line) return;
  // Only the length is scaled: a distance of 92 gives 0.5 and one of 368 gives 2.
  line->transform().setLocalScale({1, length / 184.0f, 1});
  const engine::Vec3 wa = item->transform().position();
  const engine::Vec3 wb = target->transform().position();
  // The line's up axis looks along the stroke.
  line->transform().setRotation(std::atan2(wb.y - wa.y, wb.x - wa.x) * 57.29578f - 90.0f);
  if (auto* skeleton = line->getComponent<motion::SkeletonComponent>()) skeleton->play("animation", true);
  // Remembered here so that stopRainBowThunder can give it back to the pool.
  RainBowThunderList.emplace_back(line);
}

void GameControll::stopRainBowThunder() {
  // The first stroke to finish takes every lightning object still shown.
  while (!RainBowThunderList.empty()) {
    engine::Handle<engine::SceneObject> line = RainBowThunderList.front();
    // The entry is dropped before its object is looked at, so the loop ends even when some of the
    // objects no longer exist.
    RainBowThunderList.erase(RainBowThunderList.begin());
    if (engine::SceneObject* object = line.get()) returnEffect("rainLine", object);
  }
}

void GameControll::doNormalElimate(gridControll* tempGrid) {
  if (!tempGrid) return;
  // The matcher resolves the piece's own runs (special creation, score, meadow and clearing included);
  // a piece that matches nothing is released.
  tempGrid->info().willBeClearn = false;
  engine::Handle<gridControll> piece = tempGrid;
  // checkElimateByOne can destroy the piece, so the handle is asked before tempGrid is touched
  // again.
  if (!checkElimateByOne(tempGrid, false) && piece) tempGrid->info().willBeClearn = false;
}

// Reports a collected skill to the panel and sends the event with a place on the screen: that of
// the floor tile if the cell has one, otherwise the computed position of the cell.
void GameControll::checkSkillCollect(int gid, Cell pos) {
  PanelGame::instance().checkCollect(gid, true);
  engine::Vec3 where = worldOf(pos);
  if (GridImage_Di* tile = getGridFrame(pos)) where = tile->transform().position();
  GameEvents::send(GameEvents::goalItemEventGoal, gid, where);
}

// When this is true, callers lay meadow under everything they clear, even if none of the pieces
// stood on any.
bool GameControll::checkCollectHadMeadow() {
  return PanelGame::instance().checkCollect(ID_MEADOW, false);
}

void GameControll::shakeCheckBoard() {
  engine::SceneObject* shake = GameObjectShake.get();
  if (!shake) return;
  auto* clips = shake->getComponent<motion::ClipComponent>();
  // The clip component is added on first use and reused afterwards.
  if (!clips) clips = &shake->addComponent<motion::ClipComponent>();
  if (clips->addClip("qipanzhenping")) clips->play("qipanzhenping");
}

bool GameControll::hasSkillGrid(const std::vector<gridControll*>& newList, int type) const {
  for (gridControll* piece : newList)
    if (piece && piece->info().sKILL == type) return true;
  return false;
}

// Strictly greater, so it depends on the order of the SKILL_TYPE values: asking with SKILL_NORMAL
// finds any kind ranked above normal. Null entries are skipped and an empty list gives false.
bool GameControll::hasSkillGridGreater(const std::vector<gridControll*>& newList, int type) const {
  for (gridControll* piece : newList)
    if (piece && piece->info().sKILL > type) return true;
  return false;
}

// ---- shared helpers of the effects, combinations and fire flights ----

engine::SceneObject* GameControll::takeEffect(const std::string& pool, engine::Vec3 worldPos) {
  // The pool can come back with null, so callers check the result. An effect taken here has to go
  // back through returnEffect under the same pool name.
  engine::SceneObject* effect = GameScreens::instance().getPoolObj(pool, nullptr);
  if (effect) effect->transform().setPosition(worldPos);
  return effect;
}

void GameControll::returnEffect(const std::string& pool, engine::SceneObject* effect) {
  if (effect && !effect->isDestroyed()) GameScreens::instance().addGameObjPool(pool, *effect);
}

engine::SceneObject* GameControll::playPoolEffect(const std::string& pool, const std::string& animation,
                                                  engine::Vec3 worldPos, std::function<void()> onDone) {
  engine::SceneObject* effect = takeEffect(pool, worldPos);
  if (effect)
    if (auto* skeleton = effect->getComponent<motion::SkeletonComponent>()) skeleton->play(animation, false);
  engine::Handle<engine::SceneObject> handle = effect;
  // The length is looked up by pool and animation name, not asked of the object, so onDone runs on
  // time even without an effect or a skeleton. Counters that wait for it are still given back.
  delayEndsWithLevel(board::skeletonSeconds(pool, animation), [this, pool, handle, onDone] {
    returnEffect(pool, handle.get());
    if (onDone) onDone();
  });
  return effect;
}

// Has to run before the pieces are cleared, since their cells are read from them.
void GameControll::layMeadow(std::initializer_list<Cell> cells, const std::vector<gridControll*>& pieces) {
  for (Cell cell : cells) createMEADOW(cell);
  for (gridControll* piece : pieces)
    if (piece) createMEADOW(piece->info().m_pos);
}

bool GameControll::listOnMeadow(const std::vector<gridControll*>& pieces) const {
  for (gridControll* piece : pieces)
    if (piece && piece->isMEADOW()) return true;
  return false;
}

// Completed goals are included too, with their flag, so the reader has to check it.
std::vector<board::GoalItem> GameControll::openGoals() const {
  std::vector<board::GoalItem> items;
  for (const PanelGame::GoalItem& goal : PanelGame::instance().goalItemList())
    items.push_back({goal.goalId, goal.isComplete});
  return items;
}

int GameControll::effectBoomRange() const {
  return gameConstData::i ? gameConstData::i->boomRange : board::kBoomRange;
}

// Asked anew on each call, so values that are loaded later take effect; until then the defaults
// serve. The static object keeps the returned reference valid.
const ConfigTime& GameControll::effectTimes() {
  static const ConfigTime defaults;
  const ConfigTime* loaded = ConfigTime::i();
  return loaded ? *loaded : defaults;
}

const ConfigSpeed& GameControll::effectSpeeds() {
  static const ConfigSpeed defaults;
  const ConfigSpeed* loaded = ConfigSpeed::i();
  return loaded ? *loaded : defaults;
}

void GameControll::playEffectSound(const char* key) {
  UserUtility::Instance()->PlaySound(key);
}

// Gives null for no occupant and for one whose view has gone; the area loops skip such entries.
gridControll* GameControll::pieceOf(OccupantState* occupant) {
  return occupant ? occupant->view.cast<gridControll>().get() : nullptr;
}

// Keeps the order and drops pieces that have gone. The raw pointers are meant for immediate use:
// across a delay, or once clearing has begun, handles are needed again.
std::vector<gridControll*> GameControll::presentOf(const std::vector<engine::Handle<gridControll>>& handles) {
  std::vector<gridControll*> present;
  for (const engine::Handle<gridControll>& handle : handles)
    if (gridControll* piece = handle.get()) present.push_back(piece);
  return present;
}

// With false the piece goes without firing its skill. The value is passed on unchanged to
// setDonotTriggerSkill, whose name reads the other way round.
void GameControll::setTriggerSkill(gridControll& piece, bool fire) {
  piece.setDonotTriggerSkill(fire);
}

void GameControll::setHitFrom(gridControll& piece, Cell trigger) {
  piece.setGridElimateBySkillPos(trigger);
}

// Hiding does not take the piece off the board: it keeps its cell until it is cleared.
void GameControll::showPiece(gridControll& piece, bool show) {
  piece.setMofang(show);
}
