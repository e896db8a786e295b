#include "platform/media/Texture.h"

#include <SDL.h>

namespace media {

std::shared_ptr<Texture> Texture::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!pixels) return nullptr;
  bool opaque = true;
  for (int y = 0; y < pixels->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x)
      if ((row[x] >> 24) != 0xff) {
        opaque = false;
        break;
      }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
  if (!texture) {
    SDL_FreeSurface(pixels);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(texture, pixels, pixels->w, pixels->h, opaque);
}

Texture::Texture(SDL_Texture* texture, SDL_Surface* pixels, int width, int height, bool opaque)
    : texture_(texture), pixels_(pixels), width_(width), height_(height), opaque_(opaque) {}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (pixels_) SDL_FreeSurface(pixels_);
}

}  // namespace media
