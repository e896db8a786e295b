#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

// Creating, destroying and finding scene objects. The returned references and pointers are valid for the
// current call only; keep a Handle to find an object again later.
namespace engine {

// A new active object, a root unless a parent is given (placed at the parent's origin).
SceneObject& createObject(std::string name = "New Object", SceneObject* parent = nullptr);

// Destroys at the end of the current frame (or of the next one, when called between frames). The object and
// its components keep working, and handles keep reading them, until then. Children go with their parent.
void destroy(SceneObject& object);
void destroy(Component& component);
// Destroys once this many seconds of scaled time have passed, at the end of that frame.
void destroy(SceneObject& object, float delaySeconds);
void destroy(Component& component, float delaySeconds);
// Destroys now: onDisable and onDestroy run before this returns, and handles read gone after it. Not for an
// object whose own hook is running: use destroy() there.
void destroyImmediate(SceneObject& object);
void destroyImmediate(Component& component);

template <class T>
void destroy(const Handle<T>& handle) {
  if (T* target = handle.get()) destroy(*target);
}
template <class T>
void destroyImmediate(const Handle<T>& handle) {
  if (T* target = handle.get()) destroyImmediate(*target);
}

// Root objects of the loaded scenes, in creation order.
std::vector<SceneObject*> rootObjects();

// Every live component in creation order (destroyed ones excluded).
std::vector<Component*> allComponents();

namespace detail {
// The engine's own list in creation order; it may still hold destroyed components and the empty places
// (nullptr) of freed ones, and grows while hooks run.
const std::vector<Component*>& componentList();
}  // namespace detail

// The first component of type T, in creation order, on an object active in the hierarchy; nullptr when none.
template <class T>
T* findObjectOfType() {
  const std::vector<Component*>& list = detail::componentList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (auto* t = dynamic_cast<T*>(list[i]); t && !t->isDestroyed() && t->object().activeInHierarchy()) return t;
  return nullptr;
}
template <class T>
std::vector<T*> findObjectsOfType() {
  std::vector<T*> found;
  const std::vector<Component*>& list = detail::componentList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (auto* t = dynamic_cast<T*>(list[i]); t && !t->isDestroyed() && t->object().activeInHierarchy())
      found.push_back(t);
  return found;
}
// The first object with this exact name that is active in the hierarchy, roots first, then depth first.
SceneObject* findObject(std::string_view name);

// Returns the process to a clean state: every object is destroyed (their hooks run), routines end, then every
// hook of the reset registry runs (Reset.h: each layer's process-wide state, highest layer first), then time,
// frame count, time scale and random seed go back to their start values and the scene is none. What other
// layers plugged in stays: frame hooks, component types, registered scenes and templates. Test fixtures call
// only this.
void reset();

}  // namespace engine
