/*
 * Draws a sprite, or a plain coloured quad when there is none, whole, partly filled or cut into
 * nine pieces. Setting a sprite by name looks it up at once and, if that fails, again whenever
 * sprite() is called, so a sprite that becomes available later still appears. Drawing fetches the
 * sprite through that path, then trims the quad and the source rectangle together so the picture
 * is cropped rather than squeezed.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Image::setSprite(const std::string& name) {
  spriteName_ = name;
  sprite_ = findSprite(name);
  // An empty name counts as settled, since there is nothing to look up; a name not found stays
  // open for another try.
  looked_ = sprite_.valid() || name.empty();
}

void Image::setSprite(const media::Sprite& sprite) {
  spriteName_ = sprite.name;
  sprite_ = sprite;
  looked_ = true;
}

const media::Sprite& Image::sprite() const {
  if (!looked_ && !spriteName_.empty()) {
    sprite_ = findSprite(spriteName_);
    looked_ = sprite_.valid();
  }
  return sprite_;
}

// One source pixel becomes one unit of the box. Without a valid sprite the size stays as it is.
void Image::setNativeSize() {
  const media::Sprite& s = sprite();
  if (s.valid()) rectTransform().setSize({static_cast<float>(s.source.w), static_cast<float>(s.source.h)});
}

void Image::setFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::draw(DrawContext& context, float groupAlpha) const {
  const media::Color c = drawColor(groupAlpha);
  if (c.a == 0) return;
  const media::Sprite& shown = sprite();
  if (type == Type::Sliced && shown.valid()) {
    drawSliced(context, shown, c);
    return;
  }
  ScreenQuad quad = screenQuad();
  media::RectI source = shown.source;
  if (type == Type::Filled) {
    // Needed because the source is kept at least one pixel wide or high below, so an amount of 0
    // would not empty it.
    if (fillAmount_ <= 0) return;
    // Shrink the quad along one side and cut the same share of the source.
    const float f = fillAmount_;
    auto lerp = [](engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; };
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    const bool fromStart = fillOrigin == FillOrigin::Start;
    // Corner order: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
    if (horizontal && fromStart) {
      quad[3] = lerp(quad[0], quad[3], f);
      quad[2] = lerp(quad[1], quad[2], f);
      source.w = std::max(1, static_cast<int>(std::lround(source.w * f)));
    } else if (horizontal) {
      quad[0] = lerp(quad[3], quad[0], f);
      quad[1] = lerp(quad[2], quad[1], f);
      const int w = std::max(1, static_cast<int>(std::lround(source.w * f)));
      // Filling from the far end keeps the right part: a source 100 wide at 0.25 moves x by 75 and
      // keeps 25.
      source.x += source.w - w;
      source.w = w;
    } else if (fromStart) {
      quad[1] = lerp(quad[0], quad[1], f);
      quad[2] = lerp(quad[3], quad[2], f);
      const int h = std::max(1, static_cast<int>(std::lround(source.h * f)));
      source.y += source.h - h;  // texture rows run downwards: the bottom part
      source.h = h;
    } else {
      // Here the bottom edge moves up and the top stays, so source.y is already right and only the
      // height shrinks.
      quad[0] = lerp(quad[1], quad[0], f);
      quad[3] = lerp(quad[2], quad[3], f);
      source.h = std::max(1, static_cast<int>(std::lround(source.h * f)));
    }
  }
  if (shown.valid()) {
    context.texture(shown.texture, source, quad, c);
  } else {
    context.fill(quad, c);
  }
}

// Corners keep their size, edges stretch along one axis and the middle along both. The border
// order is left, bottom, right, top.
void Image::drawSliced(DrawContext& context, const media::Sprite& shown, media::Color c) const {
  const LocalRect r = rectTransform().rect();
  const media::RectI s = shown.source;
  // Left and bottom are limited first, and right and top get what remains, so opposite borders
  // cannot overlap in the source.
  int left = std::clamp(border[0], 0, s.w), bottom = std::clamp(border[1], 0, s.h);
  int right = std::clamp(border[2], 0, s.w - left), top = std::clamp(border[3], 0, s.h - bottom);
  // A box smaller than the borders shrinks them alike.
  const float fx = left + right > 0 ? std::min(1.0f, r.width / static_cast<float>(left + right)) : 1.0f;
  // The same rule as for the width: borders of 20 and 20 in a box 30 high get the factor 0.75 and
  // take 15 each.
  const float fy = bottom + top > 0 ? std::min(1.0f, r.height / static_cast<float>(bottom + top)) : 1.0f;
  const float xs[4] = {r.x, r.x + left * fx, r.x + r.width - right * fx, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom * fy, r.y + r.height - top * fy, r.y + r.height};
  const int sx[4] = {s.x, s.x + left, s.x + s.w - right, s.x + s.w};
  const int syTopDown[4] = {s.y, s.y + top, s.y + s.h - bottom, s.y + s.h};
  const engine::Transform& t = transform();
  // Each corner goes through the transform, so the pieces follow the object's rotation and scale.
  auto at = [&](float x, float y) {
    const engine::Vec3 p = t.transformPoint({x, y, 0});
    return engine::Vec2{p.x, p.y};
  };
  for (int j = 0; j < 3; ++j) {    // bottom to top
    const int k = 2 - j;           // the same row of the sprite, counted from its top
    for (int i = 0; i < 3; ++i) {  // left to right
      const media::RectI source{sx[i], syTopDown[k], sx[i + 1] - sx[i], syTopDown[k + 1] - syTopDown[k]};
      // A zero border, or a middle squeezed to nothing, leaves an empty piece that is skipped.
      if (source.w <= 0 || source.h <= 0 || xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const ScreenQuad piece = {at(xs[i], ys[j]), at(xs[i], ys[j + 1]), at(xs[i + 1], ys[j + 1]), at(xs[i + 1], ys[j])};
      context.texture(shown.texture, source, piece, c);
    }
  }
}

}  // namespace ui
