/*
 * Draws pictures and filled rectangles in software, straight into the 32-bit pixels of SDL
 * surfaces. Each drawing call first cuts its rectangle down to the clip and the target, then works
 * row by row: opaque rows are copied, others go through blendRow(). Scaled drawing picks source
 * pixels with nearest(), tints them and then copies or blends the row. The SSE2 loops take whole
 * groups of pixels and leave the rest to the scalar code, so both must give equal results.
 */
#include "platform/media/Blit.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace media {
namespace {

// The pitch is in bytes and may exceed the width times four, so the offset is added before the
// cast to pixels.
Uint32* row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}
const Uint32* row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                         static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// s over d, s with straight alpha a (0..255); red and blue share one multiply, green another.
inline Uint32 over(Uint32 s, Uint32 d, Uint32 a) {
  const Uint32 na = 255 - a;
  // The added 128 and the two shifts divide by 255 with rounding. Source 200 over 100 at alpha 128
  // gives 25600 + 12700 + 128 = 38428; adding its high byte, 150, and shifting yields 150. A
  // channel's sum is at most 65153, so it never carries into its neighbour.
  Uint32 rb = (s & 0xff00ffu) * a + (d & 0xff00ffu) * na + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
  Uint32 g = (s & 0x00ff00u) * a + (d & 0x00ff00u) * na + 0x008000u;
  g = ((g + ((g >> 8) & 0x00ff00u)) >> 8) & 0x00ff00u;
  return 0xff000000u | rb | g;
}

// A row of blends; the vector part does the same arithmetic as over(), four pixels at a time.
void blendRow(const Uint32* __restrict s, Uint32* __restrict d, int n) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(128);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  auto mix = [&](__m128i src, __m128i dst) {
    // Each pixel is four 16-bit lanes with alpha in the highest; the two shuffles copy that alpha
    // over all four lanes of both pixels.
    __m128i a = _mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    __m128i t =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(dst, _mm_sub_epi16(full, a))), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i lo = mix(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    // The alpha lanes were mixed like colours and hold no useful value, so they are forced to 255,
    // as over() does.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
  }
#endif
  for (; i < n; ++i) d[i] = over(s[i], d[i], s[i] >> 24);
}

// The part of rect inside clip and the surface.
RectI clipped(const RectI& rect, const RectI& clip, const SDL_Surface* target) {
  const int x0 = std::max({rect.x, clip.x, 0});
  const int y0 = std::max({rect.y, clip.y, 0});
  const int x1 = std::min({rect.x + rect.w, clip.x + clip.w, target->w});
  const int y1 = std::min({rect.y + rect.h, clip.y + clip.h, target->h});
  // Rectangles that do not meet give a width or height of 0, never a negative one, which callers
  // test before touching pixels.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The source index (inside the region from start, length long) of pixel i of the same span scaled to
// scaled pixels: the one under the centre of pixel i.
inline int nearest(int i, int start, int length, int scaled) {
  // With length 4 and scaled 8, pixels 0 to 3 give 0, 0, 1, 1; with length 8 and scaled 4 they
  // give 1, 3, 5, 7. scaled must not be 0.
  return start + std::min(length - 1, static_cast<int>((i * 2 + 1) * static_cast<long>(length) / (2L * scaled)));
}

inline Uint32 tinted(Uint32 p, Color tint) {
  // Rounds to nearest, and a factor of 255 leaves the value unchanged.
  auto mul = [](Uint32 v, Uint32 t) { return (v * t + 127) / 255; };
  return (mul(p >> 24, tint.a) << 24) | (mul((p >> 16) & 0xff, tint.r) << 16) | (mul((p >> 8) & 0xff, tint.g) << 8) |
         mul(p & 0xff, tint.b);
}

// Multiplies a row by tint in place; the vector part does the same arithmetic as tinted(), four pixels at a
// time ((x + 1 + (x >> 8)) >> 8 is x / 255 for every x up to 255 * 255 + 127).
void tintRow(Uint32* p, int n, Color tint) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i round = _mm_set1_epi16(127);
  const __m128i one = _mm_set1_epi16(1);
  // Arguments run from the highest lane down, so blue lands in the lowest, matching the unpacked
  // pixels.
  const __m128i t = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  auto mul = [&](__m128i v) {
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(v, t), round);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i lo = mul(_mm_unpacklo_epi8(v, zero)), hi = mul(_mm_unpackhi_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) p[i] = tinted(p[i], tint);
}

// out[i] = s[columns[i]]. doubled: the columns run two by two from an even one (a picture drawn at twice its
// width), so pairs of pixels can be written from one.
void gatherRow(const Uint32* s, const int* columns, Uint32* out, int n, bool doubled) {
  int i = 0;
#ifdef __SSE2__
  if (doubled) {
    // Clipping on the left can cut a pair in half: for columns 3, 4, 4, 5, 5 pixel 0 is written
    // alone and the pairs start at 1.
    for (; i < n && i + 1 < n && columns[i] != columns[i + 1]; ++i) out[i] = s[columns[i]];  // an odd first pixel
    for (; i + 8 <= n; i += 8) {
      // Four source pixels make eight output pixels. Eight remaining columns in pairs guarantee
      // that all four lie within the columns asked for.
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + columns[i]));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi32(v, v));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi32(v, v));
    }
  }
#else
  (void)doubled;
#endif
  for (; i < n; ++i) out[i] = s[columns[i]];
}

}  // namespace

bool blitTargetSupported(const SDL_Surface* target) {
  // A null target is refused. Only the colour masks are compared; the alpha mask is not looked at.
  return target && target->format->BytesPerPixel == 4 && target->format->Rmask == 0xff0000u &&
         target->format->Gmask == 0xff00u && target->format->Bmask == 0xffu;
}

void blit(const SDL_Surface* source, const RectI& region, SDL_Surface* target, int x, int y, const RectI& clip,
          bool opaque) {
  const RectI area = clipped({x, y, region.w, region.h}, clip, target);
  if (area.w <= 0 || area.h <= 0) return;
  // What clipping cut off at the left and top is skipped in the source too: drawn at x = -5 with a
  // clip from 0, reading starts 5 pixels into the region. The region itself is not clipped, so it
  // must lie inside the source.
  const int sx = region.x + (area.x - x), sy = region.y + (area.y - y);
  for (int j = 0; j < area.h; ++j) {
    const Uint32* __restrict s = row(source, sy + j) + sx;
    Uint32* __restrict d = row(target, area.y + j) + area.x;
    if (opaque) {
      std::memcpy(d, s, static_cast<std::size_t>(area.w) * 4);
      continue;
    }
    blendRow(s, d, area.w);
  }
}

void fillRect(SDL_Surface* target, const RectI& rect, const RectI& clip, Color color) {
  const RectI area = clipped(rect, clip, target);
  if (area.w <= 0 || area.h <= 0 || color.a == 0) return;
  const Uint32 p = 0xff000000u | (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
  for (int j = 0; j < area.h; ++j) {
    Uint32* d = row(target, area.y + j) + area.x;
    if (color.a == 255) {
      std::fill(d, d + area.w, p);
    } else {
      // The colour's alpha goes in separately, since p already carries 255 in its top byte.
      for (int i = 0; i < area.w; ++i) d[i] = over(p, d[i], color.a);
    }
  }
}

// Makes a new surface holding the whole scaled picture, which the caller owns and must free;
// nullptr when a size is not positive or SDL cannot create it.
SDL_Surface* scaledTinted(const SDL_Surface* source, const RectI& region, int width, int height, Color tint) {
  if (width <= 0 || height <= 0 || region.w <= 0 || region.h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const bool plainTint = tint == colors::white;
  for (int y = 0; y < height; ++y) {
    const Uint32* s = row(source, nearest(y, region.y, region.h, height));
    Uint32* d = row(out, y);
    for (int x = 0; x < width; ++x) {
      const Uint32 p = s[nearest(x, region.x, region.w, width)];
      d[x] = plainTint ? p : tinted(p, tint);
    }
  }
  return out;
}

// Scales, tints and draws in one pass, holding just one row in between, so only the visible part
// is worked out.
void blitScaledTinted(const SDL_Surface* source, const RectI& region, int width, int height, Color tint,
                      SDL_Surface* target, int x, int y, const RectI& clip, bool opaque) {
  if (width <= 0 || height <= 0 || region.w <= 0 || region.h <= 0) return;
  const RectI area = clipped({x, y, width, height}, clip, target);
  if (area.w <= 0 || area.h <= 0) return;
  std::vector<int> columns(static_cast<std::size_t>(area.w));
  // Indexes count from the picture's unclipped left edge, so a clipped drawing picks the same
  // source pixels as a full one.
  for (int i = 0; i < area.w; ++i) columns[i] = nearest(area.x - x + i, region.x, region.w, width);
  std::vector<Uint32> line(static_cast<std::size_t>(area.w));
  const bool plainTint = tint == colors::white;
  int lineSource = -1;  // the source row line holds
  for (int j = 0; j < area.h; ++j) {
    const int sy = nearest(area.y - y + j, region.y, region.h, height);
    // When enlarging, neighbouring target rows often share a source row; at twice the height each
    // is gathered and tinted once and drawn twice.
    if (sy != lineSource) {
      const Uint32* s = row(source, sy);
      gatherRow(s, columns.data(), line.data(), area.w, width == 2 * region.w);
      if (!plainTint) tintRow(line.data(), area.w, tint);
      lineSource = sy;
    }
    Uint32* d = row(target, area.y + j) + area.x;
    if (opaque) {
      std::memcpy(d, line.data(), static_cast<std::size_t>(area.w) * 4);
    } else {
      blendRow(line.data(), d, area.w);
    }
  }
}

}  // namespace media
