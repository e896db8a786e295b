/*
 * Turns pointer events into click, double-click and long-press reports. The pointer handlers only
 * record state; update() does the timing and invokes the listeners, and does neither while showBtn
 * is off.
 */
#include "core/components/ButtonExtension.h"

#include "core/config/ConfigDev.h"
#include "platform/engine/Time.h"

void ButtonExtension::start() {
  SetDebug();
}

void ButtonExtension::SetDebug() {
  showBtn = ConfigDev::i().isShowDebugBtn;
  showButtons(showBtn);
}

void ButtonExtension::forClick() {
  if (showBtn) showButtons(false);
}

void ButtonExtension::forLongPressBtn() {
  if (showBtn) showButtons(true);
}

void ButtonExtension::showButtons(bool show) {
  for (const auto& button : btnList)
    if (engine::SceneObject* o = button.get()) o->setActive(show);
}

void ButtonExtension::update() {
  if (!showBtn) return;
  const float dt = engine::time::deltaTime();
  if (isDown && !(responseOnceByPress && isPress)) {
    downTime += dt;
    if (downTime > pressDurationTime) {
      isPress = true;
      onPress.invoke();
    }
  }
  // The interval runs from the first click and later ones do not restart it: with 0.5, clicks at 0
  // and 0.4 s give one onDoubleClick at about 0.5 s.
  if (clickTimes > 0) {
    clickIntervalTime += dt;
    if (clickIntervalTime >= doubleClickIntervalTime) {
      const int clicks = clickTimes;
      clickIntervalTime = 0;
      clickTimes = 0;
      if (clicks == 1)
        onClick.invoke();
      else
        onDoubleClick.invoke();
    }
  }
}

void ButtonExtension::onPointerDown(ui::PointerEventData&) {
  isDown = true;
  downTime = 0;
}

void ButtonExtension::onPointerUp(ui::PointerEventData&) {
  isDown = false;
}

void ButtonExtension::onPointerExit(ui::PointerEventData&) {
  isDown = false;
  isPress = false;
}

void ButtonExtension::onPointerClick(ui::PointerEventData&) {
  // onPointerUp leaves isPress set so that the click ending a long press is recognised and dropped
  // here.
  if (isPress) {
    isPress = false;
    return;
  }
  ++clickTimes;
}
