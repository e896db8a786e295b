#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEvents.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

// Every graphic under the screen point that takes touches, top-most first: canvases by sorting order,
// then drawing order reversed. A graphic counts when it is a raycast target, active and enabled, its
// canvas groups block raycasts, its clipping masks contain the point and its raycast filters let it.
std::vector<RaycastResult> raycastAll(engine::Vec2 screenPoint);

// Calls fn on every enabled component of object that implements Handler; false when there was none.
// The object alone: no parent is asked. A handler may destroy the object; the rest are then skipped.
template <class Handler, class F>
bool execute(engine::SceneObject& object, F&& fn) {
  std::vector<engine::Handle<engine::Component>> targets;
  for (engine::Component* c : object.components())
    if (dynamic_cast<Handler*>(c) && c->isActiveAndEnabled()) targets.emplace_back(c);
  for (const engine::Handle<engine::Component>& target : targets)
    if (engine::Component* c = target.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<Handler*>(c));
  return !targets.empty();
}

// The object itself or its nearest parent that has an enabled Handler.
template <class Handler>
engine::SceneObject* handlerObject(engine::SceneObject* object) {
  for (engine::SceneObject* o = object; o; o = o->parent())
    for (engine::Component* c : o->components())
      if (dynamic_cast<Handler*>(c) && c->isActiveAndEnabled()) return o;
  return nullptr;
}

// Sends the pointer-click event to the object's own handlers (used to pass a click on to what lies below).
bool executeClick(engine::SceneObject& object, PointerEventData& data);

// The single pointer (mouse or first touch) and the keyboard. Input waits in a queue until the frame's
// input phase (processInput), where it is dispatched: down, up, click, enter, exit, begin-drag, drag,
// end-drag. A click needs the press and the release on the same click handler.
class EventSystem {
 public:
  static void pointerDown(engine::Vec2 screenPoint);
  static void pointerMove(engine::Vec2 screenPoint);
  static void pointerUp(engine::Vec2 screenPoint);
  static void keyDown(const std::string& key);  // lower-case names: "escape", "backspace", "return", ...
  static void textInput(const std::string& utf8);

  // Dispatches what is queued; the frame hook of the input phase calls this.
  static void processInput();

  // Distance in pixels the pointer must move from the press before dragging begins.
  static float dragThreshold();
  static void setDragThreshold(float pixels);

  // The pointer as of the last dispatched event.
  static engine::Vec2 pointerPosition();
  static bool pointerPressed();
  // Keys that went down in this frame's input phase.
  static bool wasKeyPressed(const std::string& key);

  // The object that receives typed text (an input field in focus); empty when none.
  static engine::Handle<engine::SceneObject> selected();
  static void setSelected(engine::SceneObject* object);
  // Receives the text typed and the editing keys while an object is selected.
  using TextSink = std::function<void(const std::string& text, const std::string& key)>;
  static void setTextSink(TextSink sink);

  // Forgets the queue, the pointer and the selection (tests and engine resets).
  static void reset();
};

}  // namespace ui
