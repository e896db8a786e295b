#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace ui {

class RectTransform;

// A value between minValue and maxValue (0..1 by default), set by pressing or dragging along the
// slider's box from left to right. The fill box's right anchor and the handle's anchors follow the value.
class Slider : public Selectable, public DragHandler {
 public:
  void awake() override;

  float value() const { return value_; }
  void setValue(float v, bool notify = true);
  float normalizedValue() const;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

  ComponentRef<RectTransform> fillRect;
  ComponentRef<RectTransform> handleRect;
  Listeners<float> onValueChanged;

  void onPointerDown(PointerEventData& data) override;
  void onDrag(PointerEventData& data) override;

 private:
  void setFromPointer(const PointerEventData& data);
  void updateVisuals();
  float value_ = 0;
};

}  // namespace ui
