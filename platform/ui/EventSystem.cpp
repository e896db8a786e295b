/*
 * Queues pointer, key and text input and, when processInput runs, replays it in arrival order
 * against a freshly laid out UI. A pointer event raycasts the graphics, records the result in one
 * shared PointerEventData, updates hover and then calls handlers on the object found or its
 * nearest handling parent. A press fixes the targets that later moves and the release use.
 * Handlers may destroy objects, so targets are held as handles and read again after handlers have
 * run. Keys and text go to the sink of the selected object.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Traversal.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

namespace ui {
namespace {

// The pointer kinds use point; Key keeps the key name in text, and Text keeps the typed characters
// there.
struct Queued {
  enum class Kind { Down, Move, Up, Key, Text } kind;
  engine::Vec2 point;
  std::string text;
};

// Lives across frames: a press in one processInput call can be dragged or released in a later one.
// keysThisFrame is the exception, being emptied at the start of each call.
struct State {
  std::deque<Queued> queue;
  PointerEventData pointer;
  std::set<std::string> keysThisFrame;
  engine::Handle<engine::SceneObject> selected;
  EventSystem::TextSink textSink;
  float dragThreshold = 10;
};

State& state() {
  static State s;
  return s;
}

engine::SceneObject* topHitObject(const std::vector<RaycastResult>& hits) {
  return hits.empty() ? nullptr : hits.front().object.get();
}

// Exit from the objects no longer under the pointer, enter into the new ones (nearest handler up the tree).
// Handlers may destroy objects, so the chains are taken as handles before any handler runs.
std::vector<engine::Handle<engine::SceneObject>> chain(engine::SceneObject* from) {
  std::vector<engine::Handle<engine::SceneObject>> up;
  for (engine::SceneObject* o = from; o; o = o->parent()) up.emplace_back(o);
  return up;
}

// Moving from one button to its sibling under a shared panel exits the first and enters the
// second, while the panel gets neither call. Both passes run from the child upwards.
void updateHover(PointerEventData& data, engine::SceneObject* nowObject) {
  const engine::Handle<engine::SceneObject> before = data.pointerEnter;
  const engine::Handle<engine::SceneObject> now = nowObject;
  if (before == now) return;
  const auto leaving = chain(before.get());
  const auto entering = chain(now.get());
  auto contains = [](const std::vector<engine::Handle<engine::SceneObject>>& list,
                     const engine::Handle<engine::SceneObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  for (const auto& o : leaving)
    if (!contains(entering, o))  // still inside a shared parent: no exit there
      if (engine::SceneObject* target = o.get())
        execute<PointerExitHandler>(*target, [&](PointerExitHandler& h) { h.onPointerExit(data); });
  // Set between the two passes: exit handlers still see the old object in pointerEnter, enter
  // handlers already see the new one.
  data.pointerEnter = now;
  for (const auto& o : entering)
    if (!contains(leaving, o))
      if (engine::SceneObject* target = o.get())
        execute<PointerEnterHandler>(*target, [&](PointerEnterHandler& h) { h.onPointerEnter(data); });
}

void down(engine::Vec2 point) {
  PointerEventData& data = state().pointer;
  const std::vector<RaycastResult> hits = raycastAll(point);
  data.delta = point - data.position;
  data.position = point;
  data.pressPosition = point;
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  data.pressed = true;
  data.dragging = false;
  data.eligibleForClick = true;
  // Held as a handle because the hover handlers called next may destroy the object that was hit.
  const engine::Handle<engine::SceneObject> hit = topHitObject(hits);
  updateHover(data, hit.get());

  // Focus follows presses: a press elsewhere takes it from the selected input field.
  if (engine::SceneObject* selected = state().selected.get();
      selected && (!hit || !hit->transform().isChildOf(selected->transform())))
    EventSystem::setSelected(nullptr);

  // Where the press, the click and the drag go is settled before any handler runs.
  engine::SceneObject* downTarget = handlerObject<PointerDownHandler>(hit.get());
  // Without a down handler the press belongs to the nearest click handler, so an object that
  // handles clicks alone can still be matched at the release.
  data.pointerPress = downTarget ? downTarget : handlerObject<PointerClickHandler>(hit.get());
  data.rawPointerPress = hit;
  // The drag target is looked up separately and may be a parent of the pressed object, such as a
  // scrolling area around a button.
  data.pointerDrag = handlerObject<DragHandler>(hit.get());
  if (downTarget) execute<PointerDownHandler>(*downTarget, [&](PointerDownHandler& h) { h.onPointerDown(data); });
}

void move(engine::Vec2 point) {
  PointerEventData& data = state().pointer;
  const std::vector<RaycastResult> hits = raycastAll(point);
  data.delta = point - data.position;
  data.position = point;
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  updateHover(data, topHitObject(hits));
  if (!data.pressed) return;
  engine::SceneObject* dragTarget = data.pointerDrag.get();
  if (!dragTarget) return;
  if (!data.dragging) {
    const engine::Vec2 d = point - data.pressPosition;
    // Measured from the press, not from the last move, so slow movement adds up. With a threshold
    // of 10, a press at (0, 0) and a move to (6, 8) is exactly 10 pixels and begins the drag.
    if (std::hypot(d.x, d.y) < state().dragThreshold) return;
    data.dragging = true;
    execute<BeginDragHandler>(*dragTarget, [&](BeginDragHandler& h) { h.onBeginDrag(data); });
    // A drag that another object takes ends the press of the first one: no click follows.
    if (engine::SceneObject* press = data.pointerPress.get(); press && press != dragTarget) {
      execute<PointerUpHandler>(*press, [&](PointerUpHandler& h) { h.onPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress.reset();
    }
  }
  // Read again from the handle because the begin-drag and up handlers may have destroyed the
  // target. The move that begins a drag also delivers the first onDrag.
  if (engine::SceneObject* target = data.pointerDrag.get())
    execute<DragHandler>(*target, [&](DragHandler& h) { h.onDrag(data); });
}

void up(engine::Vec2 point) {
  PointerEventData& data = state().pointer;
  // A release without a press is dropped whole; not even the stored position changes.
  if (!data.pressed) return;
  const std::vector<RaycastResult> hits = raycastAll(point);
  data.delta = point - data.position;
  data.position = point;
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  const engine::Handle<engine::SceneObject> clickTarget = handlerObject<PointerClickHandler>(topHitObject(hits));

  if (engine::SceneObject* press = data.pointerPress.get()) {
    execute<PointerUpHandler>(*press, [&](PointerUpHandler& h) { h.onPointerUp(data); });
    // The up handler may have destroyed either object; their handles then read gone.
    engine::SceneObject* target = clickTarget.get();
    // Dragging by the pressed object itself leaves eligibleForClick set, so a release over it
    // still clicks. The order is up, click, then end-drag.
    if (data.eligibleForClick && target && target == data.pointerPress.get())
      execute<PointerClickHandler>(*target, [&](PointerClickHandler& h) { h.onPointerClick(data); });
  }
  if (data.dragging)
    if (engine::SceneObject* target = data.pointerDrag.get())
      execute<EndDragHandler>(*target, [&](EndDragHandler& h) { h.onEndDrag(data); });

  // Cleared only after the end-drag call, whose handler can still read the press data. The exit
  // handlers run below already see the pointer as released.
  data.pressed = false;
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress.reset();
  data.rawPointerPress.reset();
  data.pointerDrag.reset();
  // A lifted finger leaves whatever it was over.
  updateHover(data, nullptr);
}

}  // namespace

// Collects hits in the order the graphics are visited, then reverses them so the one drawn last
// comes first with index 0. The cheap flag and mask checks come before hitTest, which walks up the
// parents for filters.
std::vector<RaycastResult> raycastAll(engine::Vec2 point) {
  std::vector<RaycastResult> hits;
  forEachGraphic([&](const GraphicVisit& v) {
    if (!v.graphic->raycastTarget() || !v.blocksRaycasts) return;
    for (const RectTransform* mask : *v.masks)
      if (!mask->containsScreenPoint(point)) return;
    if (!v.graphic->hitTest(point)) return;
    hits.push_back({&v.graphic->object(), v.graphic, point, 0});
  });
  std::reverse(hits.begin(), hits.end());
  for (std::size_t i = 0; i < hits.size(); ++i) hits[i].index = static_cast<int>(i);
  return hits;
}

// Works on the caller's event data and checks neither the press target nor eligibleForClick. The
// result tells whether the object had an enabled click handler.
bool executeClick(engine::SceneObject& object, PointerEventData& data) {
  return execute<PointerClickHandler>(object, [&](PointerClickHandler& h) { h.onPointerClick(data); });
}

// This and the four functions below only append to the queue; no handler runs until processInput.
void EventSystem::pointerDown(engine::Vec2 p) {
  state().queue.push_back({Queued::Kind::Down, p, {}});
}
void EventSystem::pointerMove(engine::Vec2 p) {
  state().queue.push_back({Queued::Kind::Move, p, {}});
}
void EventSystem::pointerUp(engine::Vec2 p) {
  state().queue.push_back({Queued::Kind::Up, p, {}});
}
void EventSystem::keyDown(const std::string& key) {
  state().queue.push_back({Queued::Kind::Key, {}, key});
}
void EventSystem::textInput(const std::string& utf8) {
  state().queue.push_back({Queued::Kind::Text, {}, utf8});
}

void EventSystem::processInput() {
  State& s = state();
  s.keysThisFrame.clear();
  // The layout must be current before anything is hit.
  layoutCanvases();
  while (!s.queue.empty()) {
    // Taken out of the queue before dispatch, so a handler may queue more input or call reset
    // without disturbing this event. Input queued by a handler is dispatched in the same loop.
    const Queued event = std::move(s.queue.front());
    s.queue.pop_front();
    switch (event.kind) {
      case Queued::Kind::Down:
        down(event.point);
        break;
      case Queued::Kind::Move:
        move(event.point);
        break;
      case Queued::Kind::Up:
        up(event.point);
        break;
      case Queued::Kind::Key:
        // Recorded even when nothing is selected, so wasKeyPressed works without a focused field.
        // Repeats of a key within one call count once.
        s.keysThisFrame.insert(event.text);
        if (s.selected && s.textSink) s.textSink("", event.text);
        break;
      case Queued::Kind::Text:
        if (s.selected && s.textSink) s.textSink(event.text, "");
        break;
    }
  }
}

float EventSystem::dragThreshold() {
  return state().dragThreshold;
}
void EventSystem::setDragThreshold(float pixels) {
  // Negative values become 0, and at 0 the first move after a press begins the drag, whatever its
  // distance.
  state().dragThreshold = std::max(0.0f, pixels);
}
engine::Vec2 EventSystem::pointerPosition() {
  return state().pointer.position;
}
bool EventSystem::pointerPressed() {
  return state().pointer.pressed;
}
bool EventSystem::wasKeyPressed(const std::string& key) {
  return state().keysThisFrame.contains(key);
}

engine::Handle<engine::SceneObject> EventSystem::selected() {
  return state().selected;
}

// The old sink hears "deselect" while its object is still selected, and is then dropped. A new
// field must therefore call setTextSink after setSelected, not before. Selecting the current
// object again changes nothing and keeps its sink.
void EventSystem::setSelected(engine::SceneObject* object) {
  State& s = state();
  if (s.selected.get() == object) return;
  if (s.selected && s.textSink) s.textSink("", "deselect");
  s.selected = object;
  s.textSink = nullptr;
}

void EventSystem::setTextSink(TextSink sink) {
  state().textSink = std::move(sink);
}

// Drops everything silently: no exit, up or end-drag handler runs and the sink gets no "deselect".
// The drag threshold also returns to its default.
void EventSystem::reset() {
  State& s = state();
  s.queue.clear();
  s.pointer = {};
  s.keysThisFrame.clear();
  s.selected.reset();
  s.textSink = nullptr;
  s.dragThreshold = 10;
}

}  // namespace ui
