#include "platform/media/Renderer.h"

#include "platform/media/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace media {
namespace {

SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

Renderer::Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, int width, int height,
                   std::string fontPath)
    : window_(window), surface_(surface), renderer_(renderer), width_(width), height_(height) {
  text_ = std::make_unique<TextRenderer>(renderer_, std::move(fontPath));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  white_ = createTexture(Image{1, 1, {255, 255, 255, 255}});
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height, std::string fontPath) {
  if (width <= 0 || height <= 0) return nullptr;
  // Opaque like a window's surface, so screenshots match to the byte.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) {
    log(std::string("media: no offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    log(std::string("media: no software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(nullptr, surface, renderer, width, height, std::move(fontPath)));
}

std::unique_ptr<Renderer> Renderer::window(const std::string& title, int width, int height, std::string fontPath) {
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
  if (!window) {
    log(std::string("media: no window: ") + SDL_GetError());
    return nullptr;
  }
  // The software renderer keeps the window's pixels identical to the offscreen ones.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log(std::string("media: no window renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(window, nullptr, renderer, width, height, std::move(fontPath)));
}

Renderer::~Renderer() {
  text_.reset();
  white_.reset();
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

void Renderer::clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void Renderer::setClip(const std::optional<RectF>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Whole pixels whose centres lie inside.
  const int x0 = static_cast<int>(std::lround(clip->x)), y0 = static_cast<int>(std::lround(clip->y));
  const int x1 = static_cast<int>(std::lround(clip->x + clip->w)),
            y1 = static_cast<int>(std::lround(clip->y + clip->h));
  const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void Renderer::fill(const RectF& dst, Color color, float angleDegrees, PointF pivot) {
  if (color.a == 0 || dst.w <= 0 || dst.h <= 0) return;
  if (angleDegrees == 0 || !white_) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FRect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  draw(*white_, RectI{0, 0, 1, 1}, dst, color, angleDegrees, pivot);
}

void Renderer::draw(const Texture& texture, const RectI& source, const RectF& dst, Color tint, float angleDegrees,
                    PointF pivot) {
  if (!texture.sdl() || tint.a == 0 || dst.w <= 0 || dst.h <= 0 || source.w <= 0 || source.h <= 0) return;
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

void Renderer::draw(const Sprite& sprite, const RectF& dst, Color tint, float angleDegrees, PointF pivot) {
  if (sprite.valid()) draw(*sprite.texture, sprite.source, dst, tint, angleDegrees, pivot);
}

std::shared_ptr<Texture> Renderer::createTexture(const Image& image) {
  if (image.empty()) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Texture* texture = textureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  return std::make_shared<Texture>(texture, image.width, image.height);
}

Sprite Renderer::loadSprite(const std::string& path) {
  const std::string name = std::filesystem::path(path).stem().string();
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    log("media: cannot read image " + path + ": " + IMG_GetError());
    return {name, nullptr, {}};
  }
  SDL_Texture* texture = textureFromSurface(renderer_, surface);
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return {name, nullptr, {}};
  return {name, std::make_shared<Texture>(texture, w, h), RectI{0, 0, w, h}};
}

void Renderer::present() {
  if (window_) SDL_RenderPresent(renderer_);
  text_->endFrame();
}

Image Renderer::capture() const {
  Image image{width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4) != 0) {
    log(std::string("media: cannot read the frame: ") + SDL_GetError());
    return {};
  }
  return image;
}

bool Renderer::saveScreenshot(const std::string& path) const {
  return savePng(capture(), path);
}

}  // namespace media
