#pragma once

namespace media {

// A point or size in pixels.
struct PointF {
  float x = 0, y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

// An axis-aligned rectangle in pixels, y growing downwards (screen convention).
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;

  bool contains(PointF p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

// A rectangle of whole pixels inside a texture.
struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const RectI&, const RectI&) = default;
};

}  // namespace media
