#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/resource/PackedAssets.h"
#include "platform/engine/World.h"

namespace {

// Two packed roots written by the test: the assets folder, then the generated one.
class PackedAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    folder = std::filesystem::temp_directory_path() / ("match3-packed-" + std::to_string(seed()));
    std::filesystem::create_directories(folder / "assets");
    std::filesystem::create_directories(folder / "generated");
    core::setPackedAssetRoots(folder / "assets", folder / "generated");
  }
  void TearDown() override {
    engine::reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::filesystem::path folder;
};

TEST_F(PackedAssetsTest, ReadsTheFirstRootThatHoldsARegularFile) {
  write(folder / "assets/a/one.txt", std::string("first\0root", 10));
  write(folder / "generated/a/one.txt", "second root");
  write(folder / "generated/two.txt", "");
  write(folder / "generated/dir/three.txt", "generated");
  std::filesystem::create_directories(folder / "assets/dir/three.txt");  // a folder by the file's name

  EXPECT_EQ(core::readPackedAsset("a/one.txt"), std::string("first\0root", 10)) << "every byte";
  EXPECT_EQ(core::readPackedAsset("two.txt"), std::string()) << "an empty file is read";
  EXPECT_EQ(core::readPackedAsset("dir/three.txt"), "generated") << "a folder is no file";
  EXPECT_EQ(core::findPackedAsset("dir/three.txt"), folder / "generated/dir/three.txt");
  EXPECT_EQ(core::readPackedAsset("missing.txt"), std::nullopt);
  EXPECT_EQ(core::readPackedAsset("a"), std::nullopt);
}

TEST_F(PackedAssetsTest, PathsThatLeaveTheRootsFindNothing) {
  write(folder / "outside.txt", "outside");
  write(folder / "assets/in.txt", "in");
  write(folder / "assets/..in.txt", "dots");
  const std::string absolute = (folder / "assets/in.txt").string();
  for (const std::string& path : {std::string("../outside.txt"), std::string("a/../../outside.txt"), std::string(".."),
                                  absolute, std::string()}) {
    EXPECT_EQ(core::readPackedAsset(path), std::nullopt) << path;
    EXPECT_EQ(core::findPackedAsset(path), std::nullopt) << path;
  }
  EXPECT_EQ(core::readPackedAsset("./in.txt"), "in");
  EXPECT_EQ(core::readPackedAsset("..in.txt"), "dots") << "a name that starts with dots is a name";
}

}  // namespace
