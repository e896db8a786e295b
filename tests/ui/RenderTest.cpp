#include "tests/ui/support/OffscreenUiFixture.h"

#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Material.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ui {
namespace {

using Render = OffscreenUiTest;

TEST_F(Render, GroupAlphaMultipliesOverEveryGraphicBelow) {
  engine::SceneObject& outer = box("Outer", {0, 0}, {400, 400});
  outer.addComponent<CanvasGroup>().alpha = 0.5f;
  engine::SceneObject& inner = box("Inner", {0, 0}, {400, 400}, &outer);
  CanvasGroup& innerGroup = inner.addComponent<CanvasGroup>();
  innerGroup.alpha = 0.5f;
  image("Plain", {-100, 0}, {100, 100}, &outer);  // under the outer group only
  image("Nested", {100, 0}, {100, 100}, &inner);  // under both
  Image& halfWhite = image("Half", {0, 150}, {50, 50}, &inner);
  halfWhite.setAlpha(0.5f);  // its own alpha multiplies too

  media::Image frame = draw();
  EXPECT_NEAR(at(frame, {-100, 0}).r, 128, 2);
  EXPECT_NEAR(at(frame, {100, 0}).r, 64, 2);
  EXPECT_NEAR(at(frame, {0, 150}).r, 32, 2);
  EXPECT_EQ(at(frame, {300, 300}), media::colors::black);

  innerGroup.alpha = 0;
  frame = draw();
  EXPECT_EQ(at(frame, {100, 0}), media::colors::black);
  EXPECT_NEAR(at(frame, {-100, 0}).r, 128, 2);
}

TEST_F(Render, SiblingOrderIsDrawingOrderAndBoxesTurnAndFill) {
  Image& red = image("Red", {0, 0}, {100, 100});
  red.setColor({255, 0, 0, 255});
  Image& blue = image("Blue", {50, 0}, {100, 100});
  blue.setColor({0, 0, 255, 255});
  Image& bar = image("Bar", {-250, 0}, {200, 20});
  bar.transform().setLocalRotation(90);
  Image& fill = image("Fill", {0, -300}, {200, 50});
  fill.setSprite("white");
  fill.type = Image::Type::Filled;
  fill.setFillAmount(0.25f);

  media::Image frame = draw();
  EXPECT_EQ(at(frame, {25, 0}), (media::Color{0, 0, 255, 255}));  // the later sibling covers
  EXPECT_EQ(at(frame, {-30, 0}), (media::Color{255, 0, 0, 255}));
  EXPECT_EQ(at(frame, {-250, 80}), media::colors::white);  // turned upright
  EXPECT_EQ(at(frame, {-200, 0}), media::colors::black);
  EXPECT_EQ(at(frame, {-80, -300}), media::colors::white);  // the first quarter from the left
  EXPECT_EQ(at(frame, {-20, -300}), media::colors::black);

  blue.object().transform().setAsFirstSibling();
  frame = draw();
  EXPECT_EQ(at(frame, {25, 0}), (media::Color{255, 0, 0, 255}));
}

TEST_F(Render, SampleScreenShowsItsTextsAndPictures) {
  engine::SceneObject* screenObject = nullptr;
  {
    engine::LogCapture log;
    screenObject = engine::instantiate("ui/SampleScreen");
    ASSERT_NE(screenObject, nullptr) << (log.lines().empty() ? "" : log.lines().front().text);
  }
  canvasObject->setActive(false);
  const media::Image frame = draw();
  renderer->saveScreenshot("sample-screen.png");  // beside the test program, for a look

  // The red gem, drawn from its generated sprite.
  const media::Color gem = at(frame, {-250, 120});
  EXPECT_GT(gem.r, 180);
  EXPECT_LT(gem.g, 110);
  // The start button: green, with its white label written over it.
  const int green =
      count(frame, {0, -300}, {300, 80}, [](media::Color c) { return c.g > 150 && c.r < 120 && c.b < 120; });
  const int white =
      count(frame, {0, -300}, {200, 50}, [](media::Color c) { return c.r > 230 && c.g > 230 && c.b > 230; });
  EXPECT_GT(green, 5000);
  EXPECT_GT(white, 150);
  // The dark purple title over the light background.
  const int title = count(frame, {0, 300}, {640, 80}, [](media::Color c) { return c.r < 110 && c.g < 80 && c.b > 80; });
  EXPECT_GT(title, 400);
  // The progress bar is filled to 60%: gold at 50%, the dark track at 70%.
  const media::Color filled = at(frame, {-200 + 0.5f * 400, -40});
  const media::Color empty = at(frame, {-200 + 0.8f * 400, -40});
  EXPECT_GT(filled.r, 200);
  EXPECT_LT(empty.r, 80);

  // The template's widgets work: the consent box unticks on a tap.
  Toggle* consent = screenObject->find("Consent/Box")->getComponent<Toggle>();
  ASSERT_NE(consent, nullptr);
  EXPECT_TRUE(consent->isOn());
  EXPECT_TRUE(screenObject->find("Consent/Box/Check")->activeSelf());
  const auto corners = screenObject->find("Consent/Box")->getComponent<RectTransform>()->worldCorners();
  tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  EXPECT_FALSE(consent->isOn());
  EXPECT_FALSE(screenObject->find("Consent/Box/Check")->activeSelf());
}

TEST_F(Render, BadTemplateFieldsGiveNoObjectAndALogLine) {
  const char* bad[] = {
      R"({"components": [{"type": "Image", "fields": {"color": "#12"}}]})",
      R"({"components": [{"type": "Image", "fields": {"color": "#GG0000"}}]})",
      R"({"components": [{"type": "Image", "fields": {"type": "Tiled"}}]})",
      R"({"components": [{"type": "RectTransform", "fields": {"sizeDelta": [1]}}]})",
      R"({"components": [{"type": "Text", "fields": {"alignment": "Middle"}}]})",
      R"({"components": [{"type": "Toggle", "fields": {"checkmark": "Nowhere"}}]})",
  };
  for (const char* json : bad) {
    engine::LogCapture log;
    EXPECT_EQ(engine::instantiateTree(nlohmann::json::parse(json), nullptr, "bad"), nullptr) << json;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << json;
  }
}

TEST_F(Render, AMissingPictureDrawsAPlainRectAndLogsOneLine) {
  engine::LogCapture log;
  engine::SceneObject* made = engine::instantiateTree(nlohmann::json::parse(R"({"name": "Badge", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [80, 60]}},
      {"type": "Image", "fields": {"sprite": "no_such_picture", "color": "#20c040"}}]})"),
                                                      canvasObject, "Badge");
  ASSERT_NE(made, nullptr);
  media::Image frame;
  for (int i = 0; i < 3; ++i) frame = draw();  // asked for on every frame, told once
  const media::Color green{0x20, 0xc0, 0x40, 255};
  EXPECT_EQ(count(frame, {0, 0}, {80, 60}, [&](media::Color c) { return c == green; }), 80 * 60);
  EXPECT_EQ(at(frame, {0, 40}), media::colors::black);
  int lines = 0;
  for (const auto& line : log.lines()) lines += line.text.find("no_such_picture") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(Render, SlicedImageKeepsItsBorderAtAnySize) {
  // The generated panel: a 6-pixel brown frame round a cream middle, corners rounded over 24 pixels.
  Image& panel = image("Panel", {0, 0}, {600, 100});
  panel.setSprite("panel_bg");
  panel.type = Image::Type::Sliced;
  panel.border = {24, 24, 24, 24};
  const media::Image frame = draw();
  const media::Color frameColour{90, 60, 40, 255}, middle{255, 240, 210, 255};
  EXPECT_EQ(at(frame, {-300 + 3, 0}), frameColour);  // the frame keeps its 6 pixels on the long sides
  EXPECT_EQ(at(frame, {-300 + 9, 0}), middle);
  EXPECT_EQ(at(frame, {0, 50 - 3}), frameColour);
  EXPECT_EQ(at(frame, {0, 0}), middle);
  EXPECT_EQ(at(frame, {-300 + 1, -50 + 1}), media::colors::black);  // the rounded corner stays round
}

TEST_F(Render, HoleMaskDarkensAllButItsHoles) {
  Image& below = image("Below", {0, 0}, {720, 1280});
  below.setColor({200, 0, 0, 255});
  engine::SceneObject& maskObject = box("Mask", {0, 0}, {720, 1280});
  HoleMask& mask = maskObject.addComponent<HoleMask>();
  mask.setColor({0, 0, 0, 255});
  mask.box = HoleMask::Box{{100, 0}, {50, 30}};

  media::Image frame = draw();
  EXPECT_EQ(at(frame, {100, 0}), (media::Color{200, 0, 0, 255}));  // inside the box hole
  EXPECT_EQ(at(frame, {160, 0}), media::colors::black);            // just beside it
  EXPECT_EQ(at(frame, {-200, 300}), media::colors::black);

  // The tutorial's effect sets material values instead: a circle with a soft edge, in a lighter dark.
  Material& material = maskObject.addComponent<Material>();
  material.setColor("_DarkColor", {0, 0, 0, 128});
  material.setFloat("_SmoothLength", 20);
  material.setInt("_ItemCnt", 1);
  material.setVectorArray("_Item", {{-100, 200, 40, 0}, {300, 300, 40, 0}});  // the count shows only the first
  frame = draw();
  EXPECT_EQ(at(frame, {-100, 200}), (media::Color{200, 0, 0, 255}));
  EXPECT_EQ(at(frame, {300, 300}), (media::Color{100, 0, 0, 255}));  // half dark: 128 of black over red
  const media::Color edge = at(frame, {-100 + 50, 200});             // halfway through the soft edge
  EXPECT_GT(edge.r, 100);
  EXPECT_LT(edge.r, 200);
  EXPECT_FLOAT_EQ(mask.coverAt({-100, 200}), 0.0f);
  EXPECT_FLOAT_EQ(mask.coverAt({-100 + 40 + 10, 200}), 0.5f);
  EXPECT_FLOAT_EQ(mask.coverAt({-100 + 40 + 25, 200}), 1.0f);
  // The box hole is still there.
  EXPECT_FLOAT_EQ(mask.coverAt({100, 0}), 0.0f);
}

TEST(RichText, TagsAreTakenOutAndOtherBracketsStay) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>红包</color>", "红包"},
      {"<b>bold</b> and <i>it</i>", "bold and it"},
      {"<size=40>big</size>", "big"},
      {"a < b > c", "a < b > c"},
      {"<unknown>x", "<unknown>x"},
      {"<b", "<b"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(stripRichText(in), out) << in;
}

}  // namespace
}  // namespace ui
