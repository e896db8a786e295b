#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace ui {

// Base of the widgets a player operates. It tints its target graphic by state: pressed a little darker,
// not interactable greyed. A widget is interactable when its own flag is set and no canvas group above
// says otherwise.
class Selectable : public engine::Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerExitHandler {
 public:
  void awake() override;
  void onEnable() override { refreshTint(); }

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  bool isInteractable() const;

  ComponentRef<Graphic> targetGraphic;  // by default the graphic on the same object

  void onPointerDown(PointerEventData& data) override;
  void onPointerUp(PointerEventData& data) override;
  void onPointerExit(PointerEventData& data) override;

 protected:
  void refreshTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace ui
