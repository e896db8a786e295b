#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace engine {
class SceneObject;
}

namespace ui {

// A check box: a click flips isOn; the check mark object is shown while it is on.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  void awake() override;

  bool isOn() const { return isOn_; }
  // Notifies the listeners when the value changes, unless silently.
  void setIsOn(bool on, bool notify = true);

  engine::Handle<engine::SceneObject> checkmark;
  Listeners<bool> onValueChanged;

  void onPointerClick(PointerEventData& data) override;

 private:
  void showCheckmark();
  bool isOn_ = false;
  bool awake_ = false;
};

}  // namespace ui
