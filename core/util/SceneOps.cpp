/*
 * Creates, copies, places and walks scene objects for the SceneOps template. Cloning looks up a
 * copy function for each component's type in one registry, which registerCopy must have filled
 * beforehand. The copied tree is built inactive, then placed, renamed and activated last. The
 * template loaders return nullptr when no object is loaded, and a parent counts only while it is
 * present.
 */
#include "core/util/SceneOps.h"

#include <set>
#include <unordered_map>

#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/World.h"

namespace scene_ops {

namespace {

// A function-local static is built on first use, so registrations made during static
// initialization find it ready.
std::unordered_map<std::type_index, ComponentCopy>& copies() {
  static std::unordered_map<std::type_index, ComponentCopy> registered;
  return registered;
}

// The copy stays inactive, so that no hook of its components runs before the whole tree is copied.
engine::SceneObject& copyTree(const engine::SceneObject& source, engine::SceneObject* parent,
                              std::set<std::string>& notCopied) {
  engine::SceneObject& copy = engine::createObject(source.name(), parent);
  copy.setActive(false);
  engine::Transform& t = copy.transform();
  t.setLocalPosition(source.transform().localPosition());
  t.setLocalRotation(source.transform().localRotation());
  t.setLocalScale(source.transform().localScale());
  for (const engine::Component* component : source.components()) {
    // The lookup is by exact type: a copy registered for a base class does not serve a derived
    // one.
    const std::type_info& type = typeid(*component);
    if (auto it = copies().find(type); it != copies().end())
      it->second(*component, copy);
    else
      notCopied.insert(engine::typeName(type));
  }
  for (const engine::Transform* child : source.transform().children()) {
    engine::SceneObject& childCopy = copyTree(child->object(), &copy, notCopied);
    // The child takes its own flag only after its subtree is complete; the root above it is still
    // inactive, so the tree does not wake yet.
    childCopy.setActive(child->object().activeSelf());
  }
  return copy;
}

}  // namespace

void registerCopy(std::type_index type, ComponentCopy copy) {
  // Registering a type again replaces its earlier copy function.
  copies().insert_or_assign(type, std::move(copy));
}

engine::SceneObject* cloneObject(const engine::SceneObject* source, engine::Transform* parent, bool resetRotation) {
  if (!isPresent(source)) return nullptr;
  std::set<std::string> notCopied;
  engine::SceneObject& copy = copyTree(*source, nullptr, notCopied);
  engine::Transform& t = copy.transform();
  if (isPresent(parent)) {
    t.setParent(parent, false);
    placeUnder(copy, parent, resetRotation);
  } else {
    // The copy is a root holding the source's local values, which differ from its world placement
    // when the source has a parent, so the world position and rotation are set here.
    t.setPosition(source->transform().position());
    t.setRotation(source->transform().rotation());
  }
  copy.setName(source->name() + "(Clone)");
  // notCopied is a set, so each type is reported once however many components of it the tree had.
  for (const std::string& type : notCopied)
    utilityEnv().logError("CloneGameObject: the " + type + " of " + source->name() + " cannot be copied");
  // This must stay last: it lets the hooks run, and they should find the tree complete, placed and
  // named.
  copy.setActive(source->activeSelf());
  return &copy;
}

engine::SceneObject* instancePrefab(std::string_view name, engine::Transform* parent, bool isSale, bool isRetain) {
  engine::SceneObject* object = utilityEnv().loadTemplate(name);
  // Without a present parent the instance is returned as loaded, and isSale and isRetain have no
  // effect.
  if (!object || !isPresent(parent)) return object;
  engine::Transform& t = object->transform();
  t.setParent(parent, true);
  if (isRetain) return object;
  t.setLocalPosition({0, 0, 0});
  t.setLocalRotation(0);
  // isSale starts the object at scale 0, so it stays invisible until something scales it up.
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
  // The local placement is reset even when no parent is present.
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({1, 1, 1});
  if (resetRotation) t.setLocalRotation(0);
}

std::vector<engine::SceneObject*> descendants(const engine::SceneObject& object) {
  std::vector<engine::SceneObject*> all;
  for (engine::Transform* child : object.transform().children()) {
    // Each child comes before its own descendants: children A (with B and C) and D give A, B, C,
    // D. Find takes the first match in this order.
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
    // A missing object is skipped but keeps its slot, so the others' shares do not shift.
    if (!isPresent(object)) continue;
    const float index = static_cast<float>(i);
    // With four objects and p 0.5, fromProgressOn activates indices 2 and 3, otherwise 0 and 1. At
    // p 0 the first form shows all and the second none; at p 1 it is the reverse.
    object->setActive(fromProgressOn ? p <= index / n : p >= (index + 1) / n);
  }
}

}  // namespace scene_ops
