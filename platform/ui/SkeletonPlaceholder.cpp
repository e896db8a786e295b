/*
 * Draws a filled box and over it the skin and animation names of the skeleton. The text is
 * rendered in screen pixels at the box's present scale, then mapped back to the box's units, so it
 * follows the box's transform.
 */
#include "platform/ui/SkeletonPlaceholder.h"

#include "platform/media/TextRenderer.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

std::string orDash(const std::string& s) {
  return s.empty() ? "-" : s;
}

}  // namespace

SkeletonPlaceholder::SkeletonPlaceholder() {
  setColor({40, 40, 64, 200});
  setRaycastTarget(false);
}

std::string SkeletonPlaceholder::label() const {
  const auto* skeleton = getComponent<motion::SkeletonComponent>();
  if (!skeleton) return {};
  return orDash(skeleton->player().skin()) + "\n" + orDash(skeleton->player().currentAnimation());
}

void SkeletonPlaceholder::draw(DrawContext& context, float groupAlpha) const {
  const ScreenQuad quad = screenQuad();
  const media::Color boxColor = drawColor(groupAlpha);
  // A fully clear box is skipped, but the text has its own colour and may still be drawn.
  if (boxColor.a > 0) context.fill(quad, boxColor);

  const std::string text = label();
  const LocalRect r = rectTransform().rect();
  if (text.empty() || fontSize <= 0 || r.width <= 0) return;
  // Corners 0 and 3 are the ends of the bottom edge: 100 units across 200 pixels give 2, so
  // fontSize 20 renders at 40 pixels.
  const float pixelsPerUnit = std::hypot(quad[3].x - quad[0].x, quad[3].y - quad[0].y) / r.width;
  if (pixelsPerUnit <= 0) return;
  media::Color ink = textColor;
  ink.a = static_cast<std::uint8_t>(std::lround(ink.a * std::clamp(groupAlpha, 0.0f, 1.0f)));
  if (ink.a == 0) return;

  // Both lines in one block, centred in the box's own space and turned with it.
  const int pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
  const auto texture = context.text().render(text, pixelSize, static_cast<int>(std::floor(r.width * pixelsPerUnit)),
                                             media::TextAlign::Center);
  if (!texture) return;
  // Back to units: a texture 120 pixels wide at scale 2 is 60 units, starting 20 units into a
  // 100-unit box.
  const float w = texture->width() / pixelsPerUnit, h = texture->height() / pixelsPerUnit;
  const float x = r.x + (r.width - w) / 2, y = r.y + (r.height - h) / 2;
  const engine::Transform& t = transform();
  auto at = [&](float px, float py) {
    const engine::Vec3 p = t.transformPoint({px, py, 0});
    return engine::Vec2{p.x, p.y};
  };
  const ScreenQuad block = {at(x, y), at(x, y + h), at(x + w, y + h), at(x + w, y)};
  context.texture(texture, media::RectI{0, 0, texture->width(), texture->height()}, block, ink);
}

}  // namespace ui
