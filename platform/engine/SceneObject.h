#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentList.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace engine {

class SceneObject;

namespace detail {
Component& attachComponent(SceneObject& object, std::unique_ptr<Component> component, unsigned hooks);
}

// A node of the scene: a name, an active flag, a transform and components. Create one with
// engine::createObject or engine::instantiate (World.h, Templates.h); the engine owns it.
class SceneObject final : public EngineObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // The same, written into the name's own storage (no allocation once it has grown to the longest name).
  void assignName(std::string_view name) { name_.assign(name); }

  // Own flag, and whether it and all its parents are active. Changing it runs awake, onEnable and onDisable
  // on the components that change state, parents before children.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const { return transform_.parent() ? &transform_.parent()->object() : nullptr; }
  // The descendant at a slash path of child names, inactive ones included (see Transform::find).
  SceneObject* find(std::string_view path) const;

  // A scene load destroys every object whose root does not carry this mark. Marking a child marks its root.
  void setSurvivesSceneLoad(bool survives = true);
  bool survivesSceneLoad() const;

  // Adds a component; its awake and onEnable run at once when this object is active in the hierarchy.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    detail::attachComponent(*this, std::move(component), detail::hookFlags<T>());
    return ref;
  }

  std::vector<Component*> components() const;
  // The first component of type T on this object (enabled or not).
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = as<T>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    collect<T>(found);
    return found;
  }
  // This object first, then its descendants depth first; inactive objects are skipped unless asked for.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (Transform* child : transform_.children())
      if (T* found = child->object().getComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    collectInChildren<T>(found, includeInactive);
    return found;
  }
  // This object first, then its parents up to the root.
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent())
      if (includeInactive || o->activeInHierarchy_)
        if (T* found = o->getComponent<T>()) return found;
    return nullptr;
  }

 private:
  friend struct EngineAccess;
  explicit SceneObject(std::string&& name) : EngineObject(true), name_(std::move(name)), transform_(*this) {}

  // The component as a T, or null. A final component type is told by the exact type, which costs less than
  // a cast's search of the class tree.
  template <class T>
  static T* as(Component* c) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
      return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
      return dynamic_cast<T*>(c);
    }
  }
  template <class T>
  void collect(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = as<T>(c.get()); t && !c->isDestroyed()) out.push_back(t);
  }
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    collect<T>(out);
    for (Transform* child : transform_.children()) child->object().collectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  Transform transform_;
  ComponentList components_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool survivesSceneLoad_ = false;
  bool underConstruction_ = false;  // inside a template instantiation: hooks wait until it is complete
};

// Inline: components ask for their transform all the time.
inline Transform& Component::transform() const {
  return object_->transform();
}
inline const std::string& Component::name() const {
  return object_->name();
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return object_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent(bool includeInactive) const {
  return object_->getComponentInParent<T>(includeInactive);
}

}  // namespace engine
