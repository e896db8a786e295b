#pragma once

#include "platform/engine/Component.h"

namespace ui {

// Fades and locks a whole subtree: alpha multiplies over every graphic below (groups inside groups
// multiply too); interactable false turns off the selectables below; blocksRaycasts false lets touches
// pass through the subtree's graphics.
class CanvasGroup : public engine::Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The product of the enabled groups' alpha on the object and its parents.
float groupAlpha(const engine::SceneObject& object);
bool groupsAllowInteraction(const engine::SceneObject& object);
bool groupsBlockRaycasts(const engine::SceneObject& object);

}  // namespace ui
