/*
 * Shows or hides the help button whenever initialisation is reported finished, and opens the tips
 * panel when it is pressed.
 */
#include "screens/title/HelpBtnCompt.h"

#include "platform/engine/SceneObject.h"
#include "screens/title/WxTipPanel.h"
#include "sdk/CommFun.h"
#include "sdk/Sound.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/events/EventMgr.h"
#include "sdk/ui/UIMgr.h"

namespace {

// Registering and unregistering both build their handler here, so the two always name the same
// method.
EventHandler initOverHandler(HelpBtnCompt& button) {
  return EventHandler::bind(button, &HelpBtnCompt::OnInitOver);
}

}  // namespace

void HelpBtnCompt::awake() {
  // The subscription lasts until onDestroy(), so a button hidden by one INIT_OVER can be shown by
  // a later one.
  EventMgr::ins().register_(EVENT_KEY::INIT_OVER, initOverHandler(*this), this);
}

void HelpBtnCompt::onDestroy() {
  EventMgr::ins().unRegister(EVENT_KEY::INIT_OVER, initOverHandler(*this), this);
}

void HelpBtnCompt::OnInitOver(const EventParam*) {
  const ConfigData* config = sdk::config::currentConfig();
  // The switch is read first: with help off the panel table is not asked at all.
  const bool shown = config && config->IsOpenHelp() && CommFun::IsCanShow("HelpBtn");
  // A missing configuration hides the button too.
  object().setActive(shown);
}

void HelpBtnCompt::onOpenWxTips() {
  CommFun::Log("打开小贴士");
  UIMgr::ins().showUI<WxTipPanel>(WxTipPanel::kName);
  CommFun::PlaySound(Sound::BUTTON_CLICK);
}
