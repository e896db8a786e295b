#pragma once

// The engine's own state and its access to the private parts of objects and components. Only the engine's
// source files include this.

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/InlineList.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/NeverDestroyed.h"

namespace engine {

struct EngineAccess {
  // The name is taken over by reference down to the object, so that a short one is moved once.
  static SceneObject* newObject(std::string&& name) { return new SceneObject(std::move(name)); }
  static bool& destroyed(EngineObject& o) { return o.destroyed_; }
  static bool& destroyQueued(EngineObject& o) { return o.destroyQueued_; }
  static void releaseSlot(EngineObject& o);

  static ComponentList& components(SceneObject& o) { return o.components_; }
  static bool& active(SceneObject& o) { return o.active_; }
  static bool& activeInHierarchy(SceneObject& o) { return o.activeInHierarchy_; }
  static bool& survives(SceneObject& o) { return o.survivesSceneLoad_; }
  static bool& underConstruction(SceneObject& o) { return o.underConstruction_; }
  static ChildList& children(Transform& t) { return t.children_; }
  static Transform*& parent(Transform& t) { return t.parent_; }

  static SceneObject*& object(Component& c) { return c.object_; }
  static unsigned& hooks(Component& c) { return c.hooks_; }
  static std::uint32_t& listIndex(Component& c) { return c.listIndex_; }
  static int& routineCount(Component& c) { return c.routineCount_; }
  static bool& awoken(Component& c) { return c.awoken_; }
  static bool& enabledHookRan(Component& c) { return c.enabledHookRan_; }
  static bool& enabled(Component& c) { return c.enabled_; }
  static bool& started(Component& c) { return c.started_; }
  static bool& startQueued(Component& c) { return c.startQueued_; }
};

namespace detail {

struct TimedDestroy {
  Handle<EngineObject> target;
  double due;
};

struct World {
  std::vector<SceneObject*> roots;        // creation order
  // Creation order. A collect empties the places of the freed components (nullptr) and closes the gaps once
  // they make up half the list, so that it does not walk the whole list for every few objects freed.
  std::vector<Component*> components;
  std::size_t componentGaps = 0;
  // Creation order, destroyed ones until the next collect, which walks only the lists they are in.
  std::vector<Component*> fixedUpdaters;  // types that override fixedUpdate
  std::vector<Component*> updaters;       // ... update
  std::vector<Component*> lateUpdaters;   // ... lateUpdate
  std::vector<Component*> startQueue;     // until the next runStarts
  std::vector<Handle<EngineObject>> destroyQueue;
  std::vector<Handle<EngineObject>> spareDestroyBatch;  // storage for processDestroys between frames
  std::vector<TimedDestroy> timedDestroys;
  double earliestTimedDestroy = INFINITY;  // a lower bound of their due times
  std::vector<std::unique_ptr<EngineObject>> graveyard;  // destroyed, freed at the next collect
  int busy = 0;                                          // >0 while the engine walks its lists or a hierarchy
  int nextInstanceId = 1;
};

// The one world.
extern constinit NeverDestroyed<World> worldInstance;
inline World& world() {
  return worldInstance.get();
}

// Frees what was destroyed and drops it from the lists; does nothing while the engine is busy. Most frames free
// nothing, which is told inline.
void freeGraveyard();
inline void collect() {
  const World& w = world();
  if (w.busy == 0 && !w.graveyard.empty()) freeGraveyard();
}

struct BusyScope {
  BusyScope() { ++world().busy; }
  ~BusyScope() {
    if (--world().busy == 0 && world().graveyard.size() > 256) collect();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

// A hook that throws is logged and the frame goes on, as with any other game error.
void reportHookException(const char* hook, const Component* component, const char* what);

template <class F>
void guarded(const char* hook, const Component* component, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    reportHookException(hook, component, e.what());
  } catch (...) {
    reportHookException(hook, component, "unknown exception");
  }
}

// The children of a transform as they are now, for a walk whose hooks may change them; up to eight are held in
// place, so that most walks allocate nothing.
using ChildrenNow = InlineList<Transform*, 8>;
inline ChildrenNow childrenNow(const Transform& parent) {
  return ChildrenNow(parent.children().begin(), parent.children().end());
}

// Hierarchy changes (Transform::setParent): keeps the roots list and the active state in step.
void parentChanged(SceneObject& object, Transform* oldParent);
void propagateActive(SceneObject& object);
void activateComponent(Component& component);
void deactivateComponent(Component& component);

// Frame steps carried out by the world.
void runStarts();
// The hook is a template argument, so that each walk calls it as a plain virtual call rather than through a
// member pointer (made for fixedUpdate, update and lateUpdate).
template <void (Component::*Hook)()>
void runComponentHook(std::vector<Component*>& list, const char* hookName);
// The destroys that are due: timed ones whose time has come, then the deferred ones (and what their hooks
// destroy). Most frames have none, which is told inline.
void carryOutDestroys();
inline void processDestroys() {
  const World& w = world();
  if (!w.destroyQueue.empty() || time::time() + 1e-6 >= w.earliestTimedDestroy) carryOutDestroys();
}
void destroyAllObjects();

// Routines (Routine.cpp).
void endRoutinesOf(Component& component);
void resumeRoutines(bool fixedStep);
void resetRoutines();

// Scenes (Scenes.cpp).
// Whether a scene load was requested during the frame; most frames have none, which is told inline.
extern constinit bool sceneLoadRequested;
void loadRequestedScene();
inline void processSceneLoad() {
  if (sceneLoadRequested) loadRequestedScene();
}
void resetScenes();

// Frames (Frame.cpp).
void resetFrame();

}  // namespace detail
}  // namespace engine
