/*
 * Moves RGBA pixels between PNG files and plain memory through temporary SDL surfaces. Loading
 * converts the decoded picture to four bytes per pixel and packs its rows without gaps; saving
 * wraps those packed bytes in a surface.
 */
#include "platform/media/Image.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace media {

// Rows are stored without padding, so at width 4 pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
Color Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return colors::transparent;
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

Image loadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    engine::logInfo("media: cannot read image " + path + ": " + IMG_GetError());
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may be larger than width * 4.
    std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

bool savePng(const Image& image, const std::string& path) {
  if (image.empty()) return false;
  // The surface borrows the image's bytes; freeing it leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) engine::logInfo("media: cannot write image " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace media
