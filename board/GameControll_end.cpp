// GameControll: the win settlement and the end of a level.
#include <algorithm>
#include <cmath>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/data/ConfigSpeed.h"
#include "board/ports/GameScreens.h"
#include "board/ports/PanelGame.h"
#include "board/ports/SdkPorts.h"
#include "board/rules/ComboBanner.h"
#include "board/rules/LevelResult.h"
#include "board/rules/Score.h"
#include "board/rules/SettlementPlan.h"
#include "board/rules/SettlementSpecials.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"

namespace {

// Carries a won level from its last quiet board to the result screen. playWinAni is called
// repeatedly and moves on in stages: leftover moves are launched as flights, then the specials on
// the board are fired one at a time, and at last GameOver is scheduled. The clearing counter ties
// the stages together, since launches and flights hold units of it while under way. JumpSettlement
// cuts this short and schedules GameOver itself. The scans further down supply the candidate
// cells, the specials and the answer whether the board has come to rest.
struct SettlementSpecial {
  SKILL_TYPE kind;
  const char* suffix;  // of the piece's picture name
};
constexpr SettlementSpecial kSettlementSpecials[] = {
    {SKILL_HLINE, "_H"},
    {SKILL_VLINE, "_S"},
    {SKILL_BOOM, "_T"},
};

board::SettlementTiming settlementTiming(bool bannerShowing) {
  const ConfigSpeed* speeds = ConfigSpeed::i();
  board::SettlementTiming timing;
  timing.settlementTime = speeds->settlementTime;
  timing.settlementShootTime = speeds->settlementShootTime;
  timing.comboBannerShowing = bannerShowing;
  return timing;
}

// One unit of the clearing counter held by a settlement flight until it lands, or until it is destroyed
// unlanded (a skip, a level replaced): the board is not quiet while a converted move is still in the air.
class SettlementFlightHold final : public engine::Component {
 public:
  void take() {
    if (held_) return;
    held_ = true;
    GameControll::GameClearningCount(1);
  }
  // A landed flight gets here twice, from its arrival callback and again from onDestroy. The first
  // call takes 1 off the counter and clears held_; the second returns at the test.
  void release() {
    if (!held_) return;
    held_ = false;
    GameControll::GameClearningCount(-1);
  }
  void onDestroy() override { release(); }

 private:
  bool held_ = false;
};

float flightDistance(engine::Vec3 a, engine::Vec3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// The flags record the stage reached: isSettlement means the launches have been set up,
// isSettlementSecond that the end is scheduled. Between the two, a call fires at most one special.
void GameControll::playWinAni() {
  if (!isSettlement) {
    PlayJieSuanSpine();
    GameEvents::send(GameEvents::PlayCatSpine, DOG_STATE::VictoryLoop);
    PanelItem::instance().doMove(true);
    PanelGame::instance().refreshJump(true);
    GameClearningCount(1);
    settlementGame();
    isSettlement = true;
    return;
  }
  if (isSettlementSecond) return;

  std::vector<board::SpecialOnBoard> specials;
  for (gridControll* piece : getSkillGridGreaterAll(SKILL_NORMAL))
    specials.push_back({piece->info().m_pos, piece->info().sKILL});
  // Each special is fired once: one that is still there on a later quiet frame was not taken by its effect.
  std::erase_if(specials, [this](const board::SpecialOnBoard& s) {
    // Compared by occupant, not by cell, so a new special on a cell fired earlier still gets its
    // turn. The stored pointers are weak: once a fired occupant is gone, lock() gives null, which
    // matches no piece on the board.
    const std::shared_ptr<OccupantState>& data = model_.entry(s.cell, GRID_CENTER);
    return std::any_of(settlementFired_.begin(), settlementFired_.end(),
                       [&data](const std::weak_ptr<OccupantState>& fired) { return fired.lock() == data; });
  });
  const int fired = static_cast<int>(settlementFired_.size());
  if (std::optional<board::Cell> next = board::nextSettlementSpecial(specials, fired)) {
    isSettlementSkill = true;
    // Noted before the effect runs, while the model still has the occupant on this cell;
    // afterwards the entry could be empty.
    settlementFired_.push_back(model_.entry(*next, GRID_CENTER));
    gridControll* piece = getMapGridData(*next, GRID_CENTER);
    doSkillElimate(piece, nullptr, ELIMATE_NORMAL, true, piece->isMEADOW());
    return;
  }
  isSettlementSkill = false;
  PanelGame::instance().refreshJump(false);
  isSettlementSecond = true;
  // A combo banner still on screen adds 0.6 s, so a configured 0.5 s would become 1.1 s.
  float wait = ConfigSpeed::i()->settlementShootTime + (currComboSpine ? 0.6f : 0.0f);
  delayEndsWithLevel(wait, [this] { GameOver(true); });
}

void GameControll::playCompleteAni() {
  if (!isStop) playWinAni();
}

// The first statement gives back the unit playWinAni took just before the call, so the two must
// stay paired. With no moves left, nothing is launched and no further unit is taken.
void GameControll::settlementGame() {
  GameClearningCount(-1);
  std::vector<board::Cell> candidates = getBaseRandomList();
  if (engine::SceneObject* previous = settlementObj.get()) engine::destroyImmediate(*previous);
  settlementObj = &engine::createObject("settlementObj");
  AllItem.clear();
  settlementFired_.clear();
  settlementMoves_ = moveStep;
  if (moveStep <= 0) return;

  board::SettlementPlan plan = board::planSettlement(candidates, moveStep, settlementTiming(bool(currComboSpine)));
  engine::SceneObject& owner = *settlementObj;
  engine::Handle<GameControll> self = this;  // the settlement object may outlive the board by a frame
  for (const board::SettlementLaunch& launch : plan.launches) {
    engine::Handle<gridControll> piece = getMapGridData(launch.cell, GRID_CENTER);
    float wait = launch.waitTime;
    bool sound = launch.playSound;
    auto call = DelayFunction::VoidDelegate::keyed(&owner, "settlementLaunch", [self, piece, wait, sound] {
      if (GameControll* game = self.get()) game->launchSettlementMove(piece, wait, sound);
    });
    DelayFunction::Static_RunFunctionForSeconds(call, &owner, launch.launchDelay);
  }
  // Held until the last launch is done.
  GameClearningCount(1);
  // This unit covers the gaps between launches, when there may be no flight in the air to hold one
  // of its own. After holdTime the flights' own holds keep the board busy.
  delayEndsWithLevel(plan.holdTime, [] { GameClearningCount(-1); });
}

void GameControll::launchSettlementMove(engine::Handle<gridControll> piece, float waitTime, bool playSound) {
  gridControll* target = piece.get();
  if (isStop || !target) return;
  // The 3 is the row count of kSettlementSpecials and has to follow it when a row is added or
  // removed.
  const SettlementSpecial& special = kSettlementSpecials[engine::random::range(0, 3)];

  engine::Transform* space = target->transform().parent();
  engine::Vec3 from = PanelGame::instance().geMovePostion();
  // localPosition() is relative to the parent, so the start is brought into that space too;
  // otherwise flightDistance would mix two coordinate systems.
  if (space) from = space->inverseTransformPoint(from);
  engine::Vec3 to = target->transform().localPosition();
  float flightTime = board::settlementFlightTime(flightDistance(from, to));
  float wait = board::waitAfterLaunch(waitTime, flightTime);
  if (playSound) UserUtility::Instance()->PlaySound("胜利飞音效");

  engine::SceneObject* picture = createFlyAni(target->info().getobjName() + special.suffix, true, from, to, flightTime,
                                              [this, piece, kind = special.kind, wait](engine::SceneObject& flight) {
                                                // The unit goes back here, but the piece changes
                                                // within the same callback, so no frame passes
                                                // between the two.
                                                if (auto* hold = flight.getComponent<SettlementFlightHold>())
                                                  hold->release();
                                                engine::destroy(flight);
                                                gridControll* arrived = piece.get();
                                                if (!arrived) return;
                                                arrived->info().willBeClearn = false;
                                                arrived->changeToSkill(kind, wait, false, true);
                                                AddScoreByType(BuShu, arrived->transform().position());
                                              });
  // The token stays where it landed for the piece's wait, at most one second: a wait of 0.4 keeps
  // it 0.4 s, a wait of 2.5 keeps it 1 s.
  engine::SceneObject* token = createFlyAni("BuShu", false, from, to, flightTime, [wait](engine::SceneObject& flight) {
    engine::destroy(flight, std::min(wait, 1.0f));
  });
  if (picture) picture->addComponent<SettlementFlightHold>().take();
  for (engine::SceneObject* flight : {picture, token})
    if (flight) AllItem.emplace_back(flight);

  // Counted down at launch, not at landing. JumpSettlement reads the shown number back as the
  // moves still to be paid out, so text and launches must stay in step.
  settlementMoves_ = std::max(settlementMoves_ - 1, 0);
  PanelGame::instance().setMoveText(settlementMoves_, false);
}

// Pays out at once the moves not yet launched: with 10 moves, 4 of them launched, the text reads 6
// and six BuShu scores are added.
void GameControll::JumpSettlement() {
  if (engine::SceneObject* settlement = settlementObj.get()) engine::destroyImmediate(*settlement);
  settlementObj.reset();
  PanelGame& hud = PanelGame::instance();
  int movesLeft = hud.moveText();
  for (int i = 0; i < movesLeft; ++i) AddScoreByType(BuShu);
  hud.setMoveText(0, false);
  settlementMoves_ = 0;
  for (const auto& flight : AllItem)
    if (engine::SceneObject* item = flight.get()) {
      // The object lives on for 0.1 s, so its motion is stopped first; otherwise a flight near its
      // end could still arrive and change a piece after the skip.
      motion::killTweensOf(*item);
      engine::destroy(*item, 0.1f);
    }
  AllItem.clear();
  isSettlementSecond = true;
  delayEndsWithLevel(0.5f, [this] { GameOver(true); });
}

// isStop is set before anything is reported, so a second delayed call, as when a skip follows an
// end already scheduled, returns without reporting the level twice.
void GameControll::GameOver(bool win) {
  if (isStop) return;
  isStop = true;
  if (!win) {
    board::sdkManager().LevelFail(mPlayLevelId);
    GameScreens::instance().showCanvasDead();
    return;
  }
  board::sdkManager().LevelPass(mPlayLevelId);
  UserUtility& user = *UserUtility::Instance();
  board::LevelRecord record =
      board::afterWin({user.GetLevelStart(mPlayLevelId), user.NowLevel()}, mPlayLevelId, gameStar);
  user.SetLevelStart(mPlayLevelId, record.bestStars);
  if (record.currentLevel != user.NowLevel()) user.NowLevel(record.currentLevel);
  setUserSkill(false, board::ITEM_NONE);  // disarms any booster
  board::sdkManager().LevelReward(
      {}, [] { GameScreens::instance().showPanelWin(); }, 0);
}

// Tells whether the board is at rest. A cell that could take a piece but for which
// loopFillUpCanDrop is false does not hold the answer back.
bool GameControll::borderIsClearnComplete() const {
  // Both scans only read the board, so the cheaper one goes first: an occupant still clearing or moving, the
  // usual reason for the wait, settles the answer before the refill test of every cell.
  for (int layer = 0; layer < kGridLayerCount; ++layer)
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (const OccupantState* data = model_.getMapGridData({x, y}, layer);
            data && (data->isClearning || data->isMoveing))
          return false;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (checkIsCanSupplement({x, y}, true) && loopFillUpCanDrop({x, y})) return false;
  return true;
}

std::vector<gridControll*> GameControll::getSkillGridAll(SKILL_TYPE type) const {
  std::vector<gridControll*> found;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (gridControll* piece = getMapGridData({x, y}, GRID_CENTER); piece && piece->info().sKILL == type)
        found.push_back(piece);
  return found;
}

// Strictly greater, so it relies on the order of SKILL_TYPE: called with SKILL_NORMAL it leaves
// plain pieces out.
std::vector<gridControll*> GameControll::getSkillGridGreaterAll(SKILL_TYPE type) const {
  std::vector<gridControll*> found;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (gridControll* piece = getMapGridData({x, y}, GRID_CENTER); piece && piece->info().sKILL > type)
        found.push_back(piece);
  return found;
}

// A candidate must still be plain, since a landing replaces its kind. The cells come back in
// column order, unshuffled.
std::vector<board::Cell> GameControll::getBaseRandomList() const {
  std::vector<board::Cell> cells;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      gridControll* piece = getMapGridData({x, y}, GRID_CENTER);
      if (piece && piece->isNormal() && piece->isIdBaseGrid() && piece->CheckCanClick() &&
          piece->info().sKILL == SKILL_NORMAL)
        cells.push_back({x, y});
    }
  return cells;
}

engine::SceneObject* GameControll::createFlyAni(const std::string& templateName, bool onTop, engine::Vec3 start,
                                                engine::Vec3 end, float time,
                                                std::function<void(engine::SceneObject&)> onArrive) {
  engine::SceneObject* parent = gridLayerControl.empty() ? parentTran.get() : gridLayerControl.back().get();
  engine::SceneObject* flight = engine::instantiate(templateName, parent);
  // A missing picture must not lose the move: an empty object flies in its place and onArrive
  // still runs, so the piece is converted.
  if (!flight) flight = &engine::createObject(templateName + "(Clone)", parent);
  // On top or not, the flight is drawn above the pieces by the top-most layer it lives in.
  (void)onTop;
  flight->transform().setLocalPosition(start);

  // A quadratic curve from start through ((start.x + end.x) / 2, start.y) to end.
  engine::Vec3 control{(start.x + end.x) / 2, start.y, start.z};
  // From (0, 0) to (4, 6) the control point is (2, 0), so the flight leaves sideways and then
  // bends up. A negative time is raised to 0.
  GameMotions::instance().doMoveToBezier2ByPosition(*flight, std::move(onArrive), start, control, end,
                                                    std::max(time, 0.0f));
  return flight;
}

// Calls itself again after 0.1 s while a combo banner is showing, so the win banner does not start
// on top of it. The win music waits along with the banner.
void GameControll::PlayJieSuanSpine() {
  if (currComboSpine) {
    delayEndsWithLevel(0.1f, [this] { PlayJieSuanSpine(); });
    return;
  }
  PlayComboSpine(board::kWinBannerCombo, false);
  UserUtility::Instance()->PlayMusic("胜利BGM");
}
