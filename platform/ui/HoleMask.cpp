/*
 * Draws a cover whose alpha drops to zero inside a box hole and circular holes. The shown
 * functions merge the fields with a Material on the same object, and draw and coverAt both use
 * them, so the picture and the point query agree. Drawing computes the alpha for each pixel on the
 * CPU, turns it into a texture and keeps that until the size or the holes change.
 */
#include "platform/ui/HoleMask.h"

#include "platform/media/Image.h"
#include "platform/ui/Material.h"

#include <algorithm>
#include <cmath>

namespace ui {

// Holds the inputs that shape the texture beside the texture itself. Colour is left out because it
// is applied as a tint, so fading or recolouring the cover does not rebuild it.
struct HoleMask::Cache {
  int width = 0, height = 0;
  std::optional<Box> box;
  std::vector<Circle> circles;
  float softEdge = 0;
  float pixelsPerUnit = 0;
  std::shared_ptr<media::Texture> texture;
};

namespace {
bool same(const std::optional<HoleMask::Box>& a, const std::optional<HoleMask::Box>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->center == b->center && a->halfExtents == b->halfExtents);
}
bool same(const std::vector<HoleMask::Circle>& a, const std::vector<HoleMask::Circle>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HoleMask::Circle& x, const HoleMask::Circle& y) {
    return x.center == y.center && x.radius == y.radius;
  });
}
}  // namespace

// The material replaces the box only when it has both sliders; with one alone the field is used.
std::optional<HoleMask::Box> HoleMask::shownBox() const {
  const Material* m = getComponent<Material>();
  if (!m || !m->hasFloat("_SliderX") || !m->hasFloat("_SliderY")) return box;
  const Vec4 c = m->getVector("_Center");
  return Box{{c[0], c[1]}, {m->getFloat("_SliderX"), m->getFloat("_SliderY")}};
}

// The single circle and the item list add up. The count is limited to the items present: a count
// of 5 with 3 items gives 3, and no count means all of them. If the material yields no circle, the
// field is used.
std::vector<HoleMask::Circle> HoleMask::shownCircles() const {
  const Material* m = getComponent<Material>();
  if (!m) return circles;
  std::vector<Circle> shown;
  if (m->hasFloat("_Slider")) {
    const Vec4 c = m->getVector("_Center");
    shown.push_back({{c[0], c[1]}, m->getFloat("_Slider")});
  }
  const std::vector<Vec4> items = m->getVectorArray("_Item");
  const int count =
      std::clamp(m->getInt("_ItemCnt", static_cast<int>(items.size())), 0, static_cast<int>(items.size()));
  for (int i = 0; i < count; ++i) shown.push_back({{items[i][0], items[i][1]}, items[i][2]});
  return shown.empty() ? circles : shown;
}

media::Color HoleMask::shownColor() const {
  const Material* m = getComponent<Material>();
  return m ? m->getColor("_DarkColor", color()) : color();
}

float HoleMask::shownSoftEdge() const {
  const Material* m = getComponent<Material>();
  return m && m->hasFloat("_SmoothLength") ? m->getFloat("_SmoothLength") : softEdge;
}

namespace {
// Eases from 0 at the hole's edge to 1 at soft units outside it: with soft 10, distance 2.5 gives
// 0.16 and 5 gives 0.5. Points inside have a distance of zero or less and give 0. The first branch
// avoids dividing by zero.
float coverFor(float distanceOutside, float soft) {
  if (soft <= 0) return distanceOutside > 0 ? 1.0f : 0.0f;
  const float t = std::clamp(distanceOutside / soft, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
}  // namespace

namespace {
// Taking the minimum joins overlapping holes; without holes the cover stays 1. For the box, a
// point 3 units past one side and 4 past the other is 5 away, which rounds the soft corners.
float coverOf(Vec2 p, const std::optional<HoleMask::Box>& b, const std::vector<HoleMask::Circle>& circles, float soft) {
  float cover = 1;
  if (b) {
    const float dx = std::max(std::abs(p.x - b->center.x) - b->halfExtents.x, 0.0f);
    const float dy = std::max(std::abs(p.y - b->center.y) - b->halfExtents.y, 0.0f);
    cover = std::min(cover, coverFor(std::hypot(dx, dy), soft));
  }
  for (const HoleMask::Circle& c : circles)
    cover = std::min(cover, coverFor(std::hypot(p.x - c.center.x, p.y - c.center.y) - c.radius, soft));
  return cover;
}
}  // namespace

float HoleMask::coverAt(Vec2 p) const {
  return coverOf(p, shownBox(), shownCircles(), shownSoftEdge());
}

void HoleMask::draw(DrawContext& context, float groupAlpha) const {
  const media::Color c = media::withAlphaFactor(shownColor(), groupAlpha);
  if (c.a == 0) return;
  const ScreenQuad quad = screenQuad();
  const LocalRect r = rectTransform().rect();
  if (r.width <= 0 || r.height <= 0) return;
  // Pixels per unit along the bottom edge, used for both axes: 200 units shown across 400 pixels
  // give 2.
  const float ppu = std::hypot(quad[3].x - quad[0].x, quad[3].y - quad[0].y) / r.width;
  const int w = static_cast<int>(std::lround(r.width * ppu)), h = static_cast<int>(std::lround(r.height * ppu));
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;

  const std::optional<Box> b = shownBox();
  const std::vector<Circle> holes = shownCircles();
  const float soft = shownSoftEdge();
  // The cover is white with the holes' alpha; the colour tints it when drawn. Remade only when it changed.
  if (!cache_ || cache_->width != w || cache_->height != h || !same(cache_->box, b) || !same(cache_->circles, holes) ||
      cache_->softEdge != soft || cache_->pixelsPerUnit != ppu) {
    media::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 255)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Samples the pixel's centre. Image rows run downwards while local y runs up, so y is
        // subtracted from the top edge.
        const Vec2 local{r.x + (x + 0.5f) / ppu, r.y + r.height - (y + 0.5f) / ppu};
        image.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] =
            static_cast<std::uint8_t>(std::lround(coverOf(local, b, holes, soft) * 255));
      }
    cache_ = std::make_shared<Cache>(Cache{w, h, b, holes, soft, ppu, context.createTexture(image)});
  }
  if (cache_->texture) context.texture(cache_->texture, media::RectI{0, 0, w, h}, quad, c);
}

}  // namespace ui
