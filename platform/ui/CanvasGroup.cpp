/*
 * Combines the enabled groups on an object and its ancestors by one shared walk up the parents.
 * With no group found, the results are full alpha, interaction allowed and raycasts blocked.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace ui {
namespace {
template <class F>
void forEachGroup(const engine::SceneObject& object, F f) {
  for (const engine::SceneObject* o = &object; o; o = o->parent())
    for (CanvasGroup* group : o->getComponents<CanvasGroup>())
      if (group->enabled()) f(*group);
}
}  // namespace

float groupAlpha(const engine::SceneObject& object) {
  float alpha = 1;
  // Each alpha is clamped before multiplying: 0.5 under 0.5 gives 0.25, and a 3 counts as 1.
  forEachGroup(object, [&](const CanvasGroup& g) { alpha *= std::clamp(g.alpha, 0.0f, 1.0f); });
  return alpha;
}

bool groupsAllowInteraction(const engine::SceneObject& object) {
  bool allowed = true;
  // One group that refuses is enough; a group further up cannot allow it again.
  forEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool groupsBlockRaycasts(const engine::SceneObject& object) {
  bool blocks = true;
  forEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace ui
