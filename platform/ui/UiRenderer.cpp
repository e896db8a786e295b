/*
 * Draws a frame by laying out the canvases, clearing, and walking the graphics in drawing order,
 * with the clip taken from the mask boxes above each one. From construction to destruction the
 * object also serves as the sprite provider.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Traversal.h"

#include <algorithm>

namespace ui {
namespace {

// The screen-aligned bounds of the boxes, in renderer pixels (origin top left).
std::optional<media::RectF> clipOf(const std::vector<const RectTransform*>& masks, float screenHeight) {
  if (masks.empty()) return std::nullopt;
  float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;
  for (const RectTransform* mask : masks) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vec3& c : mask->worldCorners()) {
      minX = std::min(minX, c.x);
      maxX = std::max(maxX, c.x);
      // World y points up and renderer y points down: at a screen height of 1600, a corner at y
      // 1500 lands at 100.
      minY = std::min(minY, screenHeight - c.y);
      maxY = std::max(maxY, screenHeight - c.y);
    }
    x0 = std::max(x0, minX);
    y0 = std::max(y0, minY);
    x1 = std::min(x1, maxX);
    y1 = std::min(y1, maxY);
  }
  // Boxes that do not overlap give an empty clip, not a negative size: spans 0..100 and 150..200
  // leave x0 = 150, x1 = 100 and width 0.
  return media::RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

UiRenderer::UiRenderer(media::Renderer& renderer, std::vector<std::string> spriteFolders)
    : renderer_(renderer), sprites_(renderer, std::move(spriteFolders)) {
  setSpriteProvider([this](const std::string& name) { return sprites_.sprite(name); });
}

UiRenderer::~UiRenderer() {
  // The provider captures this, so it must be withdrawn before sprites_ is destroyed.
  setSpriteProvider({});
}

void UiRenderer::drawFrame() {
  layoutCanvases();
  renderer_.setClip(std::nullopt);
  renderer_.clear(background);
  DrawContext context(renderer_);
  const auto height = static_cast<float>(renderer_.height());
  std::size_t clipDepth = 0;
  forEachGraphic([&](const GraphicVisit& v) {
    // Equal depth does not mean equal masks, so the clip is set again for each masked graphic. It
    // is left alone only between unmasked ones.
    if (v.masks->size() != clipDepth || !v.masks->empty()) {
      renderer_.setClip(clipOf(*v.masks, height));
      clipDepth = v.masks->size();
    }
    if (v.groupAlpha > 0) v.graphic->draw(context, v.groupAlpha);
  });
  renderer_.setClip(std::nullopt);
}

}  // namespace ui
