#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine {
class SceneObject;
}

namespace ui {

class Graphic;

// One hit of a raycast: the graphic and its object, with its place in the hit order (0 is the top).
struct RaycastResult {
  engine::Handle<engine::SceneObject> object;
  engine::Handle<Graphic> graphic;
  engine::Vec2 screenPosition;
  int index = -1;

  bool valid() const { return object.alive(); }
};

// What a pointer handler is told. Positions are screen points (pixels, origin bottom left).
struct PointerEventData {
  engine::Vec2 position;
  engine::Vec2 pressPosition;
  engine::Vec2 delta;  // since the previous pointer event
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  engine::Handle<engine::SceneObject> pointerPress;     // the object that took the press
  engine::Handle<engine::SceneObject> rawPointerPress;  // the object hit by the press
  engine::Handle<engine::SceneObject> pointerDrag;      // the object that takes the drag
  engine::Handle<engine::SceneObject> pointerEnter;     // the object under the pointer
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
};

// Components implement the handlers they need. An event goes to the hit object, or to its nearest
// parent with a handler of that kind.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& data) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& data) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& data) = 0;
};

}  // namespace ui
