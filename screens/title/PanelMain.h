#pragma once

#include "core/sdk_api/SdkApi.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace ui {
class Text;
}

// The title screen, in a Chinese and an English variant (language): it shows the version and the consent
// mark, starts the SDK once, and when the SDK is ready shows the login buttons the configuration asks for, or
// the start button. Starting play begins the player's current level on the board.
//
// Its start sequence runs the first time it is shown (its object starts inactive in the scene): version text,
// "IS_YSXY" = 1 outside the channel "douy", the mark shown when "IS_YSXY" is 1, the loading line shown and the
// four buttons hidden, SDKManager::init with the ready callback, then the start button shown. The ready
// callback runs once, and not at all after the panel is gone.
class PanelMain : public engine::Component {
 public:
  // Fields set in the scene.
  engine::Handle<ui::Text> gameVersionText;
  engine::Handle<engine::SceneObject> imageSelect, TextLoading, BtnStart, BtnWechatLogin, BtnAppleLogin, BtnGustLogin;
  sdk_api::ELanguage language = sdk_api::ELanguage::CN;  // the app language this variant is for

  static constexpr const char* kConsentKey = "IS_YSXY";

  void start() override;

  // The SDK's ready callback: the debug line, _loadOver, the hammer button's redraw, LANGUAGE_UPDATE. Once.
  void onSdkReady();
  void _loadOver();

  // Button actions.
  void playGame();
  void OnNormalLogin();
  void OnWxLogin();
  void OnAppleLogin();
  void onBtnSelect();
  void onLookBtn1();
  void onLookBtn2();
  void onLookBtn3();
  void onBtnAgeTip();
  void onBtnAddHP();
  void onBtnAddGold();
  void onBtnSetting();
  void onBtnTurnTable();
  void onBtnRedBag();
  void onBtnWx();

  bool CheckYinSi() const { return true; }
  // Called by the board when it shows a level; there is nothing to redraw.
  void UpdateText() {}

  bool isReady() const { return ready_; }

 private:
  void onLoginAnswer(bool success);

  bool ready_ = false;
};
