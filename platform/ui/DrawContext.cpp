#include "platform/ui/Graphic.h"

#include "platform/media/Renderer.h"

#include <cmath>
#include <numbers>

// The drawing half of the UI sits apart from the graphics themselves, so a program that lays out and hit-tests
// UI without drawing it does not link the renderer.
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

}  // namespace ui
