#pragma once

#include "platform/media/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace media {

enum class TextAlign { Left, Center, Right };

// The font every text is drawn with; it covers Chinese.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Turns UTF-8 text into white textures (tinted when drawn) and keeps them while they are in use,
// so a label that does not change costs nothing after its first frame.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, std::string fontPath);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // wrapWidth <= 0 keeps the text on one line (line breaks in the text still break).
  // Empty text or a missing font gives nothing.
  std::shared_ptr<Texture> render(const std::string& utf8, int pixelSize, int wrapWidth, TextAlign align);

  // Drops the textures that were not asked for since the previous call.
  void endFrame();
  std::size_t cachedCount() const { return cache_.size(); }

 private:
  // The one open face of the font, set to pixelSize; opened on first use.
  TTF_Font* font(int pixelSize);

  struct Entry {
    std::shared_ptr<Texture> texture;
    bool used = true;
  };
  using Key = std::tuple<std::string, int, int, TextAlign>;
  SDL_Renderer* renderer_;
  std::string fontPath_;
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  bool fontTried_ = false;
  std::map<Key, Entry> cache_;
};

}  // namespace media
