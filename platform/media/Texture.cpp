#include "platform/media/Texture.h"

#include <SDL.h>

namespace media {

Texture::Texture(SDL_Texture* texture, int width, int height) : texture_(texture), width_(width), height_(height) {}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

}  // namespace media
