#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/PointerEvents.h"

// Long press and double click for a UI object, active only while the developer switch for debug buttons is
// on. A press held longer than pressDurationTime reports onPress; clicks are counted and reported
// doubleClickIntervalTime after the first one: one as onClick, two or more as onDoubleClick. The release that
// ends a long press is no click.
class ButtonExtension : public engine::Component,
                        public ui::PointerDownHandler,
                        public ui::PointerUpHandler,
                        public ui::PointerExitHandler,
                        public ui::PointerClickHandler {
 public:
  float pressDurationTime = 1.0f;
  bool responseOnceByPress = false;  // onPress once per press instead of every frame after the threshold
  float doubleClickIntervalTime = 0.5f;
  ui::Listeners<> onDoubleClick;
  ui::Listeners<> onPress;
  ui::Listeners<> onClick;

  bool isDown = false;
  bool isPress = false;  // a long press has been reported
  float downTime = 0;
  float clickIntervalTime = 0;
  int clickTimes = 0;
  bool showBtn = false;
  std::vector<engine::Handle<engine::SceneObject>> btnList;

  // Takes the debug-button switch and shows or hides the objects of btnList to match.
  void SetDebug();
  // Meant for the events: hide (click) or show (long press) the objects of btnList, in debug mode only.
  void forClick();
  void forLongPressBtn();

  void start() override;
  void update() override;

  void onPointerDown(ui::PointerEventData& data) override;
  void onPointerUp(ui::PointerEventData& data) override;
  void onPointerExit(ui::PointerEventData& data) override;
  void onPointerClick(ui::PointerEventData& data) override;

 private:
  void showButtons(bool show);
};
