/*
 * Supplies what drawable UI elements share: a guaranteed RectTransform, the box as screen points,
 * the touch test and the final draw colour.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

void Graphic::awake() {
  if (!getComponent<RectTransform>()) object().addComponent<RectTransform>();
}

void Graphic::setAlpha(float a) {
  // Rounds to the nearest of 256 steps: 0.5 becomes 128, which alpha() reads back as about 0.502.
  color_.a = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
}

// Adds the component if it is absent, so callers get a valid reference even before awake.
RectTransform& Graphic::rectTransform() const {
  RectTransform* rect = getComponent<RectTransform>();
  if (!rect) rect = &object().addComponent<RectTransform>();
  return *rect;
}

ScreenQuad Graphic::screenQuad() const {
  const auto corners = rectTransform().worldCorners();
  ScreenQuad quad;
  for (std::size_t i = 0; i < 4; ++i) quad[i] = {corners[i].x, corners[i].y};
  return quad;
}

bool Graphic::hitTest(engine::Vec2 screenPoint) const {
  if (!rectTransform().containsScreenPoint(screenPoint)) return false;
  // Starts at the graphic itself; disabled filters have no say.
  for (const engine::SceneObject* o = &object(); o; o = o->parent())
    for (engine::Component* c : o->components())
      if (const auto* filter = dynamic_cast<const RaycastFilter*>(c); filter && c->enabled())
        if (!filter->isRaycastLocationValid(screenPoint)) return false;
  return true;
}

media::Color Graphic::drawColor(float groupAlpha) const {
  media::Color c = media::withAlphaFactor(media::multiply(color_, stateTint_), groupAlpha);
  if (gray_) {
    // The weights add up to 1000, so white stays 255; pure red gives 76. Alpha is untouched.
    const auto y = static_cast<std::uint8_t>((c.r * 299 + c.g * 587 + c.b * 114) / 1000);
    c.r = c.g = c.b = y;
  }
  return c;
}

}  // namespace ui
