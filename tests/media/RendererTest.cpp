#include "platform/media/Renderer.h"

#include "platform/media/Sdl.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace media {
namespace {

class OffscreenRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(video.ok());
    renderer = Renderer::offscreen(64, 48);
    ASSERT_NE(renderer, nullptr);
    renderer->clear(colors::black);
  }

  // Counts pixels that differ from black.
  static int litPixels(const Image& image) {
    int lit = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) lit += image.at(x, y) != colors::black;
    return lit;
  }

  SdlVideo video{true};
  std::unique_ptr<Renderer> renderer;
};

void expectNear(Color actual, Color expected, int tolerance, const char* where) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

TEST_F(OffscreenRenderer, FillsAndBlendsRectangles) {
  renderer->fill({10, 10, 20, 10}, Color{255, 0, 0, 255});
  renderer->fill({40, 10, 10, 10}, Color{255, 255, 255, 128});
  const Image frame = renderer->capture();
  ASSERT_EQ(frame.width, 64);
  ASSERT_EQ(frame.height, 48);
  expectNear(frame.at(15, 15), {255, 0, 0, 255}, 0, "inside the red rectangle");
  expectNear(frame.at(5, 5), colors::black, 0, "outside");
  expectNear(frame.at(30, 15), colors::black, 0, "just past the right edge");
  expectNear(frame.at(45, 15), {128, 128, 128, 255}, 2, "half-transparent white over black");
}

TEST_F(OffscreenRenderer, DrawsTexturesTintedCroppedAndRotated) {
  // Left pixel red, right pixel blue.
  const auto texture = renderer->createTexture(Image{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}});
  ASSERT_NE(texture, nullptr);
  renderer->draw(texture, RectI{1, 0, 1, 1}, RectF{0, 0, 8, 8}, colors::white);
  renderer->draw(texture, RectI{0, 0, 1, 1}, RectF{10, 0, 8, 8}, Color{255, 255, 255, 0});  // fully transparent

  const auto white = renderer->createTexture(Image{1, 1, {255, 255, 255, 255}});
  renderer->draw(white, RectI{0, 0, 1, 1}, RectF{20, 0, 8, 8}, Color{0, 255, 0, 255});
  // A 30 by 4 bar turned a quarter turn about its centre (45, 30) stands upright.
  renderer->draw(white, RectI{0, 0, 1, 1}, RectF{30, 28, 30, 4}, colors::white, 90, PointF{15, 2});

  const Image frame = renderer->capture();
  expectNear(frame.at(4, 4), {0, 0, 255, 255}, 0, "the source region picks the blue pixel");
  expectNear(frame.at(14, 4), colors::black, 0, "alpha 0 draws nothing");
  expectNear(frame.at(24, 4), {0, 255, 0, 255}, 0, "white tinted green");
  expectNear(frame.at(45, 18), colors::white, 0, "above the centre after turning");
  expectNear(frame.at(45, 42), colors::white, 0, "below the centre after turning");
  expectNear(frame.at(33, 30), colors::black, 0, "where the bar lay before turning");
}

TEST_F(OffscreenRenderer, BlendingIsExactForEveryAlphaAndEveryPixelOfARow) {
  // One row long enough for both the four-pixel and the single-pixel blending paths.
  const std::uint8_t alphas[] = {0, 1, 64, 128, 200, 254, 255};
  Image row{7, 1, {}};
  for (std::uint8_t a : alphas) row.rgba.insert(row.rgba.end(), {250, 100, 0, a});
  renderer->fill({0, 0, 64, 48}, Color{10, 20, 200, 255});
  renderer->draw(renderer->createTexture(row), RectI{0, 0, 7, 1}, RectF{3, 5, 7, 1}, colors::white);
  renderer->draw(renderer->createTexture(row), RectI{0, 0, 7, 1}, RectF{0, 9, 14, 2}, colors::white);  // scaled
  const Image frame = renderer->capture();
  auto mix = [](int s, int d, int a) { return (s * a + d * (255 - a) + 127) / 255; };
  for (int i = 0; i < 7; ++i) {
    const int a = alphas[i];
    const Color expected{static_cast<std::uint8_t>(mix(250, 10, a)), static_cast<std::uint8_t>(mix(100, 20, a)),
                         static_cast<std::uint8_t>(mix(0, 200, a)), 255};
    EXPECT_EQ(frame.at(3 + i, 5), expected) << "alpha " << a;
    EXPECT_EQ(frame.at(2 * i + 1, 10), expected) << "scaled, alpha " << a;
  }
}

TEST_F(OffscreenRenderer, RendersChineseGlyphs) {
  auto zhong = renderer->text().render("中", 24, 0, TextAlign::Left);
  auto wen = renderer->text().render("文", 24, 0, TextAlign::Left);
  ASSERT_NE(zhong, nullptr) << "the CJK font is missing";
  ASSERT_NE(wen, nullptr);
  renderer->draw(zhong, RectI{0, 0, zhong->width(), zhong->height()},
                 RectF{0, 0, static_cast<float>(zhong->width()), static_cast<float>(zhong->height())}, colors::white);
  const Image first = renderer->capture();
  renderer->clear(colors::black);
  renderer->draw(wen, RectI{0, 0, wen->width(), wen->height()},
                 RectF{0, 0, static_cast<float>(wen->width()), static_cast<float>(wen->height())}, colors::white);
  const Image second = renderer->capture();
  EXPECT_GT(litPixels(first), 20);
  // A font without these characters draws the same empty box for both.
  EXPECT_NE(first.rgba, second.rgba);
}

TEST_F(OffscreenRenderer, TextWrapsAndIsCachedWhileUsed) {
  TextRenderer& text = renderer->text();
  auto oneLine = text.render("hello world again", 16, 0, TextAlign::Left);
  auto wrapped = text.render("hello world again", 16, 50, TextAlign::Center);
  ASSERT_NE(oneLine, nullptr);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_GT(wrapped->height(), oneLine->height());
  EXPECT_LE(wrapped->width(), 50);
  EXPECT_EQ(text.render("hello world again", 16, 0, TextAlign::Left), oneLine);
  EXPECT_EQ(text.render("", 16, 0, TextAlign::Left), nullptr);

  renderer->present();  // both were used this frame
  text.render("hello world again", 16, 0, TextAlign::Left);
  renderer->present();  // the wrapped one was not
  EXPECT_EQ(text.cachedCount(), 1u);
}

TEST_F(OffscreenRenderer, ScreenshotHoldsTheFramePixels) {
  renderer->fill({0, 0, 32, 48}, Color{10, 200, 30, 255});
  const auto path = std::filesystem::temp_directory_path() / "media-renderer-shot.png";
  ASSERT_TRUE(renderer->saveScreenshot(path.string()));
  const Image loaded = loadPng(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(loaded.width, 64);
  EXPECT_EQ(loaded.rgba, renderer->capture().rgba);
}

TEST(Renderer, MissingFilesGiveNothing) {
  SdlVideo video(true);
  auto renderer = Renderer::offscreen(8, 8);
  ASSERT_NE(renderer, nullptr);
  EXPECT_FALSE(renderer->loadSprite("/no/such/file.png").valid());
  EXPECT_TRUE(loadPng("/no/such/file.png").empty());
  EXPECT_EQ(Renderer::offscreen(0, 10), nullptr);
  auto noFont = Renderer::offscreen(8, 8, "/no/such/font.ttf");
  EXPECT_EQ(noFont->text().render("x", 12, 0, TextAlign::Left), nullptr);
}

}  // namespace
}  // namespace media
