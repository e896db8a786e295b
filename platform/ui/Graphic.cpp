#include "platform/ui/Graphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/media/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

DrawContext::DrawContext(media::Renderer& renderer) : renderer_(renderer) {}

media::TextRenderer& DrawContext::text() {
  return renderer_.text();
}

std::shared_ptr<media::Texture> DrawContext::createTexture(const media::Image& image) {
  return renderer_.createTexture(image);
}

namespace {
struct Placement {
  media::RectF dst;
  float angleDegrees;
};

// The quad as an upright rectangle turned about its centre, in renderer pixels (origin top left).
Placement place(const ScreenQuad& q, float screenHeight) {
  const engine::Vec2 centre = (q[0] + q[2]) * 0.5f;
  const float width = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y);
  const float height = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y);
  // Counter-clockwise on screen (y up) is clockwise for the renderer (y down).
  const float angle = -std::atan2(q[3].y - q[0].y, q[3].x - q[0].x) * 180.0f / std::numbers::pi_v<float>;
  return {{centre.x - width / 2, screenHeight - centre.y - height / 2, width, height},
          std::abs(angle) < 0.01f ? 0.0f : angle};
}
}  // namespace

void DrawContext::fill(const ScreenQuad& quad, media::Color color) {
  const Placement p = place(quad, static_cast<float>(renderer_.height()));
  renderer_.fill(p.dst, color, p.angleDegrees, {p.dst.w / 2, p.dst.h / 2});
}

void DrawContext::texture(const std::shared_ptr<media::Texture>& texture, const media::RectI& source,
                          const ScreenQuad& quad, media::Color color) {
  const Placement p = place(quad, static_cast<float>(renderer_.height()));
  renderer_.draw(texture, source, p.dst, color, p.angleDegrees, {p.dst.w / 2, p.dst.h / 2});
}

void DrawContext::sprite(const media::Sprite& sprite, const ScreenQuad& quad, media::Color color) {
  if (sprite.valid()) texture(sprite.texture, sprite.source, quad, color);
}

void Graphic::awake() {
  if (!getComponent<RectTransform>()) object().addComponent<RectTransform>();
}

void Graphic::setAlpha(float a) {
  color_.a = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
}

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
  for (const engine::SceneObject* o = &object(); o; o = o->parent())
    for (engine::Component* c : o->components())
      if (const auto* filter = dynamic_cast<const RaycastFilter*>(c); filter && c->enabled())
        if (!filter->isRaycastLocationValid(screenPoint)) return false;
  return true;
}

media::Color Graphic::drawColor(float groupAlpha) const {
  media::Color c = media::withAlphaFactor(media::multiply(color_, stateTint_), groupAlpha);
  if (gray_) {
    const auto y = static_cast<std::uint8_t>((c.r * 299 + c.g * 587 + c.b * 114) / 1000);
    c.r = c.g = c.b = y;
  }
  return c;
}

}  // namespace ui
