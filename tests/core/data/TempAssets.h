#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "core/data/JsonManager.h"
#include "core/resource/LoadManager.h"
#include "core/resource/PackedAssets.h"
#include "core/resource/ResourceLog.h"
#include "platform/engine/World.h"

// A packed-asset folder written by the test, with the loader and its caches reset around each test
// and the resource debug lines collected.
class TempAssetsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    folder = std::filesystem::temp_directory_path() / ("match3-assets-" + std::to_string(seed()));
    root = folder / "pack";
    std::filesystem::create_directories(root);
    restart();
  }
  void TearDown() override {
    engine::reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // A new run of the program over the same packed folder: every cache is forgotten.
  void restart() {
    engine::reset();
    core::setPackedAssetRoots(root, folder / "no-generated-art");
    core::setResourceDebugLog([this](std::string_view line) { debugLines.emplace_back(line); });
  }

  void write(const std::string& relative, std::string_view text) {
    std::filesystem::path file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // The catalogue header, then "  m_sheet1:" and the rows given as "id type holder [atlas]" lines.
  void writeCatalogue(std::string_view rows) {
    std::string text = "%YAML 1.1\n--- !u!114 &11400000\nMonoBehaviour:\n  m_Name: Resource\n  m_sheet1:\n";
    text += rows;
    write("Resource.asset", text);
  }
  static std::string row(std::string_view id, std::string_view type, std::string_view holder,
                         std::string_view atlas = {}) {
    return "  - id: " + std::string(id) + "\n    type: " + std::string(type) +
           "\n    AssetBundleName: x\n    atlas: " + std::string(atlas) +
           "\n    ScriptableObjectPath: " + std::string(holder) + "\n    AddressablePath: x\n";
  }

  bool logged(std::string_view line) const {
    for (const std::string& l : debugLines)
      if (l == line) return true;
    return false;
  }

  std::filesystem::path folder;  // the test's own temporary folder
  std::filesystem::path root;    // the packed assets inside it
  std::vector<std::string> debugLines;
};
