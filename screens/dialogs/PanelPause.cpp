/*
 * Drives the pause dialog: it loads the stored volumes into the sliders, passes changes on to
 * storage and audio, and routes the buttons out of the pause. Resume and restart end in closeSelf
 * directly, while home, logout and exit get there through backToLevels. Logout and exit first ask
 * through openPrompt. Callbacks that may arrive late hold engine::Handle objects and check them,
 * because the dialog or the prompt can be gone by then.
 */
#include "screens/dialogs/PanelPause.h"

#include "board/GameControll.h"
#include "core/data/LocalData.h"
#include "core/data/UserUtility.h"
#include "platform/engine/BuildKind.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "screens/audio/AudioControl.h"
#include "screens/boot/LayerControl.h"
#include "screens/dialogs/DialogSupport.h"
#include "sdk/CommFun.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/facade/FacadeEntries.h"
#include "sdk/game/SDKManager.h"
#include "sdk/lang/Language.h"
#include "sdk/ports/Ports.h"
#include "sdk/storage/Storage.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/UIMgr.h"

namespace screens {
namespace {

// Slider values strictly below this count as muted: 0.005 shows the muted icon, 0.02 does not.
constexpr float kMuted = 0.01f;
constexpr int kPromptFontSize = 34;
constexpr float kInviteToastSeconds = 3;

// Does nothing for an empty handle, so callers need no check of their own for objects a template
// leaves out.
void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

// Opens "PromptPanel" with the content, both buttons, a close action that hides it, and the confirmation.
void openPrompt(const std::string& content, std::function<void(PromptCompt&)> onConfirm) {
  // The content and the confirmation are captured by value, so they stay valid whenever showUI
  // runs this setup.
  UIMgr::ins().showUI<PromptCompt>("PromptPanel", [content, onConfirm = std::move(onConfirm)](PromptCompt& prompt) {
    prompt.init(content);
    prompt.setFontSize(kPromptFontSize, prompt._normalTipsFontSize);
    prompt.showConfirm(true);
    prompt.showClose(true);
    // Both button callbacks hold this handle and not the reference, so a click after the prompt is
    // gone has no effect.
    engine::Handle<PromptCompt> held(&prompt);
    prompt.setCloseCB([held] {
      if (PromptCompt* p = held.get()) p->hide(true);
    });
    prompt.setConfirmCB([held, onConfirm] {
      if (PromptCompt* p = held.get()) onConfirm(*p);
    });
  });
}

}  // namespace

void PanelPause::start() {
  isClick = false;
  ConfigData* config = QuorbisSDK::Config();
  // A missing configuration counts as a debug switch that is off.
  _count = HiddenTapCounter(developerPanelThreshold(config && config->DebugSwitch(), engine::isDeveloperBuild()));
  _count2 = HiddenTapCounter(3);
  // Full volume (1) is the fallback when nothing has been stored yet.
  if (ui::Slider* music = musicSlider.get()) music->setValue(LocalData::GetFloat("MusicVolume", 1), false);
  if (ui::Slider* sound = soundSlider.get()) sound->setValue(LocalData::GetFloat("SoundVolume", 1), false);
  // Has to follow the two setValue calls, because it reads the sliders and not the stored values.
  RefreshIcon();
  _changeUpdateBtnState(sdk::facade::IsHaveNewVersion(applicationVersion()));
}

// Leaves an icon as it is when its slider is missing.
void PanelPause::RefreshIcon() {
  if (ui::Slider* music = musicSlider.get()) setShown(_imgMusic, music->value() < kMuted);
  if (ui::Slider* sound = soundSlider.get()) setShown(_imgSound, sound->value() < kMuted);
}

void PanelPause::_changeUpdateBtnState(bool show) {
  setShown(m_updateRedPoint, show);
}

void PanelPause::OnBtnClose() {
  if (isClick) return;
  // Not cleared again by the handlers, since the dialog is on its way out; a second click on
  // resume, restart or home is ignored.
  isClick = true;
  CommFun::PlaySound(Sound::BUTTON_CLOSE);
  // Switches the shared effect layer back on before the dialog goes. The developer-panel tap takes
  // this path as well.
  setShown(LayerControl::LayerEffect, true);
  closeSelf();
}

// The time scale is global and outlives the dialog, so it is restored here before the object is
// destroyed; without that the game would keep whatever scale the pause had set.
void PanelPause::closeSelf() {
  engine::time::setTimeScale(1);
  engine::destroy(object());
}

void PanelPause::OnBtnRestart() {
  // Sent before the isClick check, so repeated clicks are still reported although they do not
  // restart again.
  dialogs::report("pb_sz_cl_restart");
  if (isClick) return;
  isClick = true;
  dialogs::buttonSound();
  if (GameControll* game = GameControll::instance()) game->StartLevel(game->mPlayLevelId);
  closeSelf();
}

void PanelPause::OnBtnLevel() {
  if (isClick) return;
  isClick = true;
  dialogs::buttonSound();
  // No prompt is involved here, hence nullptr.
  backToLevels(nullptr);
}

void PanelPause::OnBtnShengJi() {
  dialogs::report("pb_sz_cl_update");
  dialogs::buttonSound();
  sdk::facade::JumpToUpdateView();
}

void PanelPause::OnBtnLogout() {
  dialogs::report("pb_sz_cl_logout");
  dialogs::buttonSound();
  engine::time::setTimeScale(1);
  engine::Handle<PanelPause> self(this);
  openPrompt(Language::G_LOGOUT_Tips(), [self](PromptCompt& prompt) {
    engine::Handle<PromptCompt> held(&prompt);
    prompt.setCloseCB([held] {
      if (PromptCompt* p = held.get()) p->hide(true);
    });
    // Logout answers through a callback, by which time the dialog or the prompt may be gone.
    // Without the dialog nothing more happens; without the prompt logoutDone receives null, which
    // backToLevels accepts.
    SDKManager::Logout([self, held] {
      if (PanelPause* pause = self.get()) pause->logoutDone(held.get());
    });
  });
}

void PanelPause::OnBtnExit() {
  dialogs::report("pb_sz_cl_exit");
  dialogs::buttonSound();
  engine::time::setTimeScale(1);
  engine::Handle<PanelPause> self(this);
  // Unlike logout there is no answer to wait for: confirming goes straight to exitConfirmed.
  openPrompt(Language::G_EXIT_Tips(), [self](PromptCompt& prompt) {
    if (PanelPause* pause = self.get()) pause->exitConfirmed(&prompt);
  });
}

void PanelPause::logoutDone(PromptCompt* prompt) {
  backToLevels(prompt);
}

void PanelPause::exitConfirmed(PromptCompt* prompt) {
  EventMgr::ins().send(EVENT_KEY::ON_SET_LEVEL, EventParam{0, {}, {}});
  EventMgr::ins().send(EVENT_KEY::CLEAR_PROP);
  sdk::ports::RedBag& wallet = sdk::ports::redBag();
  // Empties the wallet by adding the negative of what it holds: a balance of 1250 gets -1250 and
  // ends at 0. Gold and diamonds follow the same way, and the reset is done before the return to
  // the level list.
  wallet.AddBalance(sdk::ports::EShopType::Balance, -wallet.balance(), false);
  wallet.AddBalance(sdk::ports::EShopType::Gold, -wallet.gold(), false);
  wallet.AddBalance(sdk::ports::EShopType::Diamond, -wallet.diamond(), false);
  backToLevels(prompt);
}

// Shared end of home, logout and exit. closeSelf sits outside the game check, so the dialog goes
// and time resumes even without a GameControll.
void PanelPause::backToLevels(PromptCompt* prompt) {
  if (prompt) prompt->hide(true);
  if (GameControll* game = GameControll::instance()) {
    game->clearnUiEfflayer();
    game->ChangeGameState(STATE_LVL);
  }
  closeSelf();
}

void PanelPause::onChangeMusicVolume(float value) {
  // Stored first and regardless of AudioControl, so start finds the value next time even when no
  // audio object took it.
  LocalData::SetFloat("MusicVolume", value);
  if (AudioControl* audio = AudioControl::Instance()) audio->updateMusicVolume(value);
  RefreshIcon();
}

void PanelPause::onChangeSoundVolume(float value) {
  // Uses its own key and its own audio call, so the two volumes stay independent.
  LocalData::SetFloat("SoundVolume", value);
  if (AudioControl* audio = AudioControl::Instance()) audio->updateSoundVolume(value);
  RefreshIcon();
}

void PanelPause::OnMusic() {
  dialogs::buttonSound();
  UserUtility* user = UserUtility::Instance();
  if (user->U_music()) {
    user->StopGameMusic(false);
  } else {
    user->ResumeGameMusic();
  }
  RefreshIcon();
}

void PanelPause::OnSound() {
  dialogs::buttonSound();
  UserUtility* user = UserUtility::Instance();
  // One name serves as getter without an argument and as setter with one; this flips the stored
  // switch.
  user->U_sound(!user->U_sound());
  RefreshIcon();
}

void PanelPause::onGMTriggerClick() {
  // Every tap has to reach tap(), since that call does the counting; the rest runs when it answers
  // true.
  if (!_count.tap()) return;
  // Closes the pause first, which also restores the time scale, and then opens the developer
  // panel.
  OnBtnClose();
  UIMgr::ins().showUI<Panel>("GMPanel");
}

void PanelPause::onYQMTriggerClick() {
  if (!_count2.tap()) return;
  UIMgr::ins().ShowToastTip(Storage::getString("IC", "null"), std::nullopt, kInviteToastSeconds);
}

}  // namespace screens
