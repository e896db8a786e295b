#pragma once

#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace ui {

// Runs its click listeners when pressed and released on it while interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  Listeners<> onClick;

  void onPointerClick(PointerEventData& data) override;
  // As if the player clicked it (for code and tests); nothing when not interactable.
  void click();
};

}  // namespace ui
