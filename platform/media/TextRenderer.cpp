/*
 * Renders text through a single font face and caches each texture under its text, size, wrap width
 * and alignment. render() marks an entry as used, and endFrame() removes unmarked entries and
 * clears the marks of the rest, so it belongs once after each frame's drawing.
 */
#include "platform/media/TextRenderer.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace media {

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

TextRenderer::~TextRenderer() {
  cache_.clear();
  if (font_) TTF_CloseFont(font_);
}

TTF_Font* TextRenderer::font(int pixelSize) {
  // One face serves every size: each open face costs about a megabyte for a font that covers Chinese.
  if (!fontTried_) {
    // Set before the attempt, so a font that fails to open is logged once and not tried again.
    fontTried_ = true;
    font_ = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font_) {
      engine::logInfo("media: cannot open font " + fontPath_ + ": " + TTF_GetError());
      return nullptr;
    }
    fontSize_ = pixelSize;
  }
  if (!font_) return nullptr;
  if (pixelSize != fontSize_) {
    if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
    fontSize_ = pixelSize;
  }
  return font_;
}

std::shared_ptr<Texture> TextRenderer::render(const std::string& utf8, int pixelSize, int wrapWidth, TextAlign align) {
  if (utf8.empty() || pixelSize <= 0) return nullptr;
  pixelSize = std::min(pixelSize, 512);
  // The key holds the adjusted values: sizes 600 and 512 share an entry, as do widths -5 and 0.
  Key key{utf8, pixelSize, std::max(wrapWidth, 0), align};
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.used = true;
    return it->second.texture;
  }
  TTF_Font* f = font(pixelSize);
  if (!f) return nullptr;
  // Alignment is state of the shared face, so it is set before each rendering.
  TTF_SetFontWrappedAlign(f, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                             : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                          : TTF_WRAPPED_ALIGN_RIGHT);
  // Width 0 still honours line breaks in the text.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}, std::max(wrapWidth, 0));
  if (!surface) return nullptr;
  std::shared_ptr<Texture> texture = Texture::fromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  // Only successes are cached; a failed text is tried again at the next call.
  cache_.emplace(std::move(key), Entry{texture, true});
  return texture;
}

void TextRenderer::endFrame() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (!it->second.used) {
      // This drops only the cache's share; a caller still holding the pointer keeps the texture
      // alive.
      it = cache_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace media
