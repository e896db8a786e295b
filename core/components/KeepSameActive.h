#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

// Keeps target active exactly when origin is (in the hierarchy, or by its own flag), checked whenever this
// component is enabled or disabled.
class KeepSameActive : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> target;
  engine::Handle<engine::SceneObject> origin;
  bool isHierarchy = true;

  void onEnable() override { UpdateActive(); }
  void onDisable() override { UpdateActive(); }
  void UpdateActive();
};
