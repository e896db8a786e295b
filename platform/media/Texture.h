#pragma once

#include "platform/media/Geometry.h"

#include <memory>
#include <string>

struct SDL_Texture;

namespace media {

// A picture the renderer can draw; it belongs to the renderer that made it.
class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Texture* texture_;
  int width_;
  int height_;
};

// A named region of a texture: a whole PNG, or one frame of an atlas.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  RectI source;  // the region inside the texture, in pixels

  bool valid() const { return texture != nullptr && source.w > 0 && source.h > 0; }
  PointF nativeSize() const { return {static_cast<float>(source.w), static_cast<float>(source.h)}; }
};

}  // namespace media
