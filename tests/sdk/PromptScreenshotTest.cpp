#include <gtest/gtest.h>

#include <memory>

#include "platform/media/Renderer.h"
#include "platform/media/Sdl.h"
#include "platform/ui/UiRenderer.h"
#include "sdk/ui/PromptCompt.h"
#include "sdk/ui/UIMgr.h"
#include "tests/sdk/support/PanelFixture.h"

namespace {

class PromptScreenshot : public sdktest::PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    renderer = media::Renderer::offscreen(720, 1280);
    ASSERT_NE(renderer, nullptr);
    uiRenderer = std::make_unique<ui::UiRenderer>(*renderer);
  }
  void TearDown() override {
    uiRenderer.reset();
    renderer.reset();
    PanelFixture::TearDown();
  }
  // The prompt open with that content, its show animation ended, drawn.
  media::Image drawPrompt(const std::string& content) {
    UIMgr::ins().showUI<PromptCompt>("PromptPanel", [&](PromptCompt& p) { p.init(content); });
    seconds(0.3);
    uiRenderer->drawFrame();
    return renderer->capture();
  }
  // Dark (text) pixels in the content line's box: 540 x 170 centred 40 pixels above the screen centre.
  static int inkInContentBox(const media::Image& frame) {
    int ink = 0;
    for (int y = 640 - 40 - 85; y < 640 - 40 + 85; ++y)
      for (int x = 360 - 270; x < 360 + 270; ++x) ink += frame.at(x, y).r < 170;
    return ink;
  }
  static int differing(const media::Image& a, const media::Image& b) {
    int n = 0;
    for (int y = 640 - 40 - 85; y < 640 - 40 + 85; ++y)
      for (int x = 360 - 270; x < 360 + 270; ++x) n += !(a.at(x, y) == b.at(x, y));
    return n;
  }

  media::SdlVideo video{true};
  std::unique_ptr<media::Renderer> renderer;
  std::unique_ptr<ui::UiRenderer> uiRenderer;
};

TEST_F(PromptScreenshot, TheOpenPromptShowsItsChineseTextOnItsCard) {
  const media::Image empty = drawPrompt("");
  const media::Image greeting = drawPrompt("恭喜你获得奖励");
  renderer->saveScreenshot("prompt-open.png");  // beside the test program, for a look
  const media::Image swapped = drawPrompt("奖励获得你喜恭");

  EXPECT_EQ(inkInContentBox(empty), 0);
  EXPECT_GT(inkInContentBox(greeting), 400);  // the glyphs are drawn
  // Real glyphs, not placeholder boxes: the same characters in another order draw other pixels.
  EXPECT_GT(differing(greeting, swapped), 400);
  // The card and its confirm button are drawn over the dimmed screen.
  EXPECT_EQ(greeting.at(360, 640 - 200), (media::Color{255, 240, 210, 255}));
  const media::Color outside = greeting.at(20, 20);
  EXPECT_LT(outside.r, 80);  // the mask darkens what lies under it
}

}  // namespace
