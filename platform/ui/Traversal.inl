#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ui::detail {

template <class Visit>
void walk(engine::Transform& t, float alpha, bool blocks, std::vector<const RectTransform*>& masks, Visit& visit) {
  engine::SceneObject& o = t.object();
  if (!o.activeInHierarchy()) return;
  bool pushedMask = false;
  for (engine::Component* c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
      blocks = blocks && group->blocksRaycasts;
    }
  }
  for (engine::Component* c : o.components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(c); graphic && c->isActiveAndEnabled())
      visit(GraphicVisit{graphic, alpha, blocks, &masks});
  }
  if (auto* mask = o.getComponent<RectMask>(); mask && mask->enabled()) {
    if (auto* rect = o.getComponent<RectTransform>()) {
      masks.push_back(rect);
      pushedMask = true;
    }
  }
  for (engine::Transform* child : t.children()) walk(*child, alpha, blocks, masks, visit);
  if (pushedMask) masks.pop_back();
}

}  // namespace ui::detail

template <class Visit>
void ui::forEachGraphic(Visit&& visit) {
  std::vector<const RectTransform*> masks;
  for (Canvas* canvas : canvasesInDrawOrder()) {
    masks.clear();
    detail::walk(canvas->transform(), 1.0f, true, masks, visit);
  }
}
