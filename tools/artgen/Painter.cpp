/*
 * Rasterises shapes into an RGBA byte image that the painter holds by reference. The filled shapes
 * pass shade a bounding box and a coverage function; shade clips the box to the image and has
 * blend mix the colour over each stored pixel. star and line only build point lists for polygon,
 * while stamp feeds another image's pixels straight to blend. clear and verticalGradient overwrite
 * pixels, alpha included, so they wipe out anything drawn before them. Call order is layer order.
 */
#include "tools/artgen/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using media::Color;

void Painter::clear(Color color) {
  for (std::size_t i = 0; i < image_.rgba.size(); i += 4) {
    image_.rgba[i] = color.r;
    image_.rgba[i + 1] = color.g;
    image_.rgba[i + 2] = color.b;
    image_.rgba[i + 3] = color.a;
  }
}

// Source-over mixing with straight, not premultiplied, alpha. Half coverage of opaque white over
// opaque black gives sa 0.5 and oa 1, so a channel becomes 127.5 and rounds to 128. The bounds
// test lets stamp hang over the image's edge.
void Painter::blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || coverage <= 0) return;
  std::uint8_t* p = &image_.rgba[(static_cast<std::size_t>(y) * image_.width + x) * 4];
  const float sa = c.a / 255.0f * std::min(coverage, 1.0f);
  const float da = p[3] / 255.0f;
  const float oa = sa + da * (1 - sa);
  // Clear over clear has no colour, and mix would divide by zero.
  if (oa <= 0) return;
  auto mix = [&](std::uint8_t s, std::uint8_t d) {
    return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

template <typename Coverage>
void Painter::shade(int x0, int y0, int x1, int y1, Color color, Coverage coverage) {
  // The box is inclusive at both ends. One that lies wholly outside the image ends up with its
  // start past its end, so the loops do nothing.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, image_.width - 1);
  y1 = std::min(y1, image_.height - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) blend(x, y, color, coverage(x + 0.5f, y + 0.5f));
}

void Painter::roundedRect(float x, float y, float w, float h, float radius, Color color) {
  // Capping the radius at half the shorter side turns an oversized one into a pill shape.
  radius = std::min({radius, w / 2, h / 2});
  shade(static_cast<int>(x) - 1, static_cast<int>(y) - 1, static_cast<int>(x + w) + 1, static_cast<int>(y + h) + 1,
        color, [&](float px, float py) {
          const float qx = std::max(std::abs(px - (x + w / 2)) - (w / 2 - radius), 0.0f);
          const float qy = std::max(std::abs(py - (y + h / 2)) - (h / 2 - radius), 0.0f);
          // Distance to the outline, negative inside. The half pixel offset below makes a pixel
          // centre exactly on the outline half covered.
          const float outside = std::hypot(qx, qy) - radius;
          return std::clamp(0.5f - outside, 0.0f, 1.0f);
        });
}

void Painter::circle(float cx, float cy, float radius, Color color) {
  shade(static_cast<int>(cx - radius) - 1, static_cast<int>(cy - radius) - 1, static_cast<int>(cx + radius) + 1,
        static_cast<int>(cy + radius) + 1, color,
        [&](float px, float py) { return std::clamp(radius - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f); });
}

void Painter::ring(float cx, float cy, float radius, float thickness, Color color) {
  shade(static_cast<int>(cx - radius) - 1, static_cast<int>(cy - radius) - 1, static_cast<int>(cx + radius) + 1,
        static_cast<int>(cy + radius) + 1, color, [&](float px, float py) {
          // radius is the outer edge, so radius 10 with thickness 4 fills the band from 6 to 10.
          const float d = std::abs(std::hypot(px - cx, py - cy) - (radius - thickness / 2));
          return std::clamp(thickness / 2 - d + 0.5f, 0.0f, 1.0f);
        });
}

void Painter::polygon(const std::vector<float>& xy, Color color) {
  const std::size_t n = xy.size() / 2;
  // Fewer than three points draw nothing; an odd trailing value is ignored.
  if (n < 3) return;
  float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
  for (std::size_t i = 0; i < n; ++i) {
    minX = std::min(minX, xy[2 * i]);
    maxX = std::max(maxX, xy[2 * i]);
    minY = std::min(minY, xy[2 * i + 1]);
    maxY = std::max(maxY, xy[2 * i + 1]);
  }
  auto inside = [&](float px, float py) {
    bool in = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
      // Even-odd rule: each edge crossed flips the state. The first test also rules out yi == yj,
      // which would divide by zero.
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  // 4x4 samples per pixel smooth the edges.
  shade(static_cast<int>(minX) - 1, static_cast<int>(minY) - 1, static_cast<int>(maxX) + 1, static_cast<int>(maxY) + 1,
        color, [&](float px, float py) {
          int hits = 0;
          for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx) hits += inside(px - 0.5f + (sx + 0.5f) / 4, py - 0.5f + (sy + 0.5f) / 4);
          return hits / 16.0f;
        });
}

void Painter::star(float cx, float cy, float outer, float inner, Color color) {
  std::vector<float> xy;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    // Starts at the top, as y grows downwards, and steps 36 degrees between outer and inner
    // points.
    const float a = static_cast<float>(-std::numbers::pi / 2 + i * std::numbers::pi / 5);
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  polygon(xy, color);
}

void Painter::line(float x1, float y1, float x2, float y2, float thickness, Color color) {
  const float len = std::hypot(x2 - x1, y2 - y1);
  if (len <= 0) return;
  // Half the thickness along the line's normal; the ends are cut square at the given points.
  const float nx = -(y2 - y1) / len * thickness / 2, ny = (x2 - x1) / len * thickness / 2;
  polygon({x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny}, color);
}

void Painter::verticalGradient(Color top, Color bottom) {
  for (int y = 0; y < image_.height; ++y) {
    // The last row gets exactly the bottom colour; a one-row image takes the top one.
    const float f = image_.height > 1 ? static_cast<float>(y) / (image_.height - 1) : 0;
    auto lerp = [f](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * f)); };
    const Color c{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b), lerp(top.a, bottom.a)};
    for (int x = 0; x < image_.width; ++x) {
      std::uint8_t* p = &image_.rgba[(static_cast<std::size_t>(y) * image_.width + x) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
}

void Painter::stamp(const media::Image& src, int x, int y, Color color) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) {
      const Color s = src.at(sx, sy);
      blend(x + sx, y + sy, media::multiply(s, color), 1.0f);
    }
}
