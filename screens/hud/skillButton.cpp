/*
 * Turns taps on a booster button into arming, disarming or refilling a booster, and keeps its
 * count, lock and highlight in step with broadcast events. A tap never changes the count itself:
 * refreshItemVoid takes one away, refreshItemStateAdd adds one and clearProp zeroes it, each
 * storing the new value before redrawing. The buttons influence one another through events and
 * through the objects in listOtherSkill. setClickable and applyLock both write the Button's
 * interactable state, so the one that runs last decides it.
 */
#include "screens/hud/skillButton.h"

#include "screens/dialogs/DialogTypes.h"

#include "board/GameControll.h"
#include "core/config/ConfigDev.h"
#include "core/data/LocalData.h"
#include "core/data/Tool.h"
#include "core/data/UserUtility.h"
#include "core/events/GameEvents.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/motion/EngineTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/boot/GameManager.h"
#include "screens/boot/LayerControl.h"
#include "screens/hud/HudRules.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/events/EventMgr.h"
#include "sdk/game/SDKData.h"
#include "sdk/game/SDKManager.h"

namespace screens {
namespace {

OpenBuyProps defaultOpenBuyProps() {
  return [](int itemType) { dialogs::openCanvasBuyProps(itemType); };
}

// Assigning through the accessor builds its static first if nobody has asked for it yet, so the
// hook does not depend on initialisation order.
const engine::ResetHook resetBuyProps{"screens.openBuyProps", engine::ResetLayer::Screens,
                                      [] { openBuyProps() = defaultOpenBuyProps(); }};

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

// Without a board this and inTutorial both answer false, so skillClick lets the tap through.
bool levelOver() {
  GameControll* board = GameControll::instance();
  return board && board->isOver;
}

bool inTutorial() {
  GameControll* board = GameControll::instance();
  return board && board->m_state == STATE_GUIDE;
}

void setUserSkill(bool armed, int type) {
  if (GameControll* board = GameControll::instance()) board->setUserSkill(armed, type);
}

// Registration and removal both build their handler here, so the two name the same object and
// method.
EventHandler clearPropHandler(skillButton& button) {
  return EventHandler::bind(button, &skillButton::clearProp);
}

}  // namespace

OpenBuyProps& openBuyProps() {
  static OpenBuyProps open = defaultOpenBuyProps();
  return open;
}

int skillButton::storedCount(int type) {
  std::string problem;
  const ConfigData* config = QuorbisSDK::Config();
  // Without a configuration the fallback is 0 and problem stays empty, so no warning is logged.
  const int fallback = config ? hud::defaultPropCount(config->PropCfg(), type, &problem) : 0;
  if (!problem.empty()) engine::logWarning("skillButton: " + problem + "; the default count is 0");
  return LocalData::GetInt(countKey(type), fallback);
}

void skillButton::OnStart() {
  itemNums = storedCount(itemType);
  redraw();
  setShown(splitObj, false);
  // The comparison is strict: with an unlock level of 5, level 5 leaves the stored flag alone and
  // level 6 sets it. Only true is written, so a later, lower level does not lock the button again.
  // It must precede applyLock, which reads the flag back.
  if (Tool::Instance()->getItemUnlockLevelId(itemType) < UserUtility::Instance()->NowLevel())
    LocalData::SetBool(lockKey(itemType), true);
  applyLock();
  // Keyed by booster type, so a second button of the same type replaces the entry of the first.
  SkillPosDict()[itemType] = transform().position();
}

// Each subscription here needs its counterpart in RemoveEvent; add or remove them in pairs.
void skillButton::RegistEvent() {
  GameEvents::subscribe(GameEvents::refreshItemState, *this, &skillButton::refreshItemVoid);
  GameEvents::subscribe(GameEvents::refreshItemCheck, *this, &skillButton::refreshItemCheck);
  GameEvents::subscribe(GameEvents::refreshItemStateAdd, *this, &skillButton::refreshItemStateAdd);
  GameEvents::subscribe(GameEvents::cancelItemCheck, *this, &skillButton::cancelItemCheck);
  GameEvents::subscribe(GameEvents::showSplitByindex, *this, &skillButton::showSplitByindex);
  GameEvents::subscribe(GameEvents::cancelAllshowSplit, *this, &skillButton::cancelAllshowSplit);
  GameEvents::subscribe(GameEvents::skillBtnCanClick, *this, &skillButton::skillBtnCanClick);
  GameEvents::subscribe(GameEvents::checkButtonLock, *this, &skillButton::checkButtonLock);
  EventMgr::ins().register_(EVENT_KEY::CLEAR_PROP, clearPropHandler(*this), this);
}

void skillButton::RemoveEvent() {
  GameEvents::unsubscribe(GameEvents::refreshItemState, *this, &skillButton::refreshItemVoid);
  GameEvents::unsubscribe(GameEvents::refreshItemCheck, *this, &skillButton::refreshItemCheck);
  GameEvents::unsubscribe(GameEvents::refreshItemStateAdd, *this, &skillButton::refreshItemStateAdd);
  GameEvents::unsubscribe(GameEvents::cancelItemCheck, *this, &skillButton::cancelItemCheck);
  GameEvents::unsubscribe(GameEvents::showSplitByindex, *this, &skillButton::showSplitByindex);
  GameEvents::unsubscribe(GameEvents::cancelAllshowSplit, *this, &skillButton::cancelAllshowSplit);
  GameEvents::unsubscribe(GameEvents::skillBtnCanClick, *this, &skillButton::skillBtnCanClick);
  GameEvents::unsubscribe(GameEvents::checkButtonLock, *this, &skillButton::checkButtonLock);
  EventMgr::ins().unRegister(EVENT_KEY::CLEAR_PROP, clearPropHandler(*this), this);
}

void skillButton::skillClick() {
  QuorbisSDK::SubmitEvent("pb_prop_cl_open");
  // isCanClick refuses a tap only during the tutorial. Elsewhere a false value is ignored and the
  // next line sets it back to true. The event above is submitted even for a refused tap.
  if (levelOver() || (!isCanClick && inTutorial())) return;
  isCanClick = true;
  CommFun::PlaySound(Sound::BUTTON_CLICK);
  if (itemNums <= 0) {
    // Nothing is owned, so the board is disarmed before the offer is made.
    setUserSkill(false, 0);
    const ConfigData* config = QuorbisSDK::Config();
    const bool videos = config && config->IsOpenVideoAds();
    if (!videos || QuorbisSDK::IsSkipVideoAd()) {
      if (openBuyProps()) openBuyProps()(itemType);
      return;
    }
    // The video's result arrives through a callback, by which time the button may be gone; the
    // handle then yields null and no event is sent. A reward travels as refreshItemStateAdd, so it
    // is counted, stored and animated like other grants.
    engine::Handle<skillButton> self = this;
    SDKManager::ShowRewardVideo(
        std::nullopt, sdk::ports::AD_FROM::GAME_ADD_PROP,
        [self](bool earned) {
          if (!earned) return;
          if (skillButton* button = self.get()) GameEvents::send(GameEvents::refreshItemStateAdd, button->itemType);
        },
        false);
    return;
  }
  GameControll* board = GameControll::instance();
  // A second tap on the selected button takes the arming back: the board is disarmed, the listed
  // buttons return to parnet1 and the mask is hidden. The count stays as it was, since nothing was
  // used.
  if (isSelect) {
    isSelect = false;
    setUserSkill(false, itemType);
    if (board) board->panelItemMove(true);
    setShown(biankuang, false);
    putOthersUnder(parnet1.get(), false);
    return;
  }
  isSelect = true;
  if (!inTutorial()) setShown(biankuang, false);
  if (board) {
    board->stopTipGridClearn();
    board->initPanelItem(itemType);
  }
  setUserSkill(true, itemType);
  // This button receives the event too but keeps its selection because the type matches; buttons
  // of other types drop theirs.
  GameEvents::send(GameEvents::refreshItemCheck, itemType);
  putOthersUnder(parent2.get(), true);
}

// Only the button of the used type loses one, and not even that while isLimitSkill is set. Buttons
// of other types still redraw and lose their selection, so one use clears the whole row.
void skillButton::refreshItemVoid(int type) {
  if (type == itemType && !ConfigDev::i().isLimitSkill) {
    --itemNums;
    store();
  }
  redrawWithVideoMark();
  unselect();
}

void skillButton::refreshItemCheck(int type) {
  if (type != itemType) unselect();
}

void skillButton::refreshItemStateAdd(int type) {
  if (type != itemType) return;
  ++itemNums;
  store();
  redrawWithVideoMark();
  if (ui::Text* label = itemText.get()) {
    engine::SceneObject& o = label->object();
    // A second grant may arrive during the 0.3 second pulse. Killing the old tweens keeps two
    // sequences from driving the same scale, and the new one still ends at 1.0 wherever the old
    // one stopped.
    motion::killTweensOf(o);
    auto pulse = std::make_unique<motion::Sequence>();
    pulse->append(motion::scale(o, 1.5f, 0.15));
    pulse->append(motion::scale(o, 1.0f, 0.15));
    motion::bindTo(*pulse, o);
    motion::play(std::move(pulse));
  }
}

// Clears the selection and the mask only; the board's armed state is not touched here.
void skillButton::cancelItemCheck() {
  unselect();
  putOthersUnder(parnet1.get(), false);
}

void skillButton::showSplitByindex(int type) {
  const bool mine = type == itemType;
  if (mine) setShown(splitObj, true);
  setClickable(mine);
  // Runs after setClickable, so the stored lock has the last word on the Button. Another unlocked
  // button may therefore still receive taps, and its false isCanClick is what makes skillClick
  // refuse them in the tutorial.
  applyLock();
}

// Hides the highlight without restoring isCanClick, which showSplitByindex may have cleared.
void skillButton::cancelAllshowSplit() {
  setShown(splitObj, false);
}

void skillButton::skillBtnCanClick(int flag) {
  setClickable(flag == 1);
}

void skillButton::checkButtonLock() {
  applyLock();
}

// The parameter is ignored: each registered button drops its own count to 0, whatever its type.
void skillButton::clearProp(const EventParam*) {
  itemNums = 0;
  store();
  redrawWithVideoMark();
}

void skillButton::store() {
  LocalData::SetInt(countKey(itemType), itemNums);
}

void skillButton::redraw() {
  if (ui::Text* label = itemText.get()) {
    label->setText(std::to_string(itemNums));
    label->object().setActive(itemNums > 0);
  }
  setShown(objAddShow, itemNums <= 0);
}

// OnStart calls plain redraw instead, so the video icon keeps its initial state until an event
// brings the button here.
void skillButton::redrawWithVideoMark() {
  redraw();
  setShown(m_VideoIcon, itemNums <= 0 && !SDKData::Instance().IsHideVideoIcon());
}

void skillButton::applyLock() {
  // A flag that was never stored reads as locked.
  const bool unlocked = LocalData::GetBool(lockKey(itemType), false);
  setShown(lockObj, !unlocked);
  setShown(unLockObj, unlocked);
  if (ui::Button* button = skillBtn.get()) button->setInteractable(unlocked);
}

void skillButton::unselect() {
  isSelect = false;
  setShown(biankuang, false);
}

// A null parent leaves the buttons where they are, but the mask is still switched.
void skillButton::putOthersUnder(engine::SceneObject* parent, bool maskShown) {
  if (parent)
    for (const auto& other : listOtherSkill)
      if (engine::SceneObject* o = other.get()) o->transform().setParent(&parent->transform(), true);
  setShown(blackMaskObj, maskShown);
}

void skillButton::setClickable(bool enabled) {
  if (ui::Button* button = skillBtn.get()) button->setInteractable(enabled);
  isCanClick = enabled;
}

}  // namespace screens
