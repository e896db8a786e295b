/*
 * Draws a particle system as tinted quads, one per visible particle. The simulation belongs to the
 * ParticleComponent on the same object; draw() only reads its particles and settings. The sprite
 * is looked up by name on each draw, and a generated disc texture, kept between draws, stands in
 * when there is none.
 */
#include "platform/ui/ParticleGraphic.h"

#include "platform/media/Image.h"
#include "platform/motion/MotionComponents.h"
#include "platform/ui/Sprites.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int kDiscPixels = 32;

// A white disc with a soft one-pixel rim on a clear square.
media::Image discImage() {
  media::Image image{kDiscPixels, kDiscPixels, std::vector<std::uint8_t>(kDiscPixels * kDiscPixels * 4, 255)};
  const float radius = kDiscPixels / 2.0f;
  for (int y = 0; y < kDiscPixels; ++y)
    for (int x = 0; x < kDiscPixels; ++x) {
      // Distance from the pixel's centre to the disc's centre. Alpha falls from 1 to 0 over the
      // last pixel of the radius: at x 0, y 15 the distance is about 15.51, which gives alpha 125.
      const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      image.rgba[(y * kDiscPixels + x) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(std::clamp(radius - d, 0.0f, 1.0f) * 255));
    }
  return image;
}

}  // namespace

ParticleGraphic::ParticleGraphic() {
  setRaycastTarget(false);
}

void ParticleGraphic::draw(DrawContext& context, float groupAlpha) const {
  const auto* component = getComponent<motion::ParticleComponent>();
  if (!component) return;
  const motion::ParticleSystem& system = component->system();
  if (system.particles().empty()) return;
  const media::Color base = drawColor(groupAlpha);
  if (base.a == 0) return;

  media::Sprite sprite;
  if (!system.settings().sprite.empty()) sprite = findSprite(system.settings().sprite);
  if (!sprite.valid()) {
    // Made once and then reused; if creation returns null, nothing is drawn and the next draw
    // tries again.
    if (!disc_) disc_ = context.createTexture(discImage());
    if (!disc_) return;
    sprite = media::Sprite{"disc", disc_, media::RectI{0, 0, kDiscPixels, kDiscPixels}};
  }

  const engine::Transform& t = transform();
  // Corners pass through the object's transform, so the quads move, turn and scale with the
  // object.
  auto at = [&](float px, float py) {
    const engine::Vec3 p = t.transformPoint({px, py, 0});
    return engine::Vec2{p.x, p.y};
  };
  for (const motion::Particle& p : system.particles()) {
    media::Color c = base;
    // The two alphas multiply: a base of 200 and a particle at 0.5 give 100.
    c.a = static_cast<std::uint8_t>(std::lround(c.a * std::clamp(p.alpha(), 0.0f, 1.0f)));
    if (c.a == 0 || p.size <= 0) continue;
    const float h = p.size / 2;
    const ScreenQuad quad = {at(p.x - h, p.y - h), at(p.x - h, p.y + h), at(p.x + h, p.y + h), at(p.x + h, p.y - h)};
    context.sprite(sprite, quad, c);
  }
}

}  // namespace ui
