#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/engine/Callback.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;

// Base of every scene component. The engine calls the hooks below; override the ones you need.
//
// Order for one component:
//   awake      once, when the component is added to (or instantiated under) an object that is active in the
//              hierarchy; for an object that is not, at the object's first activation. Templates run it only
//              after the whole tree and every field is in place.
//   onEnable   right after awake, and each time the component becomes enabled and active in the hierarchy
//   start      once, at the start of the first frame in which the component is enabled and active
//   fixedUpdate, update, lateUpdate   each frame while enabled and active (after start)
//   onDisable  each time it stops being enabled and active, and before onDestroy
//   onDestroy  once, when it or its object is destroyed, only when awake ran
//   onApplicationPause(paused)  on every awoken component when the application pauses or resumes
//
// The engine only calls update, fixedUpdate and lateUpdate on types that override them, so an override costs
// something and a component without one costs nothing per frame. Hooks are public so that this can be seen;
// call them only through the engine.
class Component : public EngineObject {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}

  SceneObject& object() const { return *object_; }
  // Inline, defined in SceneObject.h (which completes the object).
  inline Transform& transform() const;
  inline const std::string& name() const;  // the object's name

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledHookRan_; }

  // Components of the same object, its children and its parents (see SceneObject).
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;

  // Runs the routine's first segment at once, then resumes it in the frame's routine phase (see Routine.h).
  // Every routine of a component ends when the component is destroyed.
  RoutineId startRoutine(Routine routine);
  // Does what starting a routine that waits `seconds` of scaled time and then calls `call` if `alsoAlive` still
  // lives would do (the same frame, among the routines in start order; a routine id that stopRoutine takes; it
  // ends with this component), without the routine's frame: for the many one-off waits of the game.
  RoutineId callAfterSeconds(float seconds, Callback<>&& call, Handle<EngineObject> alsoAlive);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

 private:
  friend struct EngineAccess;

  SceneObject* object_ = nullptr;
  unsigned hooks_ = 0;
  std::uint32_t listIndex_ = UINT32_MAX;  // its place in the engine's list of all components, when it is there
  int routineCount_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledHookRan_ = false;
  bool started_ = false;
  bool startQueued_ = false;
};

namespace detail {

enum HookFlags : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

// Which per-frame hooks T overrides: a member pointer still typed on Component means it does not.
template <class T>
constexpr unsigned hookFlags() {
  unsigned flags = 0;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) flags |= kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) flags |= kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) flags |= kLateUpdate;
  return flags;
}

}  // namespace detail
}  // namespace engine

#include "platform/engine/SceneObject.h"
