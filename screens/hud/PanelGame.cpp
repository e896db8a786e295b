/*
 * Runs the in-game HUD and the booster drawer: labels, stars, the progress bar, goal entries, side
 * buttons, hint animations and reactions to SDK events. awake publishes the panel and subscribes
 * it, start sets the first visible state, and onDestroy undoes the subscriptions. The board calls
 * in through the setters and goal queries, while button presses and SDK events go out to the
 * board, the dialogs and the SDK. Counting moves and filling the bar are keyed loops, so a later
 * call can find or stop the one already running. Scene objects are held by handles that are
 * checked before use, because they may be missing or already destroyed.
 */
#include "screens/hud/PanelGame.h"

#include <any>
#include <cmath>
#include <optional>

#include "board/GameControll.h"
#include "screens/dialogs/DialogTypes.h"
#include "sdk/ui/HiddenTapCounter.h"
#include "board/rules/StarProgress.h"
#include "core/data/UserUtility.h"
#include "core/events/GameEvents.h"
#include "core/schedule/DelayFunction.h"
#include "core/util/AudioControl.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/BuildKind.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/anim/MyAnimation.h"
#include "screens/boot/GameManager.h"
#include "screens/boot/LaunchScript.h"
#include "screens/boot/LayerControl.h"
#include "screens/hud/HudRules.h"
#include "screens/hud/goalItem.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/events/EventMgr.h"
#include "sdk/game/SDKData.h"
#include "sdk/game/SDKManager.h"
#include "sdk/lang/CustomText.h"
#include "sdk/lang/Language.h"
#include "sdk/time/vp_Timer.h"
#include "sdk/ui/UIMgr.h"

namespace screens {

engine::Handle<PanelGame> PanelGame::m_instance;

namespace {

// Empties the static handle on a reset, independently of whether onDestroy has run.
const engine::ResetHook resetHud{"screens.PanelGame", engine::ResetLayer::Screens, [] { PanelGame::m_instance = {}; }};

// Distance along x between the centres of neighbouring goal entries.
constexpr float kGoalSpacing = 130;

DelayFunction::VoidDelegate hudLoop(
    PanelGame& hud, const char* key, std::function<void()> fn = [] {}) {
  // The loop is identified by the panel and the key, not by the function. That is why it can be
  // removed with a delegate that carries the empty default function.
  return DelayFunction::VoidDelegate::keyed(&hud, key, std::move(fn));
}

// An SDK parameter read as a number: integers, enumerations sent as their integer, floats and decimal texts.
std::optional<double> numberOf(const std::any& value) {
  // std::any_cast matches the exact stored type and converts nothing, so each accepted type needs
  // its own attempt; a type not listed ends as no value.
  if (const int* v = std::any_cast<int>(&value)) return *v;
  if (const long* v = std::any_cast<long>(&value)) return static_cast<double>(*v);
  if (const long long* v = std::any_cast<long long>(&value)) return static_cast<double>(*v);
  if (const float* v = std::any_cast<float>(&value)) return *v;
  if (const double* v = std::any_cast<double>(&value)) return *v;
  if (const bool* v = std::any_cast<bool>(&value)) return *v ? 1 : 0;
  // An enumeration stored in std::any is not found as int, so it needs its own case.
  if (const Sound* v = std::any_cast<Sound>(&value)) return static_cast<int>(*v);
  if (const std::string* v = std::any_cast<std::string>(&value)) {
    // Text goes through the strict whole-number rule: " 12 " gives 12, while "12.5" gives no
    // value.
    if (std::optional<int> whole = hud::jumpLevel(*v)) return *whole;
  }
  return std::nullopt;
}

// Text is returned as it is, and a null C string becomes empty. Numbers lose their fraction toward
// zero, so 12.7 becomes "12"; anything else gives an empty text.
std::string textOf(const std::any& value) {
  if (const std::string* v = std::any_cast<std::string>(&value)) return *v;
  if (const char* const* v = std::any_cast<const char*>(&value)) return *v ? *v : "";
  if (std::optional<double> n = numberOf(value)) return std::to_string(static_cast<long long>(*n));
  return {};
}

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

bool levelOver() {
  GameControll* board = GameControll::instance();
  // With no board there is no finished level, so the buttons that ask this stay usable.
  return board && board->isOver;
}

// The sounds the HUD plays whatever the player's sound switch says.
void playKey(std::string_view key) {
  // sdkSoundKey returns an empty key for an unknown code, and that ends here silently.
  if (key.empty()) return;
  if (::AudioControl* audio = ::AudioControl::installed()) audio->PlayAudioDic(key, false);
}

// Searches depth first and returns the first match, finishing one child's subtree before its next
// sibling. The root's own name is not compared.
engine::SceneObject* findDescendant(engine::SceneObject& root, std::string_view name) {
  for (engine::Transform* child : root.transform().children()) {
    if (child->object().name() == name) return &child->object();
    if (engine::SceneObject* found = findDescendant(child->object(), name)) return found;
  }
  return nullptr;
}

// Same search order as findDescendant; a label on the root itself is not considered.
ui::Text* firstLabelBelow(engine::SceneObject& root) {
  for (engine::Transform* child : root.transform().children()) {
    if (ui::Text* text = child->object().getComponent<ui::Text>()) return text;
    if (ui::Text* text = firstLabelBelow(child->object())) return text;
  }
  return nullptr;
}

// The targets are absolute, so the object ends at scale 1 whatever scale it had when the pulse
// began.
void pulse(engine::SceneObject& object) {
  auto sequence = std::make_unique<motion::Sequence>();
  sequence->append(motion::scale(object, 1.5f, 0.15));
  sequence->append(motion::scale(object, 1.0f, 0.15));
  motion::bindTo(*sequence, object);
  motion::play(std::move(sequence));
}

void stopSequence(motion::TweenHandle& handle) {
  motion::killTween(handle);
  // Emptying the handle keeps a later stop from referring to the sequence that has just been
  // killed.
  handle = {};
}

template <class Method>
EventHandler sdkHandler(PanelGame& hud, Method method) {
  return EventHandler::bind(hud, method);
}

}  // namespace

bool developerTriggersAllowed() {
  const ConfigData* config = QuorbisSDK::Config();
  // A missing configuration counts as the debug switch being off; the build kind is still taken
  // into account.
  return developerPanelThreshold(config && config->DebugSwitch(), engine::isDeveloperBuild()).has_value();
}

// ---- Life cycle -------------------------------------------------------------------------------------------

void PanelGame::awake() {
  // Published before the subscriptions, so a handler that looks up the instance finds this panel.
  m_instance = this;
  ::PanelGame::install(this);
  GameEvents::subscribe(GameEvents::refreshGameGoalNum, *this, &PanelGame::refreshGameGoalNum);
  EventMgr& bus = EventMgr::ins();
  // Every registration here needs its counterpart in onDestroy, with the same key, method and
  // owner.
  bus.register_(EVENT_KEY::DZP_REWARDS_TO_GAME, sdkHandler(*this, &PanelGame::onRewardsToGame), this);
  bus.register_(EVENT_KEY::LEVEL_START, sdkHandler(*this, &PanelGame::onLevelStart), this);
  bus.register_(EVENT_KEY::ON_JUMP_LEVEL, sdkHandler(*this, &PanelGame::onJumpLevel), this);
  bus.register_(EVENT_KEY::ON_SET_LEVEL, sdkHandler(*this, &PanelGame::onSetLevel), this);
  bus.register_(EVENT_KEY::PLAY_SOUND, sdkHandler(*this, &PanelGame::onPlaySound), this);
}

void PanelGame::start() {
  refreshBtn();
  refreshJump(false);
  refreshFinger(false);
  checkScoreModel();
  // The red dot starts hidden and is decided by the timer below.
  setShown(m_settingRedPoint, false);
  // The timer may fire after the panel is gone, so it captures a handle and checks it instead of
  // using this.
  engine::Handle<PanelGame> self = this;
  vp_Timer::In(5.0f, [self] {
    if (PanelGame* hud = self.get()) setShown(hud->m_settingRedPoint, QuorbisSDK::IsHaveNewVersion());
  });
}

void PanelGame::onDestroy() {
  // Comes first, while the goal entries can still be reached to detach them from their collect
  // events.
  clearnGoalParent();
  GameEvents::unsubscribe(GameEvents::refreshGameGoalNum, *this, &PanelGame::refreshGameGoalNum);
  EventMgr& bus = EventMgr::ins();
  // The handlers are bound anew from the same object and method to name the ones registered in
  // awake.
  bus.unRegister(EVENT_KEY::DZP_REWARDS_TO_GAME, sdkHandler(*this, &PanelGame::onRewardsToGame), this);
  bus.unRegister(EVENT_KEY::LEVEL_START, sdkHandler(*this, &PanelGame::onLevelStart), this);
  bus.unRegister(EVENT_KEY::ON_JUMP_LEVEL, sdkHandler(*this, &PanelGame::onJumpLevel), this);
  bus.unRegister(EVENT_KEY::ON_SET_LEVEL, sdkHandler(*this, &PanelGame::onSetLevel), this);
  bus.unRegister(EVENT_KEY::PLAY_SOUND, sdkHandler(*this, &PanelGame::onPlaySound), this);
  // Another panel may have installed itself in the meantime, so only this panel's own registration
  // is withdrawn.
  if (&::PanelGame::instance() == this) ::PanelGame::install(nullptr);
  if (m_instance.get() == this) m_instance = {};
}

// ---- Side buttons -----------------------------------------------------------------------------------------

void PanelGame::refreshBtn() {
  SDKData& data = SDKData::Instance();
  const bool scoreMode = data.isScoreModel();
  // Score mode shows the button group even when the red bag feature is closed.
  setShown(redBagParent, data.IsOpenRedBag() || scoreMode);
  const bool shown[5] = {data.IsShowSign(), data.IsShowZhuanPan(), data.IsShowMiaoSha(), data.IsShowShouTu(),
                         data.IsShowQiangTi()};
  // Stops at the shorter of the two, so a template with fewer than five buttons works and buttons
  // beyond the fifth keep their state.
  for (std::size_t i = 0; i < 5 && i < redBagBtnList.size(); ++i) setShown(redBagBtnList[i], shown[i]);
  if (redBagBtnList.size() > 2) std::swap(redBagBtnList[1], redBagBtnList[2]);

  std::vector<engine::SceneObject*> visible;
  for (const auto& handle : redBagBtnList) {
    engine::SceneObject* button = handle.get();
    if (!button) continue;
    // Score mode replaces the picture caption with the text label; exactly one of the two is
    // switched on.
    if (engine::SceneObject* font = button->find("imageFont")) font->setActive(!scoreMode);
    if (ui::Text* label = firstLabelBelow(*button)) label->object().setActive(scoreMode);
    // Uses the state in the hierarchy, so a hidden parent leaves the list empty and no button is
    // moved.
    if (button->activeInHierarchy()) visible.push_back(button);
  }

  if (redBagBtnList.size() > 4 && redBagBtnList[4] && redBagBtnList[4]->activeSelf()) {
    engine::SceneObject& fifth = *redBagBtnList[4];
    const ConfigData* config = QuorbisSDK::Config();
    const bool videos = config && config->IsOpenVideoAds();
    if (ui::Button* button = fifth.getComponent<ui::Button>()) {
      // Without this, each refresh would add another listener and one press would act several
      // times.
      button->onClick.removeAll();
      engine::Handle<PanelGame> self = this;
      // The video setting is captured by value, so the press follows the setting as it was at the
      // last refresh, in line with the caption set below.
      button->onClick.add([self, videos] {
        if (PanelGame* hud = self.get()) videos ? hud->onBtnQiangTi() : hud->onBtnJingXi();
      });
    }
    CustomText::SetDecodeLabel(firstLabelBelow(fifth), Language::GetStrByKey(videos ? "GAME_QIANGTI" : "GAME_JINGXI"),
                               std::nullopt);
  }

  // Positions depend on the number of visible buttons, so they are assigned only after all
  // visibility changes. Three buttons get x of -180, 0 and 180 and y of 40, 55 and 40.
  const int n = static_cast<int>(visible.size());
  for (int i = 0; i < n; ++i) {
    const hud::ArchSlot slot = hud::archPosition(i, n);
    engine::Transform& t = visible[static_cast<std::size_t>(i)]->transform();
    // Only x and y come from the arch; the depth is kept.
    t.setLocalPosition({slot.x, slot.y, t.localPosition().z});
  }
}

void PanelGame::checkScoreModel() {
  if (m_scoreText)
    if (engine::SceneObject* parent = m_scoreText->object().parent()) parent->setActive(false);
  std::vector<engine::SceneObject*> column;
  if (engine::SceneObject* surprise = findDescendant(object(), "SurpriseBtn")) column.push_back(surprise);
  if (engine::SceneObject* service = object().find("KefuBtn")) column.push_back(service);
  std::vector<engine::Vec3> slots;
  // All positions are copied before any button moves, because the loop below overwrites them.
  for (engine::SceneObject* button : column) slots.push_back(button->transform().localPosition());
  std::size_t slot = 0;
  for (engine::SceneObject* button : column) {
    if (!button->activeInHierarchy()) continue;
    // Active buttons fill the slots from the first one on: if the first button is hidden, the
    // second takes its place.
    button->transform().setLocalPosition(slots[slot++]);
  }
}

// Shared entry of the side buttons. The press is reported even after the level has ended, but the
// click sound and the permission to open a view are given only while it is not over.
bool PanelGame::sideButtonPressed(const char* reportId) {
  QuorbisSDK::SubmitEvent(reportId);
  if (levelOver()) return false;
  UserUtility::Instance()->OnBtnSound();
  return true;
}

void PanelGame::onBtnSign() {
  if (sideButtonPressed("pb_sign_cl_open")) SDKManager::OpenSurpriseBox();
}
void PanelGame::onBtnZhuanPan() {
  if (sideButtonPressed("pb_roulette_cl_open")) SDKManager::OpenRouletteView();
}
void PanelGame::onBtnMiaoSha() {
  if (sideButtonPressed("pb_hourly_cl_open")) SDKManager::OpenHourlyKillView();
}
void PanelGame::onBtnShouTu() {
  if (sideButtonPressed("pb_apprentice_cl_open")) SDKManager::OpenApprenticeView();
}
void PanelGame::onBtnQiangTi() {
  if (sideButtonPressed("pb_guogkill_cl_open")) SDKManager::OpenGuogKillView();
}
void PanelGame::onBtnJingXi() {
  if (sideButtonPressed("pb_sign_cl_open")) SDKManager::OpenGuogKillView();
}

// ---- Other buttons ----------------------------------------------------------------------------------------

void PanelGame::OnPauseClick() {
  QuorbisSDK::SubmitEvent("pb_g_cl_pause");
  // The report above is sent in either case; after the end of the level no dialog opens.
  if (levelOver()) return;
  CommFun::PlaySound(Sound::BUTTON_CLICK);
  setShown(LayerControl::LayerEffect, false);
  dialogs::openPanelPause();
}

void PanelGame::onBtnScore() {
  UserUtility::Instance()->OnBtnSound();
  SDKManager::Toast(Language::G_TOAST_TIPS3());
}

void PanelGame::onBtnJump() {
  UserUtility::Instance()->OnBtnSound();
  // Hidden before the settlement starts, so the same button cannot be pressed again meanwhile.
  setShown(m_jumpButton, false);
  if (GameControll* board = GameControll::instance()) board->JumpSettlement();
}

// ---- Labels, stars, progress ------------------------------------------------------------------------------

void PanelGame::setLevelText(int level) {
  if (ui::Text* label = levelText.get()) label->setText("LV." + std::to_string(level));
}

void PanelGame::setScoreText(int score) {
  if (ui::Text* label = scoreText.get()) label->setText(std::to_string(score));
}

int PanelGame::moveText() const {
  const ui::Text* label = moveTextLabel.get();
  // The label itself stores the number on display, so counting resumes from what the player sees.
  // Without a label the result is 0.
  return label ? CommonFunction::ConvertInt(label->text()) : 0;
}

void PanelGame::setMoveText(int moves, bool animate) {
  // Stops a count still in progress, which would otherwise overwrite a directly set number or run
  // beside the new count.
  DelayFunction::Static_RemoveRunFunctionLoop(hudLoop(*this, "moves"));
  targetMoveSetp = moves;
  if (!animate) {
    if (ui::Text* label = moveTextLabel.get()) label->setText(std::to_string(moves));
    return;
  }
  // Each run of the loop moves the label by one until it matches targetMoveSetp.
  DelayFunction::Static_RunFunctionLoop(hudLoop(*this, "moves", [this] { stepMoves(); }), &object(), 0.4f, 0);
}

void PanelGame::stepMoves() {
  const int shown = moveText();
  // Going from 12 to 15 takes three steps, and the fourth run finds the target reached and removes
  // the loop.
  if (shown == targetMoveSetp) {
    DelayFunction::Static_RemoveRunFunctionLoop(hudLoop(*this, "moves"));
    return;
  }
  ui::Text* label = moveTextLabel.get();
  if (!label) return;
  label->setText(std::to_string(hud::stepToward(shown, targetMoveSetp)));
  pulse(label->object());
  UserUtility::Instance()->PlaySound("StepAdd");
}

void PanelGame::updateStarShow(int stars) {
  // With two stars the first two objects are shown and the others hidden, so a lower count also
  // takes stars away.
  for (std::size_t i = 0; i < starObj.size(); ++i) setShown(starObj[i], static_cast<int>(i) < stars);
}

void PanelGame::setFill(float fill) {
  if (ui::Image* image = progressImg.get()) image->setFillAmount(fill);
}

void PanelGame::updateProgress(float fill) {
  // The target moves together with the fill, so an animation loop that is still running has
  // nothing left to raise and drops its callback.
  scoreProgress = fill;
  setFill(fill);
}

void PanelGame::setProgressWithAnim(float target, std::function<void(float)> onFill) {
  scoreProgress = target;
  scoreProgressCallback = std::move(onFill);
  const DelayFunction::VoidDelegate loop = hudLoop(*this, "progress", [this] { stepProgress(); });
  // One loop is enough: while it runs, a further call only replaces the target and the callback.
  if (!DelayFunction::Static_IsRunFunctionLoopUpdate(loop))
    DelayFunction::Static_RunFunctionLoopUpdate(loop, &object(), -1);
}

void PanelGame::stepProgress() {
  // Without an image the current fill equals the target, so the step goes straight to dropping the
  // callback.
  const float current = progressImg ? progressImg->fillAmount() : scoreProgress;
  // The bar only rises here. A target below the current fill leaves the image unchanged; lowering
  // it takes updateProgress.
  if (scoreProgress > current) {
    const float next = board::nextProgressFill(current, scoreProgress);
    setFill(next);
    if (scoreProgressCallback) scoreProgressCallback(next);
  } else {
    // The loop itself keeps running, so the callback is released here to keep it from being called
    // for a later target.
    scoreProgressCallback = nullptr;
  }
}

// ---- Goals ------------------------------------------------------------------------------------------------

void PanelGame::initGoalItem(const std::string& key, int count, int index) {
  // Applies the same rule as parseGoalList, for callers that pass a key directly.
  if (key.empty() || key == "0") return;
  engine::SceneObject* made = engine::instantiate(kGoalItemTemplate, goalParent.get());
  goalItem* entry = made ? made->getComponent<goalItem>() : nullptr;
  if (!entry) return;
  entry->initByKey(key, count, GoalItemKind::Hud, index);
  goalItemEntries.emplace_back(entry);
  // The goal bar centres its entries side by side.
  const std::vector<goalItem*> shown = goals();
  // The whole row is laid out again after each addition, because its centre shifts: two entries
  // stand at -65 and 65, three at -130, 0 and 130.
  const float n = static_cast<float>(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i)
    shown[i]->transform().setLocalPosition({kGoalSpacing * (static_cast<float>(i) - (n - 1) / 2), 0, 0});
}

void PanelGame::clearnGoalParent() {
  // Must precede the clear below, since goals() reads the list that is about to be emptied.
  for (goalItem* entry : goals()) entry->RemoveCollcetEvent();
  goalItemEntries.clear();
  if (engine::SceneObject* parent = goalParent.get()) {
    // The children are collected first, because destroying one while walking the parent's child
    // list could change that list.
    std::vector<engine::SceneObject*> children;
    for (engine::Transform* child : parent->transform().children()) children.push_back(&child->object());
    for (engine::SceneObject* child : children) engine::destroy(*child);
  }
}

// Skips entries whose object no longer exists. The pointers are meant for immediate use;
// goalItemEntries keeps the handles.
std::vector<goalItem*> PanelGame::goals() const {
  std::vector<goalItem*> live;
  for (const auto& handle : goalItemEntries)
    if (goalItem* entry = handle.get()) live.push_back(entry);
  return live;
}

bool PanelGame::checkAllGoalComplete() const {
  // With no live entries the loop has nothing to reject, so an empty goal bar counts as complete.
  for (goalItem* entry : goals())
    if (!entry->isComplete) return false;
  return true;
}

bool PanelGame::checkCollect(int goalId, bool numUpdate) {
  for (goalItem* entry : goals()) {
    // An entry counts only while it is unfinished and its temporary count is above 0. With two
    // entries for the same id, the second is reached once the first no longer qualifies.
    if (entry->isComplete || entry->goalId != goalId || entry->tempGoalNum <= 0) continue;
    // With numUpdate false this is a pure query; with true the matching entry's temporary count is
    // updated as well.
    if (numUpdate) entry->updateTempGolaNum();
    return true;
  }
  return false;
}

std::vector<::PanelGame::GoalItem> PanelGame::goalItemList() const {
  std::vector<GoalItem> items;
  // Copies the values, so the returned list does not follow later changes of the entries.
  for (goalItem* entry : goals()) items.push_back({entry->goalId, entry->isComplete, entry->tempGoalNum});
  return items;
}

void PanelGame::refreshGameGoalNum(int goalId) {
  for (goalItem* entry : goals()) {
    // Only the first unfinished entry with this id is refreshed per event, even if several share
    // the id.
    if (entry->isComplete || entry->goalId != goalId) continue;
    MyAnimation::Play(&entry->object(), "collectionFX_ani", 1, {});
    entry->updateNum();
    return;
  }
}

// ---- Positions and buttons of the board -------------------------------------------------------------------

engine::Vec3 PanelGame::geMovePostion() const {
  // A missing object gives the zero vector, which a caller cannot tell from a real position at the
  // origin.
  return MoveTran ? MoveTran->transform().position() : engine::Vec3{};
}

engine::Vec3 PanelGame::getGoalPostion() const {
  return goalParent ? goalParent->transform().position() : engine::Vec3{};
}

engine::Vec3 PanelGame::getItemPostion(int index) const {
  if (propObj.empty()) return {};
  // The index counts from 1, and anything outside the list is clamped: with four buttons, 0 gives
  // the first and 9 the last.
  std::size_t at = index <= 0 ? 0 : static_cast<std::size_t>(index - 1);
  if (at >= propObj.size()) at = propObj.size() - 1;
  engine::SceneObject* button = propObj[at].get();
  return button ? button->transform().position() : engine::Vec3{};
}

void PanelGame::setPauseBtnClick(bool enabled) {
  if (ui::Button* button = pauseBtn.get()) button->setInteractable(enabled);
}

void PanelGame::refreshJump(bool show) {
  engine::SceneObject* button = m_jumpButton.get();
  if (!button) return;
  button->setActive(show);
  // The old pulse is stopped for hiding and showing alike, so repeated calls do not stack
  // animations.
  stopSequence(jumpSequence);
  motion::killTweensOf(*button);
  if (!show) return;
  // A pulse stopped halfway leaves the button at an odd size, so the new one starts from scale 1.
  button->transform().setLocalScale({1, 1, 1});
  auto sequence = std::make_unique<motion::Sequence>();
  sequence->append(motion::scale(*button, 1.1f, 0.6));
  sequence->append(motion::scale(*button, 1.0f, 0.6));
  sequence->setLoops(-1);
  motion::bindTo(*sequence, *button);
  jumpSequence = motion::play(std::move(sequence)).handle();
}

void PanelGame::refreshFinger(bool show) {
  engine::SceneObject* finger = m_finger.get();
  if (!finger) return;
  finger->setActive(show);
  stopSequence(tipSequence);
  // Also ends tweens on the finger that tipSequence does not refer to.
  motion::killTweensOf(*finger);
  if (!show) return;
  auto sequence = std::make_unique<motion::Sequence>();
  sequence->append(motion::scale(*finger, 1.04f, 0.3));
  sequence->append(motion::scale(*finger, 0.96f, 0.5));
  sequence->append(motion::scale(*finger, 1.0f, 0.2));
  sequence->setLoops(-1);
  motion::bindTo(*sequence, *finger);
  tipSequence = motion::play(std::move(sequence)).handle();
}

void PanelGame::refreshFinger(bool show, bool isDirUpOrDown, engine::Vec3 startPos, float girdWith, float time) {
  engine::SceneObject* finger = m_finger.get();
  if (!finger || !show) {
    // Hiding goes through the simple overload, which also stops the running sequence and copes
    // with a missing finger.
    refreshFinger(false);
    return;
  }
  finger->setActive(true);
  stopSequence(tipSequence);
  motion::killTweensOf(*finger);
  // Set after the old tweens are killed, so they cannot pull the finger away from the new start.
  finger->transform().setPosition(startPos);
  const float d = 5 * girdWith;
  auto sequence = std::make_unique<motion::Sequence>();
  for (int i = 0; i < 14; ++i) {
    // Vertical swipes begin downward and horizontal ones toward positive x, then alternate. Seven
    // moves each way cancel out, so the finger ends where it began.
    const float sign = (i % 2 == 0) == isDirUpOrDown ? -1.0f : 1.0f;
    auto step =
        isDirUpOrDown ? motion::moveLocalY(*finger, sign * d, time) : motion::moveLocalX(*finger, sign * d, time);
    // Without relative mode the distances would be read as local coordinates and not as offsets
    // from the current place.
    step->setRelative();
    sequence->append(std::move(step));
  }
  sequence->appendInterval(time);
  // The callback runs after the last move and one pause of the same length; the handle covers a
  // panel destroyed by then.
  engine::Handle<PanelGame> self = this;
  sequence->appendCallback([self] {
    if (PanelGame* hud = self.get()) hud->refreshFinger(false);
  });
  motion::bindTo(*sequence, *finger);
  tipSequence = motion::play(std::move(sequence)).handle();
}

// ---- SDK events -------------------------------------------------------------------------------------------

void PanelGame::onRewardsToGame(const EventParam* param) {
  if (!param) return;
  const std::optional<double> id = numberOf(param->p1);
  // An absent or unreadable id becomes -1 and ends the handler, as does an id outside 10 to 13; id
  // 11 gives booster type 2.
  const int type = id ? hud::boosterTypeOfReward(static_cast<int>(*id)) : -1;
  if (type < 0) return;
  // An unreadable amount counts as 0, and 2.5 becomes 2 under the default rounding.
  const int count = hud::rewardCount(numberOf(param->p2).value_or(0));
  const std::optional<double> flag = numberOf(param->p3);
  const engine::Vec3 target = GameManager::GetPropPos(type);
  // Captures only the type and the count, so the booster can be added after the animation even if
  // this panel no longer exists.
  auto landed = [type, count] {
    playKey("道具数量增加");
    GameManager::AddProp(type, count);
  };
  // The flag is cut to an integer first, so a missing flag, 0 and 0.5 all lead to the plain
  // animation.
  if (flag && static_cast<int>(*flag) != 0) {
    QuorbisSDK::ShowMulRedBagAniByShopType(sdk::ports::EShopType::Harmer, static_cast<float>(count), {0, 0, 0}, target,
                                           landed);
  } else {
    QuorbisSDK::ShowReceivePropAni(static_cast<int>(*id), count, target, landed);
  }
}

void PanelGame::onLevelStart(const EventParam*) {
  if (GameControll* board = GameControll::instance()) board->replayGame();
}

void PanelGame::onJumpLevel(const EventParam* param) {
  // Checked before the text is looked at, so neither the debug switch nor the level jump can be
  // reached while developer triggers are off.
  if (!developerTriggersAllowed()) return;
  const std::string text = param ? textOf(param->p1) : std::string();
  // A missing parameter is treated like blank text and turns debugging on instead of jumping.
  if (hud::isBlank(text)) {
    LaunchScript::SetDebug();
    return;
  }
  const std::optional<int> level = hud::jumpLevel(text);
  if (!level) {
    engine::logWarning("PanelGame: the jump level \"" + text + "\" is not a whole number; nothing happens");
    return;
  }
  // The level is recorded even when no board exists; a board, if present, starts it right away.
  UserUtility::Instance()->NowLevel(*level);
  if (GameControll* board = GameControll::instance()) board->StartLevel(*level);
}

void PanelGame::onSetLevel(const EventParam* param) {
  if (!param) return;
  // Only records the level; a board in play is not restarted. An unreadable value changes nothing.
  if (const std::optional<double> level = numberOf(param->p1))
    UserUtility::Instance()->NowLevel(static_cast<int>(*level));
}

void PanelGame::onPlaySound(const EventParam* param) {
  if (!param) return;
  if (const std::optional<double> code = numberOf(param->p1)) playKey(hud::sdkSoundKey(static_cast<int>(*code)));
}

// ---- The booster drawer -----------------------------------------------------------------------------------

void PanelItem::awake() {
  ::PanelItem::install(this);
}

void PanelItem::onDestroy() {
  // Leaves the registration alone if another drawer has replaced this one.
  if (&::PanelItem::instance() == this) ::PanelItem::install(nullptr);
}

void PanelItem::init(int itemType) {
  // Each row is set explicitly, so the text of the previously chosen booster disappears; a type
  // without a row hides them all.
  for (const itemTextEntity& entry : listDisc) setShown(entry.desctext, entry.itemType == itemType);
}

void PanelItem::doMove(bool away) {
  // Ends a move still in progress, so opening and closing in quick succession do not pull in
  // different directions.
  motion::killTweensOf(object());
  float height = 0;
  if (engine::SceneObject* window = LayerControl::LayerWindowUI.get())
    if (auto* box = window->getComponent<ui::RectTransform>()) height = box->size().y;
  // For a window 1280 high, the drawer leaves to y 1280 and returns to 640. Without a window or
  // its RectTransform the height is 0 and both targets are 0.
  motion::play(motion::moveLocalY(object(), away ? height : height / 2, 0.2));
}

void PanelItem::closeBtnVoid() {
  doMove(true);
  UserUtility::Instance()->OnBtnSound();
  // Closing the drawer also takes back the booster selection on the board, if there is one.
  if (GameControll* board = GameControll::instance()) board->setUserSkill(false, 0);
}

}  // namespace screens
