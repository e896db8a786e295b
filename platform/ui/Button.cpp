/*
 * Pointer clicks and click() share one path, which checks the button's state before calling
 * listeners.
 */
#include "platform/ui/Button.h"

namespace ui {

void Button::onPointerClick(PointerEventData&) {
  click();
}

void Button::click() {
  if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

}  // namespace ui
