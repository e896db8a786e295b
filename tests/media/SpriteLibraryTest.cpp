/*
 * Checks that sprites are found by name in folders and atlases, and that lookups or atlases that
 * fail leave a log line instead of throwing. The fixture lends its offscreen renderer to the
 * libraries built in the test bodies and captures the log, so expectations can cover both the
 * returned sprite and what was reported. Files written by a test live in a temporary folder that
 * goes away after it.
 */
#include "platform/media/SpriteLibrary.h"

#include "platform/engine/Log.h"
#include "platform/media/Renderer.h"
#include "platform/media/Sdl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace media {
namespace {

class Sprites : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::offscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("media-sprites-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

  // Declared before the renderer, so it is destroyed after it.
  SdlVideo video{true};
  std::unique_ptr<Renderer> renderer;
  std::filesystem::path folder;
  std::vector<std::string> lines() const {
    std::vector<std::string> texts;
    for (const auto& line : log.lines()) texts.push_back(line.text);
    return texts;
  }
  engine::LogCapture log;
};

TEST_F(Sprites, GeneratedArtIsFoundByName) {
  SpriteLibrary library(*renderer, defaultSpriteFolders());
  const Sprite& gem = library.sprite("element_1");
  ASSERT_TRUE(gem.valid());
  EXPECT_EQ(gem.nativeSize(), (PointF{70, 70}));
  EXPECT_EQ(&library.sprite("element_1"), &gem);  // read once

  EXPECT_FALSE(library.sprite("no_such_sprite").valid());
  EXPECT_FALSE(library.sprite("../art/element_1").valid());
  // The exact list also shows that building the library and finding element_1 logged nothing.
  EXPECT_EQ(lines(), (std::vector<std::string>{"media: no sprite named no_such_sprite",
                                               "media: no sprite named ../art/element_1"}));
}

TEST_F(Sprites, AtlasFramesShareOneTexture) {
  SpriteLibrary library(*renderer, {});
  ASSERT_TRUE(library.addAtlas(generatedAssetsDir() + "/art/icons.json"));
  const Sprite& gold = library.sprite("icon_gold");
  const Sprite& star = library.sprite("icon_star");
  ASSERT_TRUE(gold.valid());
  ASSERT_TRUE(star.valid());
  EXPECT_EQ(gold.texture, star.texture);
  EXPECT_NE(gold.source, star.source);
  EXPECT_EQ(gold.nativeSize(), (PointF{64, 64}));
}

TEST_F(Sprites, BadAtlasesAreReportedNotFatal) {
  // 4 x 4 pixels of 4 bytes each make the 64 bytes.
  media::savePng(Image{4, 4, std::vector<std::uint8_t>(64, 255)}, (folder / "sheet.png").string());
  struct Case {
    const char* what;
    const char* json;
    bool accepted;
  };
  // In the last case the frame spans x 2 to 6 of an image 4 wide: the atlas is accepted, the frame
  // dropped.
  const Case cases[] = {
      {"not JSON", "{frames", false},
      {"no image", R"({"frames": {}})", false},
      {"image outside the folder", R"({"image": "../sheet.png", "frames": {}})", false},
      {"missing image", R"({"image": "none.png", "frames": {}})", false},
      {"frame field of the wrong type", R"({"image": "sheet.png", "frames": {"a": {"x": "0"}}})", false},
      {"frame outside the image is skipped",
       R"({"image": "sheet.png", "frames": {"a": {"x": 2, "y": 0, "w": 4, "h": 4}}})", true},
  };
  for (const Case& c : cases) {
    write("atlas.json", c.json);
    SpriteLibrary library(*renderer, {});
    log.clear();
    EXPECT_EQ(library.addAtlas((folder / "atlas.json").string()), c.accepted) << c.what;
    // Read before the lookup below, which logs a line of its own for an unknown name.
    EXPECT_FALSE(lines().empty()) << c.what;
    EXPECT_FALSE(library.sprite("a").valid()) << c.what;
  }
}

}  // namespace
}  // namespace media
