/*
 * Keeps marked descendants at their apparent size by dividing each one's recorded scale by the
 * factor the panel is multiplied by.
 */
#include "screens/anim/IgnoreTransition.h"

#include "core/util/CommonFunction.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace screens {

void MarkedScales::collect(const engine::SceneObject& panel) {
  ignore.clear();
  for (IgnoreTransition* mark : CommonFunction::GetComponentsInChildren<IgnoreTransition>(panel)) {
    ignore.emplace_back(mark);
    // Only indexes beyond those already recorded are added, so collecting again does not overwrite
    // a base scale; the pairing relies on an unchanged walk order.
    if (baseScales.size() < ignore.size()) baseScales.push_back(mark->transform().localScale());
  }
}

void MarkedScales::apply(engine::SceneObject& panel, engine::Vec3 base, float value) const {
  panel.transform().setLocalScale(base * value);
  // Returning here avoids a division by zero. At value 0.5 a mark recorded at scale 1 gets 2, and
  // 0.5 × 2 is 1 again.
  if (value == 0) return;
  for (std::size_t i = 0; i < ignore.size() && i < baseScales.size(); ++i) {
    if (IgnoreTransition* mark = ignore[i].get()) mark->transform().setLocalScale(baseScales[i] * (1.0f / value));
  }
}

}  // namespace screens
