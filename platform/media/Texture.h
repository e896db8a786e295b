#pragma once

#include "platform/media/Geometry.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace media {

// A picture the renderer can draw; it belongs to the renderer that made it. It keeps its pixels
// (ARGB, not premultiplied) beside the SDL texture, for the renderer's own blitter.
class Texture {
 public:
  // A copy of the surface's pixels as a texture of renderer; nothing when SDL cannot make one.
  static std::shared_ptr<Texture> fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
  // Takes ownership of both; pixels may be null.
  Texture(SDL_Texture* texture, SDL_Surface* pixels, int width, int height, bool opaque);
  // A texture without pixels of its own (drawn by SDL only), or none at all (sizes in tests).
  Texture(SDL_Texture* texture, int width, int height, bool opaque = false)
      : Texture(texture, nullptr, width, height, opaque) {}
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return texture_; }
  SDL_Surface* pixels() const { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Every pixel has full alpha, so it can be copied without blending.
  bool opaque() const { return opaque_; }

 private:
  SDL_Texture* texture_;
  SDL_Surface* pixels_;
  int width_;
  int height_;
  bool opaque_;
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
