#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/util/OrderedDict.h"
#include "core/util/UtilityEnv.h"
#include "core/util/Vectors.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/motion/Clip.h"

using ObjectHandle = engine::Handle<engine::SceneObject>;

// Present: set and not destroyed, the engine's test for a live object.
inline bool isPresent(const engine::EngineObject* object) {
  return object && !object->isDestroyed();
}
inline bool isPresent(const engine::Transform* t) {
  return t && isPresent(&t->object());
}

namespace scene_ops {
engine::SceneObject* instancePrefab(std::string_view name, engine::Transform* parent, bool isSale, bool isRetain);
// A new instance, activated, and placed under parent when there is one.
engine::SceneObject* activeInstance(std::string_view name, engine::Transform* parent);
// Under parent (when present) at position 0, rotation 0 and scale 1.
void placeUnder(engine::SceneObject& object, engine::Transform* parent, bool resetRotation = true);
std::vector<engine::SceneObject*> descendants(const engine::SceneObject& object);

// Adds a copy of one component to an object (see registerComponentCopy).
using ComponentCopy = std::function<void(const engine::Component& from, engine::SceneObject& to)>;
void registerCopy(std::type_index type, ComponentCopy copy);
// A copy of the object's tree (see CloneGameObject); under parent at position 0 and scale 1, the rotation reset
// too when asked. nullptr when the object is missing.
engine::SceneObject* cloneObject(const engine::SceneObject* source, engine::Transform* parent, bool resetRotation);
}  // namespace scene_ops

// Lets CloneGameObject copy components of type T: the copy is added to the new object, takes the original's
// enabled flag, and copyFields fills it from the original before any of its hooks run. Handles that the fields
// hold are copied as they are, so they still name what the original's name.
template <class T>
requires std::derived_from<T, engine::Component>
void registerComponentCopy(std::function<void(const T& from, T& to)> copyFields) {
  scene_ops::registerCopy(typeid(T),
                          [copyFields = std::move(copyFields)](const engine::Component& from, engine::SceneObject& to) {
                            T& copy = to.addComponent<T>();
                            copy.setEnabled(from.enabled());
                            if (copyFields) copyFields(static_cast<const T&>(from), copy);
                          });
}

// Creating scene objects from templates, finding children and components, switching and destroying
// objects. Lists of objects are lists of handles. Library is the library itself: each has its own cache.
template <class Library>
struct SceneOps {
  // Template id to the one instance InstancePrefabCache made for it; lives for the whole run.
  static inline OrderedDict<std::string, ObjectHandle> InstanceCache;

  static engine::SceneObject* InstancePrefab(std::string_view name, engine::Transform* parent = nullptr,
                                             bool isSale = false, bool isRetain = false) {
    return scene_ops::instancePrefab(name, parent, isSale, isRetain);
  }
  // Activated, placed under parent, and its first T on it or its active descendants.
  template <class T>
  static T* InstancePrefab(std::string_view name, engine::Transform* parent = nullptr) {
    engine::SceneObject* root = scene_ops::activeInstance(name, parent);
    return root ? root->getComponentInChildren<T>() : nullptr;
  }
  static engine::SceneObject* InstancePrefabOriginal(std::string_view name, engine::Transform* parent = nullptr) {
    engine::SceneObject* object = utilityEnv().loadTemplate(name);
    if (object && isPresent(parent)) object->transform().setParent(parent, true);
    return object;
  }
  template <class T>
  static T* InstancePrefabCache(std::string_view name, engine::Transform* parent, bool& cached) {
    const std::string key(name);
    if (auto it = InstanceCache.find(key); it != InstanceCache.end() && isPresent(it->second.get())) {
      cached = true;
      engine::SceneObject& object = *it->second;
      object.setActive(false);
      object.setActive(true);  // so that its enable hooks run again
      object.transform().setAsLastSibling();
      return object.getComponentInChildren<T>();
    }
    cached = false;
    engine::SceneObject* root = scene_ops::activeInstance(name, parent);
    registerCacheReset();
    InstanceCache[key] = ObjectHandle(root);
    return root ? root->getComponentInChildren<T>() : nullptr;
  }
  template <class T>
  static T* GetItem(std::string_view name, engine::Transform* parent, int index, std::vector<engine::Handle<T>>& list) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)].get();
    T* created = InstancePrefab<T>(name, parent);
    list.emplace_back(created);
    return created;
  }
  template <class T>
  static T* PushItem(std::string_view name, engine::Transform* parent, std::vector<engine::Handle<T>>& pool) {
    while (!pool.empty()) {
      T* pooled = pool.front().get();
      pool.erase(pool.begin());
      if (!isPresent(pooled)) continue;  // destroyed while pooled
      pooled->object().setActive(true);
      scene_ops::placeUnder(pooled->object(), parent, false);
      return pooled;
    }
    T* created = InstancePrefab<T>(name, parent);
    if (created) scene_ops::placeUnder(created->object(), parent, false);
    return created;
  }
  template <class T>
  static std::vector<engine::Handle<T>> Recycle(const std::vector<engine::Handle<T>>& list) {
    std::vector<engine::Handle<T>> pool;
    for (const auto& entry : list) {
      if (T* item = entry.get(); isPresent(item)) {
        item->object().setActive(false);
        pool.push_back(entry);
      }
    }
    return pool;
  }
  static engine::Transform* CreateGameObject(std::string name, engine::Transform* parent = nullptr);

  // A copy of a live object and its descendants: names, own active flags, local placement, child order, and
  // the components whose type has a copy registered (registerComponentCopy); each other component type is
  // left out with an error line. The copy's root is named with "(Clone)" and its hooks run once the whole
  // tree is there. Without a parent it stands as a root where the original stands; with one, it is placed
  // under it at position 0 and scale 1, keeping its own rotation.
  static engine::SceneObject* CloneGameObject(const engine::SceneObject* object, engine::Transform* parent = nullptr) {
    return scene_ops::cloneObject(object, parent, false);
  }
  // The same for the object of a component, its rotation reset too under a parent; gives the copy's
  // counterpart of the component (nullptr when its type is not copied).
  template <class T>
  requires std::derived_from<T, engine::Component>
  static T* CloneGameObject(const T* component, engine::Transform* parent = nullptr) {
    if (!isPresent(component)) return nullptr;
    engine::SceneObject* copy = scene_ops::cloneObject(&component->object(), parent, true);
    if (!copy) return nullptr;
    const std::vector<T*> originals = component->object().template getComponents<T>();
    const std::vector<T*> copies = copy->template getComponents<T>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
      if (originals[i] == component) return copies[i];
    }
    return nullptr;
  }
  static void Static_InitParent(engine::SceneObject* object, engine::Transform* parent, Vector3 position,
                                Vector3 rotation, Vector3 scale);

  static std::vector<engine::SceneObject*> GetChildFormList(const engine::SceneObject& object) {
    return scene_ops::descendants(object);
  }
  static engine::SceneObject* Find(const engine::SceneObject& object, std::string_view name) {
    for (engine::SceneObject* d : scene_ops::descendants(object)) {
      if (d->name() == name) return d;
    }
    return nullptr;
  }
  // The T of the first descendant of that name, looking again from each parent up to the root.
  template <class T>
  static T* GetComponentsByName(const engine::SceneObject& object, std::string_view name) {
    for (const engine::SceneObject* level = &object; level; level = level->parent()) {
      if (engine::SceneObject* found = Find(*level, name)) return found->getComponent<T>();
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> GetComponentsInChildren(const engine::SceneObject& object) {
    std::vector<T*> found;
    for (engine::Transform* child : object.transform().children()) {
      if (T* own = child->object().getComponent<T>()) found.push_back(own);
      for (T* below : GetComponentsInChildren<T>(child->object())) found.push_back(below);
    }
    return found;
  }
  template <class T>
  static std::vector<T*> GetComponentsInChildren2(const engine::SceneObject& object) {
    return GetComponentsInChildren<T>(object);
  }
  template <class T>
  static T* GetComponentInChildren(const engine::SceneObject& object) {
    const auto all = GetComponentsInChildren<T>(object);
    return all.empty() ? nullptr : all.front();
  }

  // Clip name to length in seconds (a later clip of a name replacing an earlier); no clips give an empty map.
  static void ReSolveAnimationClipsLengthToDic(const std::vector<motion::ClipData>* clips,
                                               OrderedDict<std::string, float>& lengths) {
    lengths = {};
    if (!clips) return;
    for (const auto& clip : *clips) lengths[clip.name] = clip.length;
  }

  template <class... Objects>
  static void SetActive(bool active, Objects*... objects) {
    (setIfPresent(objects, active), ...);
  }
  template <class... Transforms>
  static void SetActive2(bool active, Transforms*... transforms) {
    ((isPresent(transforms) ? transforms->object().setActive(active) : void()), ...);
  }
  static void SetActive3(bool active, const std::vector<ObjectHandle>& list);
  static void ShowItem(const std::vector<ObjectHandle>& list, int index);
  static void SetObjcetProgress(const std::vector<ObjectHandle>& list, float progress);
  static void SetObjcetProgressIndex(const std::vector<ObjectHandle>& list, int index);
  static void SetObjcetProgress2(const std::vector<ObjectHandle>& list, float progress);

  static void Destroy(engine::SceneObject* object);
  static void DestroyList(std::vector<ObjectHandle>& list);
  static void DestroyChild(engine::SceneObject* object);
  static void HideScenesGameObject(std::string_view name);

 private:
  static void registerCacheReset() {
    static const engine::ResetHook hook{"core.SceneOps.InstanceCache." + engine::typeName(typeid(Library)),
                                        engine::ResetLayer::Core, [] { InstanceCache.clear(); }};
  }
  static void setIfPresent(engine::SceneObject* object, bool active) {
    if (isPresent(object)) object->setActive(active);
  }
};

#include "core/util/SceneOps.inl"
