/*
 * Switches the privacy dialog between its two button styles and closes both dialogs at most once
 * each, guarded by closing_.
 */
#include "screens/title/PanelYinSi.h"

#include "core/data/UserUtility.h"
#include "platform/engine/World.h"

void PanelYinSi::SetStyle(bool twoButtons) {
  for (const auto& shown : Btn1ShowList)
    if (engine::SceneObject* o = shown.get()) o->setActive(!twoButtons);
  for (const auto& shown : Btn2ShowList)
    if (engine::SceneObject* o = shown.get()) o->setActive(twoButtons);
}

void PanelYinSi::close(bool accepted) {
  if (closing_) return;
  closing_ = true;
  UserUtility::Instance()->OnBtnSound();
  // Moving the callback into a local keeps it alive during the call; an empty one is skipped and
  // the dialog still closes.
  if (std::function<void(bool)> callback = std::move(cb_)) callback(accepted);
  engine::destroy(object());
}

void PanelAgeTip::OnBtnClose() {
  if (closing_) return;
  closing_ = true;
  UserUtility::Instance()->OnBtnSound();
  engine::destroy(object());
}
