#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

// Base of the scene-wide services: Instance() finds the one T in the loaded scenes, or creates it on an
// object of its own that survives scene loads. A service placed in a scene is its own instance from its
// creation on. A destroyed instance counts as absent, so the next use finds or creates another.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance();
  static T* i() { return Instance(); }

  // The creation step: this component becomes the instance.
  void awake() override { instance_ = static_cast<T*>(this); }

 private:
  inline static engine::Handle<T> instance_;
};

template <class T>
T* Singleton<T>::Instance() {
  if (T* alive = instance_.get()) return alive;

  instance_ = engine::findObjectOfType<T>();
  const std::size_t placed = engine::findObjectsOfType<T>().size();
  if (placed >= 2) {
    engine::logError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
        "scene might fix it.");
    return instance_.get();
  }
  if (!instance_) {
    engine::SceneObject& owner = engine::createObject("(singleton) " + engine::typeName<T>());
    instance_ = &owner.addComponent<T>();
    owner.setSurvivesSceneLoad();
  } else {
    engine::logInfo("[Singleton] Using instance already created: " + instance_->object().name());
  }
  return instance_.get();
}
