// Non-generic members of SceneOps, shared by both libraries through scene_ops.
#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace scene_ops {
void setEachBy(const std::vector<ObjectHandle>& list, float progress, bool fromProgressOn);
}  // namespace scene_ops

template <class Library>
engine::Transform* SceneOps<Library>::CreateGameObject(std::string name, engine::Transform* parent) {
  engine::SceneObject& object = engine::createObject(std::move(name));
  if (isPresent(parent)) scene_ops::placeUnder(object, parent);
  return &object.transform();
}

template <class Library>
void SceneOps<Library>::Static_InitParent(engine::SceneObject* object, engine::Transform* parent, Vector3 position,
                                          Vector3 rotation, Vector3 scale) {
  if (!isPresent(object)) return;
  engine::Transform& t = object->transform();
  if (isPresent(parent)) t.setParent(parent, true);
  t.setLocalPosition(position);
  t.setLocalScale(scale);
  t.setLocalRotation(rotation.z);  // the engine turns objects about z only
}

template <class Library>
void SceneOps<Library>::SetActive3(bool active, const std::vector<ObjectHandle>& list) {
  for (const auto& entry : list) setIfPresent(entry.get(), active);
}

template <class Library>
void SceneOps<Library>::ShowItem(const std::vector<ObjectHandle>& list, int index) {
  for (std::size_t i = 0; i < list.size(); ++i) setIfPresent(list[i].get(), static_cast<int>(i) == index);
}

template <class Library>
void SceneOps<Library>::SetObjcetProgress(const std::vector<ObjectHandle>& list, float progress) {
  scene_ops::setEachBy(list, progress, false);
}

template <class Library>
void SceneOps<Library>::SetObjcetProgress2(const std::vector<ObjectHandle>& list, float progress) {
  scene_ops::setEachBy(list, progress, true);
}

template <class Library>
void SceneOps<Library>::SetObjcetProgressIndex(const std::vector<ObjectHandle>& list, int index) {
  for (std::size_t i = 0; i < list.size(); ++i) setIfPresent(list[i].get(), static_cast<int>(i) < index);
}

template <class Library>
void SceneOps<Library>::Destroy(engine::SceneObject* object) {
  if (isPresent(object)) engine::destroy(*object);
}

template <class Library>
void SceneOps<Library>::DestroyList(std::vector<ObjectHandle>& list) {
  for (const auto& entry : list) Destroy(entry.get());
  list.clear();
}

template <class Library>
void SceneOps<Library>::DestroyChild(engine::SceneObject* object) {
  if (!isPresent(object)) return;
  for (engine::Transform* child : object->transform().children()) Destroy(&child->object());
}

template <class Library>
void SceneOps<Library>::HideScenesGameObject(std::string_view name) {
  if (engine::SceneObject* found = engine::findObject(name); isPresent(found) && found->activeInHierarchy()) {
    found->setActive(false);
  }
}
