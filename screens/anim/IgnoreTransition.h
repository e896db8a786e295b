#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// Marks a descendant of a panel that keeps its apparent size while the panel's transition scales it: the
// transition gives it its recorded local scale divided by the panel's factor. It does nothing itself.
class IgnoreTransition : public engine::Component {};

namespace screens {

// The marked descendants of a panel (depth first, the panel itself excluded) and the local scales they had
// when first recorded; entry i pairs with marked descendant i.
struct MarkedScales {
  std::vector<engine::Handle<IgnoreTransition>> ignore;
  std::vector<engine::Vec3> baseScales;

  // Takes the panel's marked descendants again and records the scale of each one not recorded yet. Recorded
  // scales are kept across openings: a panel closed half-way leaves its marks at a scaled size.
  void collect(const engine::SceneObject& panel);
  // Panel scale = base × value; each mark i gets baseScales[i] / value. A value of 0 leaves the marks.
  void apply(engine::SceneObject& panel, engine::Vec3 base, float value) const;
};

}  // namespace screens
