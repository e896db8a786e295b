/*
 * Holds a picture as ARGB pixels, as an SDL texture, or both, and frees whichever it has on
 * destruction. fromSurface() converts a copy and leaves the given surface to the caller.
 */
#include "platform/media/Texture.h"

#include <SDL.h>

#include <cstddef>

namespace media {

std::shared_ptr<Texture> Texture::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!pixels) return nullptr;
  bool opaque = true;
  // Alpha is the top byte, so 0x80ffffff gives 0x80 and ends both loops. Rows are stepped by pitch
  // because it may exceed four bytes times the width.
  for (int y = 0; y < pixels->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x)
      if ((row[x] >> 24) != 0xff) {
        opaque = false;
        break;
      }
  }
  return std::make_shared<Texture>(renderer, pixels, opaque);
}

Texture::Texture(SDL_Renderer* renderer, SDL_Surface* pixels, bool opaque)
    : renderer_(renderer),
      pixels_(pixels),
      width_(pixels ? pixels->w : 0),
      height_(pixels ? pixels->h : 0),
      opaque_(opaque) {}

// Marking the attempt as done makes sdl() return the given pointer, even a null one.
Texture::Texture(SDL_Texture* texture, int width, int height, bool opaque)
    : texture_(texture), textureTried_(true), width_(width), height_(height), opaque_(opaque) {}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (pixels_) SDL_FreeSurface(pixels_);
}

SDL_Texture* Texture::sdl() const {
  if (textureTried_) return texture_;
  // Set first so that a failed creation is not repeated on each draw.
  textureTried_ = true;
  if (!renderer_ || !pixels_) return nullptr;
  texture_ = SDL_CreateTextureFromSurface(renderer_, pixels_);
  if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  return texture_;
}

}  // namespace media
