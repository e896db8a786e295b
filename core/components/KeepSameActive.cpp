/*
 * Copies the origin's active state to the target, unless either handle is empty.
 */
#include "core/components/KeepSameActive.h"

void KeepSameActive::UpdateActive() {
  engine::SceneObject* to = target.get();
  engine::SceneObject* from = origin.get();
  if (!to || !from) return;
  to->setActive(isHierarchy ? from->activeInHierarchy() : from->activeSelf());
}
