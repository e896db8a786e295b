#pragma once

#include <cstdint>

namespace media {

// An 8-bit RGBA colour; alpha 255 is opaque.
struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  friend bool operator==(const Color&, const Color&) = default;
};

// Multiplies two colours channel by channel (tint times vertex colour, or alpha times group alpha).
inline Color multiply(Color x, Color y) {
  auto mul = [](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
  return {mul(x.r, y.r), mul(x.g, y.g), mul(x.b, y.b), mul(x.a, y.a)};
}

// The colour with its alpha scaled by factor in [0, 1].
inline Color withAlphaFactor(Color c, float factor) {
  if (factor <= 0.0f) factor = 0.0f;
  if (factor >= 1.0f) factor = 1.0f;
  c.a = static_cast<std::uint8_t>(c.a * factor + 0.5f);
  return c;
}

namespace colors {
inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color black{0, 0, 0, 255};
inline constexpr Color transparent{0, 0, 0, 0};
}  // namespace colors

}  // namespace media
