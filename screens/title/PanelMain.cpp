/*
 * Drives the title screen from its first display to the start of play. Starting puts the screen in
 * a waiting state and hands the SDK a callback; that callback, let through once by ready_, reports
 * the elapsed interval and picks the buttons through the login rules. The SDK login buttons reach
 * playGame through the SDK's answer, the normal login directly, and playGame starts the level on
 * the board. Scene handles may be empty, so visibility goes through two local helpers that accept
 * that.
 */
#include "screens/title/PanelMain.h"

#include <string>

#include "board/GameControll.h"
#include "core/components/MyDebug.h"
#include "core/data/LocalData.h"
#include "core/data/UserUtility.h"
#include "core/events/GameEvents.h"
#include "platform/ui/Text.h"
#include "screens/title/PageLinks.h"
#include "screens/title/TitleRules.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/Constants.h"
#include "sdk/events/EventMgr.h"
#include "sdk/game/SDKData.h"
#include "sdk/game/SDKManager.h"
#include "sdk/lang/Language.h"
#include "sdk/time/DataTimeHelper.h"
#include "sdk/ui/UIMgr.h"

namespace {

void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

// A missing object counts as hidden, so a login button absent from the scene does not keep
// BtnStart hidden.
bool shown(const engine::Handle<engine::SceneObject>& object) {
  const engine::SceneObject* o = object.get();
  return o && o->activeSelf();
}

void clickSound() {
  UserUtility::Instance()->OnBtnSound();
}

}  // namespace

void PanelMain::start() {
  if (ui::Text* version = gameVersionText.get()) version->setText("v." + applicationVersion());
  // Has to come before the read on the next line: outside "douy" the mark then shows even on a
  // first run, while in "douy" an unset key reads 0 and hides it.
  if (SDKData::Instance().Chanel() != "douy") LocalData::SetInt(kConsentKey, 1);
  show(imageSelect, LocalData::GetInt(kConsentKey, 0) == 1);
  show(TextLoading, true);
  show(BtnWechatLogin, false);
  show(BtnAppleLogin, false);
  show(BtnGustLogin, false);
  show(BtnStart, false);
  // The callback holds a handle, not this, because the answer may come after the panel is
  // destroyed; get() then gives null and nothing runs.
  SDKManager::init([panel = engine::Handle<PanelMain>(this)] {
    if (PanelMain* p = panel.get()) p->onSdkReady();
  });
  show(BtnStart, true);
}

void PanelMain::onSdkReady() {
  // The flag is set before the work below, so a repeated callback returns here even if it is
  // raised while that work runs.
  if (ready_) return;
  ready_ = true;
  MyDebug::Log("初始化成功!!");
  _loadOver();
  GameEvents::send(GameEvents::refreshItemStateAdd, 1);
  GameEvents::send(GameEvents::refreshItemState, 1);
  EventMgr::ins().send(EVENT_KEY::LANGUAGE_UPDATE);
}

void PanelMain::_loadOver() {
  show(TextLoading, false);
  const std::int64_t interval = DataTimeHelper::getTimestamp() - QuorbisSDK::StartTimeStamp();
  QuorbisSDK::SubmitEvent("pb_dl_qd_showLogin", "Interval", std::to_string(interval));
  const SDKData& data = SDKData::Instance();
  const screens::LoginButtons buttons =
      screens::loginButtonsFor(data.LoginOpt(), data.IsOpenRedBag(), data.IsNeedLogin());
  show(BtnWechatLogin, buttons.wechat);
  show(BtnGustLogin, buttons.guest);
  show(BtnAppleLogin, buttons.apple);
  // Reads the objects' own active flags, so it must follow the three calls above. With only the
  // guest option on and BtnGustLogin present, that button is active and BtnStart hides.
  show(BtnStart, !shown(BtnWechatLogin) && !shown(BtnAppleLogin) && !shown(BtnGustLogin));
}

void PanelMain::playGame() {
  clickSound();
  LocalData::SetInt(kConsentKey, 1);
  if (GameControll* board = GameControll::instance()) board->StartLevel(UserUtility::Instance()->NowLevel());
}

void PanelMain::OnNormalLogin() {
  playGame();
}

void PanelMain::OnWxLogin() {
  SDKManager::WxLogin([panel = engine::Handle<PanelMain>(this)](bool success) {
    if (PanelMain* p = panel.get()) p->onLoginAnswer(success);
  });
}

void PanelMain::OnAppleLogin() {
  SDKManager::AppleLogin([panel = engine::Handle<PanelMain>(this)](bool success) {
    if (PanelMain* p = panel.get()) p->onLoginAnswer(success);
  });
}

void PanelMain::onLoginAnswer(bool success) {
  // A failed login only adds the toast; play begins with either answer.
  if (!success) UIMgr::ins().ShowToastTip(Language::G_TOAST_TIPS5());
  playGame();
}

void PanelMain::onBtnSelect() {
  clickSound();
  // The mark's active flag is the toggle's only state; nothing is stored here.
  show(imageSelect, !shown(imageSelect));
}

void PanelMain::onLookBtn1() {
  screens::openTitlePage(screens::titlePageAddress(screens::TitlePage::UserAgreement, Constants::Language()));
}

void PanelMain::onLookBtn2() {
  onLookBtn1();
}

void PanelMain::onLookBtn3() {
  screens::openTitlePage(screens::titlePageAddress(screens::TitlePage::Privacy, Constants::Language()));
}

void PanelMain::onBtnAgeTip() {
  SDKManager::OpenAgeTipView();
}

void PanelMain::onBtnAddHP() {
  clickSound();
  UserUtility::Instance()->CostHP(100);
}

void PanelMain::onBtnAddGold() {
  clickSound();
  UserUtility::Instance()->CostGold(100);
}

void PanelMain::onBtnSetting() {
  clickSound();
}
void PanelMain::onBtnTurnTable() {
  clickSound();
}
void PanelMain::onBtnRedBag() {
  clickSound();
}
void PanelMain::onBtnWx() {
  clickSound();
}
