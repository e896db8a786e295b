/*
 * Handles an object's active flag, path lookup and scene-load mark, using the transform tree to
 * reach parents and children.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/detail/EngineState.h"

namespace engine {

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  // An unchanged flag stops here, so propagation runs only for a real change.
  if (active == active_ || isDestroyed()) return;
  active_ = active;
  detail::propagateActive(*this);
}

SceneObject* SceneObject::find(std::string_view path) const {
  Transform* found = transform_.find(path);
  return found ? &found->object() : nullptr;
}

void SceneObject::setSurvivesSceneLoad(bool survives) {
  EngineAccess::survives(transform_.parent() ? transform_.parent()->root().object() : *this) = survives;
}

bool SceneObject::survivesSceneLoad() const {
  // Only the root's mark counts, so a child moved under another root takes on that root's.
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->object().survivesSceneLoad_;
}

std::vector<Component*> SceneObject::components() const {
  std::vector<Component*> list;
  for (const auto& c : components_)
    if (!c->isDestroyed()) list.push_back(c.get());
  return list;
}

}  // namespace engine
