#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Slider.h"
#include "sdk/ui/HiddenTapCounter.h"

class PromptCompt;

namespace screens {

// The pause and settings dialog "PanelPause": made by the HUD's pause button under the top layer. Music and
// sound sliders (stored as "MusicVolume" and "SoundVolume") and toggles, resume, restart, home, the update
// page, logout and exit (which resets the level, the boosters and the wallet after a prompt), and two hidden
// tap areas: the developer panel (see developerPanelThreshold) and a toast of the invitation code on every
// 4th tap. Resume, restart and home are guarded by isClick; every way out sets the time scale to 1.
class PanelPause final : public engine::Component {
 public:
  engine::Handle<ui::Slider> musicSlider, soundSlider;
  engine::Handle<engine::SceneObject> _imgMusic, _imgSound, m_UpdateBtn, m_updateRedPoint, m_LogoutBtn;
  bool isClick = false;
  HiddenTapCounter _count{std::nullopt};
  HiddenTapCounter _count2{3};

  void start() override;

  void RefreshIcon();
  void _changeUpdateBtnState(bool show);
  void OnBtnClose();
  void closeSelf();
  void OnBtnRestart();
  void OnBtnLevel();
  void OnBtnShengJi();
  void OnBtnLogout();
  void OnBtnExit();
  void onChangeMusicVolume(float value);
  void onChangeSoundVolume(float value);
  void OnMusic();
  void OnSound();
  void onGMTriggerClick();
  void onYQMTriggerClick();

  // The prompts' confirmations (the prompt hidden first when it is given).
  void logoutDone(PromptCompt* prompt);
  void exitConfirmed(PromptCompt* prompt);

 private:
  void backToLevels(PromptCompt* prompt);
};

}  // namespace screens
