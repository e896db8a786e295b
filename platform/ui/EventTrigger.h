/*
 * Forwards seven pointer callbacks to listener lists, passing on the same event object, so changes
 * a listener makes to it reach the caller. The event system finds the component through the
 * handler interfaces it inherits.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/PointerEvents.h"

namespace ui {

// Pointer events of an object handed to functions that code binds at run time (a touch surface, a
// press-and-release pair).
class EventTrigger : public engine::Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerExitHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  // An empty list still counts as a handler: while enabled, this component ends the upward search
  // for press, click and drag targets, so a parent's handlers are not chosen.
  Listeners<PointerEventData&> pointerDown, pointerUp, pointerClick, pointerExit, beginDrag, drag, endDrag;

  void onPointerDown(PointerEventData& d) override { pointerDown.invoke(d); }
  void onPointerUp(PointerEventData& d) override { pointerUp.invoke(d); }
  void onPointerClick(PointerEventData& d) override { pointerClick.invoke(d); }
  void onPointerExit(PointerEventData& d) override { pointerExit.invoke(d); }
  void onBeginDrag(PointerEventData& d) override { beginDrag.invoke(d); }
  void onDrag(PointerEventData& d) override { drag.invoke(d); }
  void onEndDrag(PointerEventData& d) override { endDrag.invoke(d); }
};

}  // namespace ui
