#include "core/util/SceneOps.h"

#include "platform/engine/Transform.h"

namespace scene_ops {

engine::SceneObject* instancePrefab(std::string_view name, engine::Transform* parent, bool isSale, bool isRetain) {
  engine::SceneObject* object = utilityEnv().loadTemplate(name);
  if (!object || !isPresent(parent)) return object;
  engine::Transform& t = object->transform();
  t.setParent(parent, true);
  if (isRetain) return object;
  t.setLocalPosition({0, 0, 0});
  t.setLocalRotation(0);
  t.setLocalScale(isSale ? Vector3{0, 0, 0} : Vector3{1, 1, 1});
  return object;
}

engine::SceneObject* activeInstance(std::string_view name, engine::Transform* parent) {
  engine::SceneObject* object = utilityEnv().loadTemplate(name);
  if (!object) return nullptr;
  object->setActive(true);
  if (isPresent(parent)) placeUnder(*object, parent);
  return object;
}

void placeUnder(engine::SceneObject& object, engine::Transform* parent, bool resetRotation) {
  engine::Transform& t = object.transform();
  if (isPresent(parent)) t.setParent(parent, true);
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({1, 1, 1});
  if (resetRotation) t.setLocalRotation(0);
}

std::vector<engine::SceneObject*> descendants(const engine::SceneObject& object) {
  std::vector<engine::SceneObject*> all;
  for (engine::Transform* child : object.transform().children()) {
    all.push_back(&child->object());
    for (engine::SceneObject* below : descendants(child->object())) all.push_back(below);
  }
  return all;
}

void setEachBy(const std::vector<ObjectHandle>& list, float progress, bool fromProgressOn) {
  const float p = progress < 0 ? 0 : progress > 1 ? 1 : progress;
  const float n = static_cast<float>(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    engine::SceneObject* object = list[i].get();
    if (!isPresent(object)) continue;
    const float index = static_cast<float>(i);
    object->setActive(fromProgressOn ? p <= index / n : p >= (index + 1) / n);
  }
}

}  // namespace scene_ops
