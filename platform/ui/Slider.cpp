/*
 * Turns a pointer position along the box into a value, and the value into anchors. Press and drag
 * both go through setFromPointer to setValue, which limits the value and moves the visuals before
 * it tells the listeners.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Slider::awake() {
  Selectable::awake();
  // setValue returns early when the value is unchanged, so the boxes are also placed once here.
  updateVisuals();
}

float Slider::normalizedValue() const {
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::setValue(float v, bool notify) {
  if (std::isnan(v)) return;
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  v = std::clamp(v, low, high);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

void Slider::onPointerDown(PointerEventData& data) {
  Selectable::onPointerDown(data);
  if (isInteractable()) setFromPointer(data);
}

void Slider::onDrag(PointerEventData& data) {
  if (isInteractable()) setFromPointer(data);
}

void Slider::setFromPointer(const PointerEventData& data) {
  const RectTransform* box = getComponent<RectTransform>();
  if (!box) return;
  const std::optional<Vec2> local = box->screenPointToLocal(data.position);
  const LocalRect r = box->rect();
  if (!local || r.width <= 0) return;
  // In a box 200 wide, a pointer 50 from the left gives 0.25, which is 2.5 in a range of 0 to 10.
  const float t = std::clamp((local->x - r.x) / r.width, 0.0f, 1.0f);
  setValue(minValue + (maxValue - minValue) * t);
}

void Slider::updateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) fill->setAnchors({0, fill->anchorMin().y}, {t, fill->anchorMax().y});
  if (RectTransform* handle = handleRect.get())
    handle->setAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
}

}  // namespace ui
