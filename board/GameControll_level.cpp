// GameControll: level start, replay, next level, revive, game states and the level's own timers.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "board/BoardLog.h"
#include "board/GameControll.h"
#include "board/data/BoardAssets.h"
#include "board/data/TextSplit.h"
#include "board/data/elimateGridInfo.h"
#include "board/data/gameConstData.h"
#include "board/ports/GameScreens.h"
#include "board/ports/PanelGame.h"
#include "board/ports/SdkPorts.h"
#include "board/rules/LevelCheck.h"
#include "board/rules/LevelStartRetry.h"
#include "board/rules/Moves.h"
#include "board/rules/Score.h"
#include "core/data/LocalData.h"
#include "core/data/SharedPrefStore.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/events/GameEvents.h"
#include "core/schedule/DelayFunction.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"
#include "platform/store/PrefStore.h"

namespace {

// The element id of a goal key: the part before a ".", when there is one.
int goalIdOf(const std::string& key) {
  // With no dot, find gives npos and substr takes the whole key: "12.3" and "12" both yield 12.
  return CommonFunction::ConvertInt(key.substr(0, key.find('.')));
}

// Compares the exact text, so "0" is refused while "0.1" passes.
bool isGoalKey(const std::string& key) {
  return !key.empty() && key != "0";
}

// The verdict of the level check on a record: a function of the record and the element catalogue, so it is
// found once for each pair and not again at the next start or replay of the level.
struct CheckedLevel {
  unsigned record = 0;     // gameConstData::levelDataVersion
  unsigned catalogue = 0;  // elimateGridInfo::version
  std::optional<board::LevelFault> fault;
};

// A map keeps its entries in place when others are added, which lets levelFault return a reference
// into it.
std::map<int, CheckedLevel>& checkedLevels() {
  static std::map<int, CheckedLevel> checked;
  return checked;
}

const std::optional<board::LevelFault>& levelFault(int cid, const levelBean& record) {
  CheckedLevel& checked = checkedLevels()[cid];
  const unsigned version = gameConstData::levelDataVersion(cid);
  const unsigned catalogue = elimateGridInfo::version();
  if (checked.record != version || checked.catalogue != catalogue) {
    // Both versions and the verdict are replaced together, so an entry never pairs a new version
    // with an old verdict. A change in either version brings a new check.
    checked = {version, catalogue, board::checkLevel(record.LevelDB, &elimateGridInfo::findById)};
  }
  return checked.fault;
}

// The record of level file cid when it can be played to an end; nothing, with the one line saying why, when
// the file is missing or damaged.
const levelBean* playableLevel(int cid) {
  const levelBean* record = gameConstData::getLevelData(cid);
  if (!record) {
    board::logError("关卡ID" + std::to_string(cid) + "没有数据");
    return nullptr;
  }
  if (const std::optional<board::LevelFault>& fault = levelFault(cid, *record)) {
    board::logError(board::levelRefusalLine(board::boardAssetPath("level" + std::to_string(cid)), *fault));
    return nullptr;
  }
  return record;
}

// Carries the level's waits when there is no scheduler; they end with it.
class LevelTimerHost final : public engine::Component {};

// The function is taken by value because it must live in the coroutine's frame across the wait; a
// reference would dangle once the caller returned.
engine::Routine waitThen(float seconds, std::function<void()> fn) {
  co_await engine::waitSeconds(seconds);
  fn();
}

}  // namespace

// Looks for a playable row from id upward, so the level started can be later than the one asked
// for. Both failures return before any member is changed, which leaves the running level as it
// was.
bool GameControll::StartLevel(int id) {
  board::LevelStartTry found = board::findStartLevel(
      id, levelInfo::maxLevel(), [](int level) { return levelInfo::GetInfoById(level) != nullptr; });
  if (!found.level) {
    board::logError("no level-list row for play level " + std::to_string(id) + " or the " +
                    std::to_string(found.tries - 1) + " levels after it");
    return false;
  }
  // The search accepts only levels whose row exists, so the pointer is not null here.
  const levelInfo& row = *levelInfo::GetInfoById(*found.level);
  // Only a level that has its file is a real start, reported once.
  if (!playableLevel(row.cid)) return false;
  // Must be set before redLevel, which builds the keys of the stored overrides and the level text
  // from it.
  mPlayLevelId = *found.level;
  board::sdkManager().LevelStart(mPlayLevelId);
  _lvlInfo = row;
  redLevel(row.cid);
  ChangeGameState(STATE_GAME);
  resetBoosterPrice();
  GameScreens::instance().showEffectLayer(true);
  GameEvents::send(GameEvents::CanvasGuideHide);
  return true;
}

// Sets up the level file cid on the board: checks the record, ends the old level's work, resets
// the running state, builds the map, then fills moves, stars and goals. The file id and the play
// level differ: stored overrides and the HUD go by mPlayLevelId. It serves both StartLevel and
// replayGame.
bool GameControll::redLevel(int cid) {
  // Checked first, so that a missing record leaves the running level as it was.
  const levelBean* record = playableLevel(cid);
  if (!record) return false;
  // Comes before the resets, so that no timer or tween of the old level can write into the new
  // state.
  replaceLevelOwner();

  UserUtility::Instance()->PlayMusic("BGM");
  GameEvents::send(GameEvents::BackGroundUIReStart);
  GameEvents::send(GameEvents::HongBaoUIClearHongBao);
  GameEvents::send(GameEvents::PlayCatSpine, DOG_STATE::Normal);

  PanelGame& hud = PanelGame::instance();
  // Stays set until the goal screen's callback reaches isShowGUIde.
  isTarget = true;
  isSkillGuide = false;
  gold = 10;
  score = 0;
  extraScoreTimesList.clear();
  gameStar = 0;
  hud.updateStarShow(0);
  hud.updateProgress(0);

  currentLevelId = cid;
  GameScreens::instance().showEffectLayer(false);
  _levelBean = record;
  const LevelDB& level = record->LevelDB;
  dropList = board::parseDropConfig(level.dropconfig1);
  initBylevelId(level.MapValue);
  sortRiverList();

  // The old level's move and cascade do not carry over.
  hadMove = false;
  comboNum = 0;
  tempTipTime = 0;
  isRefresh = false;
  comboTimes = 0;
  isOver = false;
  isStop = false;
  testBool = false;
  isSettlement = false;
  isSettlementSecond = false;
  isSettlementSkill = false;
  BusyCounters::reset();
  targetIndex = 0;

  // Zero counts as nothing stored. A stored 5 wins over a Movement of "30"; a stored 0 gives 30.
  int storedMoves = LocalData::GetInt("serLevelStep" + std::to_string(mPlayLevelId));
  moveStep = storedMoves != 0 ? storedMoves : CommonFunction::ConvertInt(level.Movement);
  starScoreList = {CommonFunction::ConvertInt(level.Star1Time), CommonFunction::ConvertInt(level.Star2Time),
                   CommonFunction::ConvertInt(level.Star3Time)};

  // Counts that replace the level's own, matched by position: "4-9" covers the first two entries
  // of the goal text.
  std::vector<int> countOverride;
  std::string overrideText = LocalData::GetString("serLevelTarget" + std::to_string(mPlayLevelId));
  if (!overrideText.empty())
    for (const std::string& part : board::splitText(overrideText, '-'))
      countOverride.push_back(CommonFunction::ConvertInt(part));

  hud.clearnGoalParent();
  hud.setMoveText(moveStep, false);
  hud.setLevelText(mPlayLevelId);
  hud.setScoreText(0);

  goals.clear();
  std::vector<std::string> items = board::splitText(level.ConditionTarget(), '_');
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::vector<std::string> parts = board::splitText(items[i], ',');
    std::string key = parts[0];
    int count = 0;
    // The index is the place in the text, and refused entries count too. With "3,20_0,5_7,10" and
    // overrides "4-9", the 9 falls on the refused key 0, so the goals become 3 with 4 and 7 with
    // 10.
    if (i < countOverride.size()) {
      count = countOverride[i];
    } else {
      // Without an override the entry must carry its own count; one that lacks it is dropped.
      if (parts.size() != 2) continue;
      count = CommonFunction::ConvertInt(parts[1]);
    }
    if (!isGoalKey(key)) continue;
    // Each kept goal is added here and to the HUD in the same step, and targetIndex rises only
    // then, so a goal's place in the list equals its HUD index. The HUD gets the full key, the
    // goal only its number.
    goals.push_back({goalIdOf(key), count});
    hud.initGoalItem(key, count, targetIndex++);
  }

  // The screen may call back after the board is gone, hence the handle.
  GameScreens::instance().showNeedPlane([handle = engine::Handle<GameControll>(this)] {
    if (GameControll* game = handle.get()) game->isShowGUIde();
  });
  GameScreens::instance().showEffectLayer(true);
  GameEvents::send(GameEvents::checkButtonLock);
  return true;
}

// Reloads the file id and leaves mPlayLevelId alone, so the same stored overrides apply again. No
// level start is reported, as only StartLevel does that.
void GameControll::replayGame() {
  redLevel(currentLevelId);
  resetBoosterPrice();
}

// The start may pass over numbers that have no row. The revive cost goes back to the first entry
// of the price list; a missing or empty list leaves the stored cost as it is.
void GameControll::nextGame() {
  StartLevel(mPlayLevelId + 1);
  resetBoosterPrice();
  if (std::optional<std::vector<int>> prices = board::quorbisSDK().GameReliveCfg(); prices && !prices->empty())
    board::sdkStorage().setInt("RELIFE_DIAMOND_CURRENTCOST", prices->front(), true);
}

void GameControll::startLevelById(int delta) {
  // A target of zero or less is ignored: on level 3 a delta of -3 does nothing.
  if (mPlayLevelId + delta > 0) StartLevel(mPlayLevelId + delta);
}

void GameControll::jumpTolevel() {
  int level = CommonFunction::ConvertInt(levelInput);
  if (level > 0) StartLevel(level);
}

void GameControll::DoRelife(int step) {
  isOver = false;
  isStop = false;
  moveStep = board::movesAfterRelife(moveStep, step);
  PanelGame::instance().setMoveText(moveStep, step > 0);
}

// The order matters, since DoRelife clears isOver.
void GameControll::devGUIOver() {
  DoRelife(-1000);
  isOver = true;
}

void GameControll::resetBoosterPrice() {
  if (std::optional<std::vector<int>> prices = board::quorbisSDK().BuyPropsCfg(); prices && !prices->empty())
    board::sdkStorage().setInt("BUYPROPS_DIAMOND_CURRENTCOST", prices->front(), true);
}

// The null checks let the state change go through with no board root. A state without a case is
// still saved and recorded, but no panel changes.
void GameControll::ChangeGameState(Game_State state) {
  // Everything set so far is made durable before the state changes.
  LocalData::Save();
  if (store::PrefStore* prefs = core::sharedPrefStore()) prefs->save();
  m_state = state;
  engine::SceneObject* root = parentTran.get();
  switch (state) {
    case STATE_LVL:
      if (root) root->setActive(false);
      HideAllPanel();
      ShowLevel();
      break;
    case STATE_ONMAIN:
      if (root) root->setActive(false);
      HideAllPanel();
      showMain(true);
      break;
    case STATE_GAME:
      if (root) root->setActive(true);
      showMain(false);
      ShowGamePanle(true);
      break;
    default:
      break;
  }
}

void GameControll::HideAllPanel() {
  showMain(false);
  ShowGamePanle(false);
}

void GameControll::ShowLevelPanel(bool show) {
  showMain(show);
}

void GameControll::showMain(bool show) {
  GameScreens::instance().showMainPanel(show);
}

void GameControll::ShowGamePanle(bool show) {
  GameScreens::instance().showGamePanel(show);
}

void GameControll::ShowLevel() {
  GameScreens::instance().refreshMainPanelTexts();
  showMain(true);
}

void GameControll::clearnUiEfflayer() {
  GameScreens::instance().showEffectLayer(false);
}

void GameControll::panelItemMove(bool away) {
  PanelItem::instance().doMove(away);
}

void GameControll::setButtonClick(bool flg) {
  // Turning the buttons on also enters the game state, with its save and panel switch; turning
  // them off leaves the state alone.
  if (flg) ChangeGameState(STATE_GAME);
  PanelGame::instance().setPauseBtnClick(flg);
  GameEvents::send(GameEvents::skillBtnCanClick, static_cast<int>(flg));
  GameEvents::send(GameEvents::cancelAllshowSplit);
}

void GameControll::isShowGUIde() {
  // Ends the goal display that redLevel began; the guide follows on play level 1 only.
  isTarget = false;
  if (mPlayLevelId == 1) GameScreens::instance().showCanvasGuide(mPlayLevelId);
}

void GameControll::setDebug() {
  isDebug = !isDebug;
  board::logDebug(isDebug ? "调试中" : "开启调试");
}

// Made on first use, so the first delay after replaceLevelOwner gets a fresh owner.
engine::SceneObject& GameControll::levelOwner() {
  if (!levelOwner_) levelOwner_ = &engine::createObject("LevelTimers", &object());
  return *levelOwner_;
}

// Ends all that the old level left running: tweens, flying items, the settlement, the combo banner
// and the timers. Tweens are killed before their objects are destroyed, and the objects go at
// once, since redLevel builds the next board in the same call.
void GameControll::replaceLevelOwner() {
  motion::killTweensOf(object());
  for (motion::TweenHandle tween : levelTweens_) motion::killTween(tween);
  levelTweens_.clear();
  for (const auto& flight : AllItem)
    if (engine::SceneObject* item = flight.get()) {
      motion::killTweensOf(*item);
      engine::destroyImmediate(*item);
    }
  AllItem.clear();
  if (engine::SceneObject* settlement = settlementObj.get()) engine::destroyImmediate(*settlement);
  settlementObj.reset();
  if (engine::SceneObject* banner = currComboSpine.get()) {
    motion::killTweensOf(*banner);
    engine::destroyImmediate(*banner);
  }
  currComboSpine.reset();
  // Entries owned by the old owner are dropped unheard once it is gone.
  if (engine::SceneObject* owner = levelOwner_.get()) engine::destroyImmediate(*owner);
  levelOwner_.reset();
  // Dropped delays never reach their own decrement, so the count is cleared here.
  pendingLevelDelays_ = 0;
  // A late callback from the old level compares this number and returns before it can lower the
  // new level's count.
  ++levelGeneration_;
}

// Runs fn after the given seconds unless the level is replaced first. Two things stop it: the
// owner's destruction drops the entry, and the generation check turns away a call that still
// arrives.
void GameControll::delayEndsWithLevel(float seconds, std::function<void()> fn) {
  ++pendingLevelDelays_;
  engine::Handle<GameControll> self = this;
  unsigned generation = levelGeneration_;
  // The function is shared: the scheduler copies the delegate, and a copy then costs a count, not the function.
  auto shared = std::make_shared<const std::function<void()>>(std::move(fn));
  auto call = DelayFunction::VoidDelegate::keyed(&levelOwner(), "levelDelay", [self, generation, shared] {
    GameControll* game = self.get();
    if (!game || game->levelGeneration_ != generation) return;
    // Lowered before the call, so that fn does not count itself when it asks hasPendingLevelWork;
    // a delay that fn starts raises the count again.
    --game->pendingLevelDelays_;
    const auto keep = shared;  // the call may drop the delegate that holds it
    (*keep)();
  });
  // Without a scheduler the wait runs as a routine on the level owner and so ends with it. One
  // host component serves all such waits.
  if (!DelayFunction::getInstance()) {
    engine::SceneObject& owner = levelOwner();
    auto* host = owner.getComponent<LevelTimerHost>();
    if (!host) host = &owner.addComponent<LevelTimerHost>();
    host->startRoutine(waitThen(seconds, [call] { call.call(); }));
    return;
  }
  DelayFunction::Static_RunFunctionForSeconds(std::move(call), &levelOwner(), seconds);
}

void GameControll::trackLevelTween(motion::TweenHandle tween) {
  // Finished tweens are dropped at each addition, which keeps the list from growing through a long
  // level.
  std::erase_if(levelTweens_, [](motion::TweenHandle h) { return !motion::engineTweens().isActive(h); });
  levelTweens_.push_back(tween);
}

// The tween list may still hold finished entries, so each one is asked whether it is active; a
// list that is not empty proves nothing.
bool GameControll::hasPendingLevelWork() const {
  if (pendingLevelDelays_ > 0) return true;
  return std::any_of(levelTweens_.begin(), levelTweens_.end(),
                     [](motion::TweenHandle h) { return motion::engineTweens().isActive(h); });
}
