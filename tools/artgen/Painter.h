#pragma once

#include "platform/media/Color.h"
#include "platform/media/Image.h"

#include <vector>

// Anti-aliased shapes drawn straight into an RGBA image, blended over what is there.
class Painter {
 public:
  explicit Painter(media::Image& image) : image_(image) {}

  void clear(media::Color color);
  void roundedRect(float x, float y, float w, float h, float radius, media::Color color);
  void circle(float cx, float cy, float radius, media::Color color);
  void ring(float cx, float cy, float radius, float thickness, media::Color color);
  // A filled polygon (points in order, x then y).
  void polygon(const std::vector<float>& xy, media::Color color);
  void star(float cx, float cy, float outer, float inner, media::Color color);
  void line(float x1, float y1, float x2, float y2, float thickness, media::Color color);
  void verticalGradient(media::Color top, media::Color bottom);
  // Blends src (its alpha as coverage) tinted by color, with its top left at (x, y).
  void stamp(const media::Image& src, int x, int y, media::Color color);

 private:
  // coverage(x, y) in [0, 1] for pixel centres; sampled over the bounding box.
  template <typename Coverage>
  void shade(int x0, int y0, int x1, int y1, media::Color color, Coverage coverage);
  void blend(int x, int y, media::Color color, float coverage);

  media::Image& image_;
};
