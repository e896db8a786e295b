#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace ui {

using engine::Vec2;

class RectTransform;

// Moves a content box inside a viewport box by dragging, kept within the viewport's edges.
// The normalised position is 0 at the left or bottom end of the content, 1 at the right or top end.
class ScrollRect : public engine::Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  ComponentRef<RectTransform> content;
  ComponentRef<RectTransform> viewport;  // the scroll view's own box when empty
  bool horizontal = false;
  bool vertical = true;
  Listeners<Vec2> onValueChanged;

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 position);

  void onBeginDrag(PointerEventData& data) override;
  void onDrag(PointerEventData& data) override;
  void onEndDrag(PointerEventData& data) override;

 private:
  RectTransform* viewBox() const;
  // How far the content's anchored position may move on each axis, from the low end.
  void limits(Vec2& low, Vec2& high) const;
  void clampContent();
  Vec2 dragStartContent_{};
  Vec2 dragStartPointer_{};
};

}  // namespace ui
