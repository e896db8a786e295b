#pragma once

#include "platform/media/Color.h"
#include "platform/media/Geometry.h"
#include "platform/media/Image.h"
#include "platform/media/TextRenderer.h"
#include "platform/media/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace media {

// Draws sprites, filled rectangles and text in pixels (origin top left, y down).
// Window and offscreen renderers use the same software rasteriser, so a headless screenshot
// holds exactly the pixels the window would show.
class Renderer {
 public:
  // A renderer into memory; needs no display. Nothing when SDL cannot make one.
  static std::unique_ptr<Renderer> offscreen(int width, int height, std::string fontPath = kDefaultFontPath);
  // A renderer into a new desktop window. Nothing when there is no display.
  static std::unique_ptr<Renderer> window(const std::string& title, int width, int height,
                                          std::string fontPath = kDefaultFontPath);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Window* sdlWindow() const { return window_; }

  void clear(Color color);
  // Later drawing stays inside clip (pixels); nothing lifts the clip.
  void setClip(const std::optional<RectF>& clip);
  // pivot is the point of dst (relative to its top left, in pixels) that the rotation turns about;
  // angleDegrees turns clockwise on screen.
  void fill(const RectF& dst, Color color, float angleDegrees = 0, PointF pivot = {});
  void draw(const std::shared_ptr<Texture>& texture, const RectI& source, const RectF& dst, Color tint,
            float angleDegrees = 0, PointF pivot = {});
  void draw(const Sprite& sprite, const RectF& dst, Color tint, float angleDegrees = 0, PointF pivot = {});

  std::shared_ptr<Texture> createTexture(const Image& image);
  // A PNG file as a sprite named by its file stem; a missing file gives an invalid sprite and a log line.
  Sprite loadSprite(const std::string& path);
  TextRenderer& text() { return *text_; }

  // Shows the frame in the window (offscreen: nothing) and ends the text cache's frame.
  void present();
  Image capture() const;
  bool saveScreenshot(const std::string& path) const;

 private:
  Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, int width, int height,
           std::string fontPath);

  // The surface drawn into, when the own blitter can write it; SDL's queued drawing is flushed first.
  SDL_Surface* directTarget();
  RectI clipPixels() const;
  void drawWithSdl(const Texture& texture, const RectI& source, const RectF& dst, Color tint, float angleDegrees,
                   PointF pivot);

  // Upright draws at another size or with a tint are prepared once (scaled and tinted into pixels of the
  // drawn size) and kept while they are drawn, so each frame is a plain blend. Draws larger than a quarter of
  // the screen are not: they are scaled and tinted as they are blended.
  struct PreparedKey {
    const Texture* texture;
    int x, y, w, h, width, height;
    std::uint32_t tint;
    auto operator<=>(const PreparedKey&) const = default;
  };
  struct Prepared {
    std::weak_ptr<Texture> source;
    SDL_Surface* pixels = nullptr;
    bool opaque = false;
    bool used = true;
  };
  const Prepared* prepared(const std::shared_ptr<Texture>& texture, const RectI& source, int width, int height,
                           Color tint);
  void dropPrepared(bool all);

  SDL_Window* window_;
  SDL_Surface* surface_;  // offscreen target; null for a window (its surface is looked up each frame)
  SDL_Renderer* renderer_;
  int width_;
  int height_;
  std::map<PreparedKey, Prepared> prepared_;
  std::optional<RectF> clip_;
  std::unique_ptr<TextRenderer> text_;
  std::shared_ptr<Texture> white_;  // one white pixel, stretched for rotated fills
};

}  // namespace media
