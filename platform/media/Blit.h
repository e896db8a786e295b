#pragma once

#include "platform/media/Color.h"
#include "platform/media/Geometry.h"

struct SDL_Surface;

namespace media {

// The renderer's own upright blitter: software blending in SDL is several times slower than this for
// the plain case (one source pixel per target pixel, alpha blend or copy).

// Whether target is a 32-bit XRGB or ARGB surface this blitter can write.
bool blitTargetSupported(const SDL_Surface* target);

// Blends the source region (ARGB) over the target at (x, y), inside clip. opaque copies instead.
void blit(const SDL_Surface* source, const RectI& region, SDL_Surface* target, int x, int y, const RectI& clip,
          bool opaque);

// Blends colour over the rectangle, inside clip.
void fillRect(SDL_Surface* target, const RectI& rect, const RectI& clip, Color color);

// A new ARGB surface of the region scaled to width by height (nearest pixel) with every pixel multiplied
// by tint; nothing when it cannot be made.
SDL_Surface* scaledTinted(const SDL_Surface* source, const RectI& region, int width, int height, Color tint);

// Blends (opaque: copies) the region scaled to width by height and tinted over the target at (x, y), inside
// clip, without a copy of the scaled picture: the same pixels as blit() of scaledTinted().
void blitScaledTinted(const SDL_Surface* source, const RectI& region, int width, int height, Color tint,
                      SDL_Surface* target, int x, int y, const RectI& clip, bool opaque);

}  // namespace media
