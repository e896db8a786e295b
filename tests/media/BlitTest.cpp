#include "platform/media/Blit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace media {
namespace {

// An ARGB surface of w by h filled from a fixed generator, alpha included.
SDL_Surface* noise(int w, int h, std::uint32_t seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      row[x] = seed;
    }
  }
  return s;
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch,
                    static_cast<const std::uint8_t*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

struct ScaledCase {
  const char* what;
  RectI region;
  int width, height;
  Color tint;
  int x, y;
  RectI clip;
  bool opaque;
};

TEST(Blit, ScalingAsItBlendsGivesThePixelsOfBlendingAScaledCopy) {
  const RectI whole{0, 0, 40, 30};
  const ScaledCase cases[] = {
      {"twice the size", {0, 0, 13, 11}, 26, 22, colors::white, 3, 4, whole, false},
      {"twice the size, from an odd column", {1, 0, 12, 11}, 24, 22, Color{200, 100, 50, 255}, -3, 2, whole, false},
      {"twice the size, clipped at an odd column", {0, 1, 13, 10}, 26, 20, colors::white, 4, 3, {5, 0, 30, 30}, true},
      {"smaller, odd ratio", {2, 1, 11, 9}, 7, 5, colors::white, 10, 10, whole, false},
      {"tinted with alpha", {0, 0, 13, 11}, 37, 19, Color{207, 232, 255, 128}, 1, 2, whole, false},
      {"tinted, copied", {1, 1, 9, 9}, 21, 17, Color{10, 200, 90, 255}, 5, 6, whole, true},
      {"plain, copied", {0, 0, 13, 11}, 40, 30, colors::white, 0, 0, whole, true},
      {"past the top left", {0, 0, 13, 11}, 30, 25, Color{255, 128, 0, 200}, -7, -5, whole, false},
      {"past the bottom right", {3, 2, 10, 9}, 29, 23, colors::white, 20, 15, whole, false},
      {"inside a clip", {0, 0, 13, 11}, 39, 29, Color{90, 90, 255, 255}, 0, 0, {5, 3, 17, 13}, false},
      {"outside the clip", {0, 0, 13, 11}, 10, 10, colors::white, 25, 20, {0, 0, 10, 10}, false},
  };
  SDL_Surface* source = noise(13, 11, 7);
  for (const ScaledCase& c : cases) {
    SDL_Surface* expected = noise(40, 30, 99);
    SDL_Surface* actual = noise(40, 30, 99);
    SDL_Surface* copy = scaledTinted(source, c.region, c.width, c.height, c.tint);
    ASSERT_NE(copy, nullptr) << c.what;
    blit(copy, RectI{0, 0, c.width, c.height}, expected, c.x, c.y, c.clip, c.opaque);
    blitScaledTinted(source, c.region, c.width, c.height, c.tint, actual, c.x, c.y, c.clip, c.opaque);
    EXPECT_TRUE(samePixels(expected, actual)) << c.what;
    SDL_FreeSurface(copy);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(actual);
  }
  SDL_FreeSurface(source);
}

}  // namespace
}  // namespace media
