/*
 * Draws a frame by two routes into the same pixels: upright work goes to the blitter in Blit.h
 * when the target surface allows it, and rotated or otherwise unsuitable work goes through SDL's
 * renderer. SDL queues its commands, so the queue is flushed before direct writes to keep the
 * drawing order. Scaled or tinted copies are cached between frames, and present() ends a frame by
 * discarding those that went unused. The clip is kept here as well as in SDL because the two
 * routes apply it separately.
 */
#include "platform/media/Renderer.h"

#include "platform/engine/Log.h"
#include "platform/media/Blit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace media {

Renderer::Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, int width, int height,
                   std::string fontPath)
    : window_(window), surface_(surface), renderer_(renderer), width_(width), height_(height) {
  // Both the text renderer and the white texture are built on renderer_, which therefore has to be
  // set already.
  text_ = std::make_unique<TextRenderer>(renderer_, std::move(fontPath));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  white_ = createTexture(Image{1, 1, {255, 255, 255, 255}});
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height, std::string fontPath) {
  if (width <= 0 || height <= 0) return nullptr;
  // Opaque like a window's surface, so screenshots match to the byte.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) {
    engine::logInfo(std::string("media: no offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    engine::logInfo(std::string("media: no software renderer: ") + SDL_GetError());
    // The SDL renderer does not own this surface, so it is released here on failure and in the
    // destructor otherwise.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(nullptr, surface, renderer, width, height, std::move(fontPath)));
}

std::unique_ptr<Renderer> Renderer::window(const std::string& title, int width, int height, std::string fontPath) {
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
  if (!window) {
    engine::logInfo(std::string("media: no window: ") + SDL_GetError());
    return nullptr;
  }
  // The software renderer keeps the window's pixels identical to the offscreen ones.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    engine::logInfo(std::string("media: no window renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(window, nullptr, renderer, width, height, std::move(fontPath)));
}

Renderer::~Renderer() {
  // Everything made from the SDL renderer goes before it, and the surface or window it draws into
  // goes after it.
  dropPrepared(true);
  text_.reset();
  white_.reset();
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

SDL_Surface* Renderer::directTarget() {
  // A window's surface is fetched on each call because SDL invalidates the old pointer when the
  // window is resized.
  SDL_Surface* target = surface_ ? surface_ : SDL_GetWindowSurface(window_);
  if (!blitTargetSupported(target) || SDL_MUSTLOCK(target)) return nullptr;
  // Without this flush, SDL drawing queued earlier would land on top of pixels the blitter writes
  // now.
  SDL_RenderFlush(renderer_);
  return target;
}

RectI Renderer::clipPixels() const {
  if (!clip_) return {0, 0, width_, height_};
  // Edges are rounded rather than the size, so rectangles that share an edge still meet without a
  // gap. For x 10.4 and width 5.4 the edges become 10 and 16, a width of 6, where rounding the
  // width alone would give 5.
  const int x0 = static_cast<int>(std::lround(clip_->x)), y0 = static_cast<int>(std::lround(clip_->y));
  const int x1 = static_cast<int>(std::lround(clip_->x + clip_->w));
  const int y1 = static_cast<int>(std::lround(clip_->y + clip_->h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Renderer::clear(Color color) {
  // The clear is queued and ignores the clip; directTarget() flushes it before any direct drawing
  // that follows.
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void Renderer::setClip(const std::optional<RectF>& clip) {
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // SDL receives the same rounded rectangle as the blitter, so both routes cut at the same pixels.
  const RectI r = clipPixels();
  const SDL_Rect rect{r.x, r.y, r.w, r.h};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void Renderer::fill(const RectF& dst, Color color, float angleDegrees, PointF pivot) {
  if (color.a == 0 || dst.w <= 0 || dst.h <= 0) return;
  if (angleDegrees == 0) {
    if (SDL_Surface* target = directTarget()) {
      const int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
      const int x1 = static_cast<int>(std::lround(dst.x + dst.w)), y1 = static_cast<int>(std::lround(dst.y + dst.h));
      fillRect(target, RectI{x0, y0, x1 - x0, y1 - y0}, clipPixels(), color);
      return;
    }
  }
  // Reached for rotated fills and for targets the blitter cannot write; the colour arrives as the
  // tint of the white pixel.
  if (white_) drawWithSdl(*white_, RectI{0, 0, 1, 1}, dst, color, angleDegrees, pivot);
}

void Renderer::drawWithSdl(const Texture& texture, const RectI& source, const RectF& dst, Color tint,
                           float angleDegrees, PointF pivot) {
  if (!texture.sdl() || tint.a == 0 || dst.w <= 0 || dst.h <= 0 || source.w <= 0 || source.h <= 0) return;
  // Colour and alpha modulation stay set on a texture, so they are written before each draw, even
  // for a plain white tint.
  SDL_SetTextureColorMod(texture.sdl(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.sdl(), tint.a);
  const SDL_Rect src{source.x, source.y, source.w, source.h};
  const SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
  if (angleDegrees == 0) {
    SDL_RenderCopyF(renderer_, texture.sdl(), &src, &rect);
  } else {
    const SDL_FPoint center{pivot.x, pivot.y};
    SDL_RenderCopyExF(renderer_, texture.sdl(), &src, &rect, angleDegrees, &center, SDL_FLIP_NONE);
  }
}

void Renderer::draw(const std::shared_ptr<Texture>& texture, const RectI& source, const RectF& dst, Color tint,
                    float angleDegrees, PointF pivot) {
  if (!texture || tint.a == 0 || dst.w <= 0 || dst.h <= 0 || source.w <= 0 || source.h <= 0) return;
  // Unlike in fill(), the size is rounded apart from the position. A sprite moving by fractions of
  // a pixel thus keeps one drawn size, and with it one cached copy.
  const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  // Sizes that round to zero, rotated draws and textures without kept pixels all take the SDL
  // route.
  SDL_Surface* target = angleDegrees == 0 && texture->pixels() && w > 0 && h > 0 ? directTarget() : nullptr;
  if (!target) {
    drawWithSdl(*texture, source, dst, tint, angleDegrees, pivot);
    return;
  }
  const int x = static_cast<int>(std::lround(dst.x)), y = static_cast<int>(std::lround(dst.y));
  // At its own size and untinted, the texture's pixels serve directly and no copy is needed.
  if (w == source.w && h == source.h && tint == colors::white) {
    blit(texture->pixels(), source, target, x, y, clipPixels(), texture->opaque());
    return;
  }
  // A translucent tint makes even an opaque texture need blending.
  const bool opaque = texture->opaque() && tint.a == 255;
  // A copy of a large picture (a background stretched over the screen) would cost megabytes: it is
  // scaled and tinted as it is drawn instead.
  if (static_cast<long>(w) * h > static_cast<long>(width_) * height_ / 4) {
    blitScaledTinted(texture->pixels(), source, w, h, tint, target, x, y, clipPixels(), opaque);
    return;
  }
  if (const Prepared* copy = prepared(texture, source, w, h, tint))
    blit(copy->pixels, RectI{0, 0, w, h}, target, x, y, clipPixels(), copy->opaque);
}

void Renderer::draw(const Sprite& sprite, const RectF& dst, Color tint, float angleDegrees, PointF pivot) {
  if (sprite.valid()) draw(sprite.texture, sprite.source, dst, tint, angleDegrees, pivot);
}

// Finds or makes the cached copy for one combination of texture, region, size and tint. The
// returned pointer stays good until that entry is erased, since adding to a std::map does not move
// its other entries.
const Renderer::Prepared* Renderer::prepared(const std::shared_ptr<Texture>& texture, const RectI& source, int width,
                                             int height, Color tint) {
  // One byte per channel with alpha lowest, so differing tints get differing keys: {255, 128, 0,
  // 255} packs to 0xFF8000FF.
  const std::uint32_t packedTint =
      (std::uint32_t{tint.r} << 24) | (std::uint32_t{tint.g} << 16) | (std::uint32_t{tint.b} << 8) | tint.a;
  const PreparedKey key{texture.get(), source.x, source.y, source.w, source.h, width, height, packedTint};
  if (auto it = prepared_.find(key); it != prepared_.end()) {
    // The key's raw pointer is only compared, not followed; the weak reference proves that the
    // entry belongs to this very texture.
    if (it->second.source.lock() == texture) {
      it->second.used = true;
      return &it->second;
    }
    SDL_FreeSurface(it->second.pixels);  // a texture that died left its address to this one
    prepared_.erase(it);
  }
  SDL_Surface* pixels = scaledTinted(texture->pixels(), source, width, height, tint);
  if (!pixels) return nullptr;
  // The entry holds the texture weakly, so the cache does not prolong its life, and it starts as
  // used to survive the coming present().
  const Prepared entry{texture, pixels, texture->opaque() && tint.a == 255, true};
  return &prepared_.emplace(key, entry).first->second;
}

// Sweeps the cache: a copy drawn this frame is kept but loses its mark. If the next frame does not
// draw it again, the following sweep frees it. With all set, nothing is spared.
void Renderer::dropPrepared(bool all) {
  for (auto it = prepared_.begin(); it != prepared_.end();) {
    if (all || !it->second.used || it->second.source.expired()) {
      SDL_FreeSurface(it->second.pixels);
      it = prepared_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

std::shared_ptr<Texture> Renderer::createTexture(const Image& image) {
  if (image.empty()) return nullptr;
  // This surface borrows the image's bytes without copying them, so the image must hold width *
  // height * 4 of them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  std::shared_ptr<Texture> texture = Texture::fromSurface(renderer_, surface);
  if (surface) SDL_FreeSurface(surface);
  return texture;
}

Sprite Renderer::loadSprite(const std::string& path) {
  const std::string name = std::filesystem::path(path).stem().string();
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    engine::logInfo("media: cannot read image " + path + ": " + IMG_GetError());
    // The name survives a failed load, so the invalid sprite still tells which picture it stood
    // for.
    return {name, nullptr, {}};
  }
  std::shared_ptr<Texture> texture = Texture::fromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) return {name, nullptr, {}};
  return {name, texture, RectI{0, 0, texture->width(), texture->height()}};
}

void Renderer::present() {
  // Offscreen there is no SDL present, so this flush is what brings the surface up to date.
  SDL_RenderFlush(renderer_);
  if (window_) SDL_RenderPresent(renderer_);
  text_->endFrame();
  // Runs after the frame's drawing, when the used marks are complete.
  dropPrepared(false);
}

Image Renderer::capture() const {
  // Commands still queued have to reach the target before its pixels are read.
  SDL_RenderFlush(renderer_);
  Image image{width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4) != 0) {
    engine::logInfo(std::string("media: cannot read the frame: ") + SDL_GetError());
    return {};
  }
  return image;
}

bool Renderer::saveScreenshot(const std::string& path) const {
  // A failed capture is an empty image, which savePng() refuses, so the result is false.
  return savePng(capture(), path);
}

}  // namespace media
