/*
 * Passes the movement of one object on to others, in two ways: a parent shifts its sons by its own
 * displacement, while a follower or lock puts its items exactly on itself. Binding runs through
 * the dispatcher: sons register under their event's name when they wake, and FindPositionSon then
 * hands them the parent, so a son must be awake before that call. Each mover compares its position
 * with m_framePos and acts only on a difference.
 */
#include "screens/motion/Followers.h"

#include <algorithm>

#include "core/events/DispathMethod.h"
#include "platform/engine/Engine.h"

namespace {

template <class T>
void addOnce(std::vector<engine::Handle<T>>& list, T& item) {
  // Handles of gone objects are pruned on each add, so the list doesn't grow with dead entries.
  std::erase_if(list, [](const engine::Handle<T>& h) { return !h.get(); });
  if (std::none_of(list.begin(), list.end(), [&](const engine::Handle<T>& h) { return h.get() == &item; }))
    list.emplace_back(&item);
}

template <class T>
void removeFrom(std::vector<engine::Handle<T>>& list, T& item) {
  std::erase_if(list, [&](const engine::Handle<T>& h) { return !h.get() || h.get() == &item; });
}

// Whether the object moved away from where it was last seen (the engine's vector equality).
bool moved(const engine::Transform& t, Vector3 seen) {
  return !nearlyEqual(t.position(), seen);
}

void placeAll(const std::vector<engine::Handle<engine::SceneObject>>& objects, Vector3 position) {
  for (const auto& handle : objects)
    if (engine::SceneObject* o = handle.get()) o->transform().setPosition(position);
}

const engine::ResetHook resetControl{"screens.PositionFollowControl", engine::ResetLayer::Screens,
                                     [] { PositionFollowControl::m_control.reset(); }};

}  // namespace

engine::Handle<PositionFollowControl> PositionFollowControl::m_control;

// --- PositionEventParent

void PositionEventParent::AddSon(engine::SceneObject& son) {
  addOnce(m_sons, son);
}

void PositionEventParent::RemoveSon(engine::SceneObject& son) {
  removeFrom(m_sons, son);
}

void PositionEventParent::AddFollow(PositionFollow& follow) {
  addOnce(m_followsons, follow);
}

void PositionEventParent::RemoveFollow(PositionFollow& follow) {
  removeFrom(m_followsons, follow);
}

void PositionEventParent::FindPositionSon() {
  // The position is recorded before sons bind, so a move made earlier isn't added to them on the
  // next step.
  m_framePos = transform().position();
  DispathMethod::dispathEvent(std::string(PositionEventName(m_Event)), std::any(this));
}

void PositionEventParent::Reset() {
  m_framePos = transform().position();
}

void PositionEventParent::SetPosition() {
  // A difference too small to count leaves m_framePos alone, so slow drift adds up until it passes
  // as a move.
  if (!moved(transform(), m_framePos)) return;
  const Vector3 now = transform().position();
  // A parent going from x 2 to x 5 gives an offset of 3, and a son at x 10 lands on 13, keeping
  // its distance.
  m_offset = now - m_framePos;
  m_framePos = now;
  for (const auto& handle : std::vector(m_sons))
    if (engine::SceneObject* son = handle.get()) son->transform().setPosition(son->transform().position() + m_offset);
  // Followers run after the sons have moved, so one sitting on a son passes on the new position in
  // the same frame.
  for (const auto& handle : std::vector(m_followsons))
    if (PositionFollow* follow = handle.get()) follow->SetPosition();
}

void PositionEventParent::awake() {
  Reset();
}

void PositionEventParent::update() {
  SetPosition();
}

// --- PositionEventSon

namespace {
DispathMethod::MethodDelgate onParentOf(PositionEventSon& son) {
  return DispathMethod::MethodDelgate::bind(son, &PositionEventSon::OnParent);
}
}  // namespace

void PositionEventSon::awake() {
  // m_Event must keep its value from here on, because stopListening rebuilds the name from it.
  DispathMethod::registerEvent(std::string(PositionEventName(m_Event)), onParentOf(*this));
}

void PositionEventSon::stopListening() {
  DispathMethod::removeEvent(std::string(PositionEventName(m_Event)), onParentOf(*this));
}

void PositionEventSon::OnParent(std::any object) {
  PositionEventParent* found = nullptr;
  // The pointer form of any_cast gives null for another type instead of throwing, so such a call
  // binds nothing.
  if (auto* p = std::any_cast<PositionEventParent*>(&object)) found = *p;
  parent = found;
  if (PositionEventParent* bound = parent.get()) {
    bound->AddSon(this->object());
    follows.clear();
    for (PositionFollow* follow : this->object().getComponentsInChildren<PositionFollow>(true)) {
      follows.emplace_back(follow);
      bound->AddFollow(*follow);
    }
  }
  if (!isMul) stopListening();
}

void PositionEventSon::onDestroy() {
  stopListening();
  PositionEventParent* bound = parent.get();
  if (!bound) return;
  bound->RemoveSon(object());
  for (const auto& handle : follows)
    if (PositionFollow* follow = handle.get()) bound->RemoveFollow(*follow);
}

// --- PositionFollow

void PositionFollow::SetPosition() {
  if (!moved(transform(), m_framePos)) return;
  m_framePos = transform().position();
  placeAll(m_sons, m_framePos);
}

void PositionFollow::awake() {
  // Sons keep their places until the first move after this.
  m_framePos = transform().position();
}

void PositionFollow::update() {
  SetPosition();
}

// --- PositionFollowControl

void PositionFollowControl::AddiItem(PositionFollow& follow) {
  if (PositionFollowControl* control = m_control.get()) addOnce(control->list, follow);
}

void PositionFollowControl::RemoveItem(PositionFollow& follow) {
  if (PositionFollowControl* control = m_control.get()) removeFrom(control->list, follow);
}

void PositionFollowControl::awake() {
  m_control = this;
}

// --- PositionFollowLock

void PositionFollowLock::Zero() {
  m_framePos = transform().position();
  placeAll(m_Items, m_framePos);
}

// No awake sets m_framePos, so it starts at the origin: a lock standing elsewhere places its items
// on its first update.
void PositionFollowLock::FastUpdate() {
  if (moved(transform(), m_framePos)) Zero();
}

void PositionFollowLock::update() {
  FastUpdate();
}
