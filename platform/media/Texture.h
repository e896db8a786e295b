#pragma once

#include "platform/media/Geometry.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace media {

// A picture the renderer can draw; it belongs to the renderer that made it. It keeps its pixels
// (ARGB, not premultiplied) for the renderer's own blitter; the SDL texture holding a second copy of them
// is made only when SDL first has to draw it (rotated, or onto a target the own blitter cannot write).
class Texture {
 public:
  // A copy of the surface's pixels as a texture of renderer; nothing when the copy cannot be made.
  static std::shared_ptr<Texture> fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
  // Takes ownership of pixels, which the SDL texture of renderer is made from when first needed.
  Texture(SDL_Renderer* renderer, SDL_Surface* pixels, bool opaque);
  // Takes ownership of an SDL texture without pixels of its own (drawn by SDL only), or of none at all
  // (sizes in tests).
  Texture(SDL_Texture* texture, int width, int height, bool opaque = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The SDL texture, made from the pixels on first use; null when SDL cannot make it.
  SDL_Texture* sdl() const;
  SDL_Surface* pixels() const { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Every pixel has full alpha, so it can be copied without blending.
  bool opaque() const { return opaque_; }

 private:
  SDL_Renderer* renderer_ = nullptr;
  mutable SDL_Texture* texture_ = nullptr;
  mutable bool textureTried_ = false;
  SDL_Surface* pixels_ = nullptr;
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
