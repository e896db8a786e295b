#include "platform/ui/Toggle.h"

#include "platform/engine/SceneObject.h"

namespace ui {

void Toggle::awake() {
  Selectable::awake();
  awake_ = true;
  showCheckmark();
}

void Toggle::setIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  showCheckmark();
  if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::onPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

void Toggle::showCheckmark() {
  // Before awake the template may still be building the mark's subtree.
  if (!awake_) return;
  if (engine::SceneObject* mark = checkmark.get()) mark->setActive(isOn_);
}

}  // namespace ui
