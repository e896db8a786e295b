#pragma once

#include <memory>

#include "platform/media/Renderer.h"
#include "platform/media/Sdl.h"
#include "platform/ui/UiRenderer.h"
#include "tests/ui/support/UiFixture.h"

namespace ui {

// UiTest drawn into an offscreen surface of the screen's size, so one canvas unit is one pixel.
class OffscreenUiTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    renderer = media::Renderer::offscreen(720, 1280);
    ASSERT_NE(renderer, nullptr);
    ui = std::make_unique<UiRenderer>(*renderer);
  }
  void TearDown() override {
    ui.reset();
    renderer.reset();
    UiTest::TearDown();
  }
  media::Image draw() {
    ui->drawFrame();
    return renderer->capture();
  }
  // The pixel at a canvas point (rows of the image run down from the top).
  static media::Color at(const media::Image& image, Vec2 canvasPoint) {
    const Vec2 s = screen(canvasPoint);
    return image.at(static_cast<int>(s.x), 1280 - 1 - static_cast<int>(s.y));
  }
  // Pixels inside a canvas box that satisfy pred.
  template <class Pred>
  static int count(const media::Image& image, Vec2 centre, Vec2 size, Pred pred) {
    int n = 0;
    for (int y = 0; y < static_cast<int>(size.y); ++y)
      for (int x = 0; x < static_cast<int>(size.x); ++x)
        n += pred(at(image, {centre.x - size.x / 2 + x, centre.y - size.y / 2 + y}));
    return n;
  }

  media::SdlVideo video{true};
  std::unique_ptr<media::Renderer> renderer;
  std::unique_ptr<UiRenderer> ui;
};

}  // namespace ui
