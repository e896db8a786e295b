#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace ui {

// A weak reference to a component, given either directly or as the object that carries it; the component
// is looked up on first use. Templates set the object while its components may not be added yet.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* component) : component_(component) {}  // NOLINT: implicit, reads like a handle

  void setObject(engine::Handle<engine::SceneObject> object) {
    object_ = object;
    component_.reset();
  }

  T* get() const {
    if (!component_ && object_) component_ = object_->template getComponent<T>();
    return component_.get();
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  mutable engine::Handle<T> component_;
  engine::Handle<engine::SceneObject> object_;
};

}  // namespace ui
