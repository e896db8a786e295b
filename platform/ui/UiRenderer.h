#pragma once

#include "platform/media/Color.h"
#include "platform/media/Renderer.h"
#include "platform/media/SpriteLibrary.h"

#include <memory>

namespace ui {

// Draws every canvas into a renderer: canvases by sorting order, objects depth first in sibling order,
// so a later sibling covers an earlier one. It also serves images their sprites by name.
class UiRenderer {
 public:
  UiRenderer(media::Renderer& renderer, std::vector<std::string> spriteFolders = media::defaultSpriteFolders());
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Lays the canvases out, clears to the background colour and draws them; present() is the caller's.
  void drawFrame();
  media::Color background = media::colors::black;

  media::SpriteLibrary& sprites() { return sprites_; }

 private:
  media::Renderer& renderer_;
  media::SpriteLibrary sprites_;
};

}  // namespace ui
