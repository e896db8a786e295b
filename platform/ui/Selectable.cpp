/*
 * Turns a widget's interactable and pressed flags into the tint of its graphic. The setter and the
 * pointer handlers change their flag first and then call refreshTint, which reads both.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace ui {

void Selectable::awake() {
  if (!targetGraphic) targetGraphic = getComponent<Graphic>();
  refreshTint();
}

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  refreshTint();
}

bool Selectable::isInteractable() const {
  return interactable_ && groupsAllowInteraction(object());
}

void Selectable::onPointerDown(PointerEventData&) {
  pressed_ = isInteractable();
  refreshTint();
}

void Selectable::onPointerUp(PointerEventData&) {
  pressed_ = false;
  refreshTint();
}

void Selectable::onPointerExit(PointerEventData&) {
  pressed_ = false;
  refreshTint();
}

void Selectable::refreshTint() {
  Graphic* graphic = targetGraphic.get();
  if (!graphic) return;
  // Tested before pressed_, so a widget switched off in the middle of a press greys at once.
  if (!isInteractable()) {
    graphic->setStateTint({200, 200, 200, 128});
  } else if (pressed_) {
    graphic->setStateTint({200, 200, 200, 255});
  } else {
    graphic->setStateTint(media::colors::white);
  }
}

}  // namespace ui
