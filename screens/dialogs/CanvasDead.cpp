/*
 * Sells extra moves or a booster, counts down to the fail dialog, and offers the replay once a
 * level is lost. A press first checks `closing`, then pays; a refused payment leaves the dialog
 * open, while a successful one sets `closing` and starts the closing. Init() takes the diamond
 * price from the configuration and Storage, and a diamond purchase stores the raised price for the
 * next dialog. Video answers come back later through a handle, so they check again that the dialog
 * still exists and is not closing.
 */
#include "screens/dialogs/CanvasDead.h"

#include <memory>

#include "board/GameControll.h"
#include "board/ports/PanelGame.h"
#include "core/data/UserUtility.h"
#include "core/events/GameEvents.h"
#include "core/schedule/DelayFunction.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/Sequence.h"
#include "platform/ui/Screen.h"
#include "screens/audio/AudioControl.h"
#include "screens/boot/LayerControl.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/game/SDKData.h"
#include "sdk/game/SDKManager.h"
#include "sdk/lang/Language.h"
#include "sdk/storage/Storage.h"

namespace screens {
namespace {

constexpr const char* kRevivePriceKey = "RELIFE_DIAMOND_CURRENTCOST";
constexpr const char* kBoosterPriceKey = "BUYPROPS_DIAMOND_CURRENTCOST";
constexpr float kGoalSpacing = 140;

// Does nothing when the button handle is empty or the button has no "AdIcon" child.
void hideAdIcon(const engine::Handle<engine::SceneObject>& button) {
  if (!SDKData::Instance().IsHideVideoIcon() || !button) return;
  if (engine::SceneObject* icon = button->find("AdIcon")) icon->setActive(false);
}

// No value means there is no configuration at all, which the price rules treat differently from a
// list that is present but empty.
std::optional<std::vector<int>> configList(bool revive) {
  ConfigData* config = QuorbisSDK::Config();
  if (!config) return std::nullopt;
  return revive ? config->GameReliveCfg() : config->BuyPropsCfg();
}

// Shows the same message for both currencies, but only a diamond shortage also opens the shop.
void refused(bool diamonds) {
  SDKManager::Toast(Language::G_TOAST_TIPS2());
  if (diamonds) QuorbisSDK::OpenShopDiamond(true);
}

void addMoves(int moves) {
  if (GameControll* game = GameControll::instance()) game->DoRelife(moves);
}

void setButtons(const std::vector<engine::Handle<ui::Button>>& buttons, bool enabled) {
  for (const auto& handle : buttons)
    if (ui::Button* button = handle.get()) button->setInteractable(enabled);
}

}  // namespace

// Makes nothing without a running level. The counts come from the HUD at the moment of the call
// and do not follow it afterwards.
void createRemainingGoalIcons(engine::SceneObject& parent) {
  GameControll* game = GameControll::instance();
  if (!game || !game->_levelBean) return;
  const std::vector<PanelGame::GoalItem> hudGoals = PanelGame::instance().goalItemList();
  std::vector<engine::SceneObject*> row;
  for (const dialogs::GoalEntry& goal : dialogs::parseGoals(game->_levelBean->LevelDB.ConditionTarget()))
    if (engine::SceneObject* icon =
            dialogs::makeGoalIcon(parent, goal.key, dialogs::remainingCount(goal, hudGoals), 3)) {
      // Only icons that were really made enter the row, so a failed one leaves no gap. Three icons
      // end up at x = -140, 0 and 140.
      icon->transform().setLocalScale({1, 1, 1});
      row.push_back(icon);
    }
  dialogs::spreadInRow(row, kGoalSpacing);
}

// --- CanvasDead ----------------------------------------------------------------------------------------------

void CanvasDead::onEnable() {
  // When there is no AudioControl, duck() is skipped and the remembered volume stays 0, which
  // makes the later restore() do nothing.
  if (AudioControl::Instance()) music_.duck();
}

void CanvasDead::start() {
  UserUtility::Instance()->PlaySound("失败界面");
  hideAdIcon(btnVideo);
  Init();
}

void CanvasDead::Init() {
  // The default of -1 marks a price that was never stored and makes revivePrice() take the start
  // price from the list.
  const dialogs::DiamondPrice price = dialogs::revivePrice(configList(true), Storage::getInt(kRevivePriceKey, -1));
  if (!price.configured) return;
  _diamondCost = price.price;
  _increase = price.increase;
  _diamondCostLimit = price.cap;
  if (ui::Text* label = diamondText.get()) label->setText(dialogs::priceLabel(_diamondCost));
}

// The first tick shows 6 and the sixth shows 1. The seventh finds _cdCount at 6, hides the label
// and hands over. Ticks during a video return before counting, so the countdown goes on afterwards
// from where it stood.
void CanvasDead::countDown() {
  if (closing || isWatchVideo) return;
  ui::Text* label = labelCount.get();
  if (label) label->setText(std::to_string(CD_COUNT - _cdCount));
  if (_cdCount < CD_COUNT) {
    // Counted before the label check, so a dialog without a label still hands over on the seventh
    // tick.
    ++_cdCount;
    if (!label) return;
    engine::SceneObject& pulsed = label->object();
    // Ends a pulse still running from the previous tick, so that two do not work on the scale at
    // once. The new one always returns to scale 1.
    motion::killTweensOf(pulsed);
    auto pulse = std::make_unique<motion::Sequence>();
    pulse->append(motion::scale(pulsed, 1.3f, 0.15));
    pulse->append(motion::scale(pulsed, 1, 0.15));
    motion::bindTo(*pulse, pulsed);
    motion::play(std::move(pulse));
    return;
  }
  if (label) label->object().setActive(false);
  handOver();
}

void CanvasDead::closeBtn() {
  if (closing) return;
  dialogs::buttonSound();
  handOver();
}

// Shared end of the countdown and the close button, both of which check `closing` first. Setting
// it here stops further ticks while the closing transition plays.
void CanvasDead::handOver() {
  closing = true;
  dialogs::closeWithTransition(object());
  OnDisableSound();
  dialogs::instantiateDialog("CanvasFail", LayerControl::OnlyUi);
}

// Shared end of the three ways to pay. The callers have checked `closing` and taken the payment,
// so nothing is charged here.
void CanvasDead::revive() {
  closing = true;
  addMoves(kReviveMoves);
  dialogs::closeWithTransition(object());
  OnDisableSound();
}

void CanvasDead::videoRelive() {
  if (closing || isWatchVideo) return;
  dialogs::buttonSound();
  QuorbisSDK::ReliveByVideo();
  // Set before the video is requested: if the answer came during the call itself, setting the flag
  // afterwards would hold the countdown for good.
  isWatchVideo = true;
  SDKManager::ShowRewardVideo(
      std::nullopt, sdk::ports::AD_FROM::GAME_ADD_STEP,
      [self = engine::Handle<CanvasDead>(this)](bool success) {
        CanvasDead* dead = self.get();
        // The handle is empty if the dialog was destroyed before the answer arrived.
        if (!dead) return;
        dead->isWatchVideo = false;
        // `closing` is checked again because the close, diamond and gold buttons do not look at
        // isWatchVideo. A player who paid while the video was pending does not get the moves
        // twice. A failed video only lets the countdown go on.
        if (success && !dead->closing) dead->revive();
      },
      false);
}

void CanvasDead::videoReliveDiamond() {
  if (closing) return;
  dialogs::buttonSound();
  QuorbisSDK::ReliveByDiamond();
  // The cost is passed as a negative change, and false means it was not taken. The dialog then
  // stays open with its price unchanged.
  if (!SDKManager::UpdateDiamond(-_diamondCost)) {
    refused(true);
    return;
  }
  // Worked out before revive() starts the closing, so the store afterwards needs no member of the
  // dialog.
  const std::int64_t raised = dialogs::raisedPrice({_diamondCost, _increase, _diamondCostLimit, true});
  revive();
  Storage::setInt(kRevivePriceKey, static_cast<int>(raised));
}

void CanvasDead::videoReliveGold() {
  if (closing) return;
  dialogs::buttonSound();
  QuorbisSDK::ReliveByGold();
  // The gold price is a constant, so unlike the diamond path nothing is stored after the purchase.
  if (!SDKManager::UpdateGold(-kReviveGold)) {
    refused(false);
    return;
  }
  revive();
}

void CanvasDead::setBtnEnable(bool enabled) {
  setButtons(btnList, enabled);
}

// --- CanvasFail ----------------------------------------------------------------------------------------------

void CanvasFail::start() {
  // The goals are left out when no parent is set; the replay works without them.
  if (engine::SceneObject* parent = parentTran.get()) createRemainingGoalIcons(*parent);
}

void CanvasFail::restartBtn() {
  if (closing) return;
  // Set before the replay starts, so a second press on either button cannot start it again.
  closing = true;
  dialogs::buttonSound();
  if (GameControll* game = GameControll::instance()) game->replayGame();
  dialogs::closeWithTransition(object());
}

// --- CanvasBuyProps ------------------------------------------------------------------------------------------

void CanvasBuyProps::start() {
  // The picture name is built once, here, so itemType has to be set before start(). Type 3 shows
  // "booster_3".
  if (ui::Image* picture = propImage.get()) picture->setSprite("booster_" + std::to_string(itemType));
  hideAdIcon(btnVideo);
  Init();
}

void CanvasBuyProps::Init() {
  const std::optional<std::vector<int>> list = configList(false);
  if (!list) return;
  // The start price is the default for the stored one, because boosterPrice() takes its price as
  // given. An empty list gives 0.
  const int first = list->empty() ? 0 : list->front();
  const dialogs::DiamondPrice price = dialogs::boosterPrice(list, Storage::getInt(kBoosterPriceKey, first));
  _diamondCost = price.price;
  _increase = price.increase;
  _diamondCostLimit = price.cap;
  if (ui::Text* label = diamondText.get()) label->setText(dialogs::priceLabel(_diamondCost));
}

// The one path that delivers a booster: itemType goes out with the event, and no moves are added.
void CanvasBuyProps::PayInDiamond() {
  if (closing) return;
  dialogs::buttonSound();
  if (!SDKManager::UpdateDiamond(-_diamondCost)) {
    refused(true);
    return;
  }
  // Set before the event goes out, so a press that arrives while its receivers run is ignored.
  closing = true;
  GameEvents::send(GameEvents::refreshItemStateAdd, itemType);
  dialogs::closeWithTransition(object());
  Storage::setInt(kBoosterPriceKey,
                  static_cast<int>(dialogs::raisedPrice({_diamondCost, _increase, _diamondCostLimit, true})));
  music_.restore();
}

void CanvasBuyProps::videoToGet() {
  if (closing || isWatchVideo) return;
  dialogs::buttonSound();
  // Set before the request for the same reason as in CanvasDead::videoRelive(). Here it only
  // blocks a second video, as this dialog has no countdown running.
  isWatchVideo = true;
  SDKManager::ShowRewardVideo(
      std::nullopt, sdk::ports::AD_FROM::GAME_ADD_STEP,
      [self = engine::Handle<CanvasBuyProps>(this)](bool success) {
        CanvasBuyProps* buy = self.get();
        if (!buy) return;
        buy->isWatchVideo = false;
        // A purchase or a close made while the video was pending has set `closing`, and the reward
        // is then not added.
        if (success && !buy->closing) buy->closeWithMoves();
      },
      false);
}

void CanvasBuyProps::PayInGold() {
  if (closing) return;
  dialogs::buttonSound();
  if (!SDKManager::UpdateGold(-kGoldPrice)) {
    refused(false);
    return;
  }
  closeWithMoves();
}

void CanvasBuyProps::closeBtn() {
  if (closing) return;
  dialogs::buttonSound();
  close();
}

// Shared end of the video and gold paths; it expects the payment to be settled already.
void CanvasBuyProps::closeWithMoves() {
  addMoves(kMoves);
  close();
}

// Unlike CanvasDead::handOver() this makes no fail dialog.
void CanvasBuyProps::close() {
  closing = true;
  dialogs::closeWithTransition(object());
  music_.restore();
}

void CanvasBuyProps::setBtnEnable(bool enabled) {
  setButtons(btnList, enabled);
}

// --- PanelNoMoves --------------------------------------------------------------------------------------------

void PanelNoMoves::showNoMove() {
  const engine::Handle<engine::SceneObject> owner(&object());
  const auto sound = engine::Callback<>::bind(*this, &PanelNoMoves::playTargetSound);
  DelayFunction::Static_RunFunctionForSeconds(sound, owner, 0.4f);
  // A second entry of the same callback would replace the first: the later sound gets a key of its own.
  DelayFunction::Static_RunFunctionForSeconds(
      engine::Callback<>::keyed(this, "PanelNoMoves.secondSound", [this] { playTargetSound(); }), owner, 2.1f);
  engine::SceneObject* banner = moveTran.get();
  auto run = std::make_unique<motion::Sequence>();
  // Without a banner the sequence holds only the final callback, so there is no slide to wait for
  // before the next dialog.
  if (banner) {
    run->append(motion::moveLocalY(*banner, 0, moveCenterTime));
    run->append(motion::moveLocalY(*banner, -10, 0.1));
    run->appendInterval(centerWaitTime);
    run->append(motion::moveLocalY(*banner, -50, 0.3));
    // With the default times the steps add up to 0.2 + 0.1 + 1 + 0.3 + 0.5 = 2.1 seconds. Changing
    // a time moves the next dialog but not the two sounds, whose delays are fixed above.
    run->append(motion::moveLocalY(*banner, static_cast<float>(ui::screenSize().height), centerToTopTime));
  }
  // Holds a handle and not `this`, so nothing is made if the panel is gone by the time the
  // sequence ends.
  run->appendCallback([self = engine::Handle<PanelNoMoves>(this)] {
    PanelNoMoves* panel = self.get();
    if (!panel) return;
    dialogs::instantiateDialog("Panelresurrection", LayerControl::OnlyUi);
    engine::destroy(panel->object());
  });
  motion::bindTo(*run, object());
  motion::play(std::move(run));
}

void PanelNoMoves::playTargetSound() {
  UserUtility::Instance()->PlaySound("sound_targetboard");
}

// --- PanelLose -----------------------------------------------------------------------------------------------

void PanelLose::start() {
  UserUtility::Instance()->PlaySound("失败界面");
  if (engine::SceneObject* parent = parentTran.get()) createRemainingGoalIcons(*parent);
}

void PanelLose::replayGame() {
  if (closing) return;
  closing = true;
  dialogs::buttonSound();
  if (GameControll* game = GameControll::instance()) game->replayGame();
  closeSelf();
}

// Shares the `closing` guard with replayGame(), so only the first of the two buttons pressed takes
// effect.
void PanelLose::OnCloseClick() {
  if (closing) return;
  closing = true;
  dialogs::buttonSound();
  if (GameControll* game = GameControll::instance()) game->ChangeGameState(STATE_LVL);
  closeSelf();
}

// Destroys the object directly, with no closing transition. It does not check `closing`; the
// callers do.
void PanelLose::closeSelf() {
  engine::destroy(object());
}

}  // namespace screens
