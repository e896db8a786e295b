/*
 * Checks the real packed assets and the constants generated from them, instead of a pack written
 * by the test. One test loads the whole catalogue and looks at the slot that belongs to each row's
 * kind, another reads a level record through the JSON cache, and the last compares generated names
 * with their ids. The engine is reset around each test so that no cached entry carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/JsonManager.h"
#include "core/resource/LoadManager.h"
#include "core/resource/ResourceFolder.h"
#include "core/resource/ResourceId.h"
#include "core/resource/ResourceInfo.h"
#include "core/resource/ResourceLog.h"
#include "platform/engine/World.h"

namespace {

// The moves of a level file, read the way the board reads its record.
struct LevelMoves : JsonDate {
  std::string Movement;
  // Counts the calls of fromJson, so that a test can tell a cached record from one parsed again.
  static inline int parses = 0;
  static bool fromJson(const nlohmann::json& root, LevelMoves& record) {
    ++parses;
    // The type is checked before the field is read, because value throws on anything but an
    // object.
    if (!root.is_object() || !root.contains("LevelDB") || !root["LevelDB"].is_object()) return false;
    record.Movement = root["LevelDB"].value("Movement", std::string());
    return true;
  }
};

class ShippedAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::reset(); }
  void TearDown() override { engine::reset(); }
};

// Every row of the shipped catalogue loads an asset of its kind (the placeholder art and sounds come
// from the build's generator).
TEST_F(ShippedAssetsTest, EveryCatalogueRowLoadsItsAsset) {
  std::vector<std::string> failures;
  // The callback refers to the local list, so it must not stay installed once this test has
  // returned.
  auto previous = core::setResourceDebugLog([&](std::string_view line) { failures.emplace_back(line); });
  // This lookup also fills the index; AddAllAsset adds nothing while the index is empty.
  ASSERT_NE(ResourceInfo::GetId(ResourceId::level1), nullptr);
  LoadManager& loader = *LoadManager::Instance();
  loader.AddAllAsset();
  ASSERT_GT(loader.datas.size(), 50u);
  for (const std::string& id : ResourceInfo::ListOrder) {
    SCOPED_TRACE(id);
    const LoadVo& vo = *loader.datas.at(id);
    switch (vo.kind()) {
      case ResourceType::TextAsset:
        EXPECT_FALSE(vo.txt.empty());
        break;
      case ResourceType::ScriptableObject:
        EXPECT_NE(vo.scriptableObject, nullptr);
        break;
      case ResourceType::Sprite:
        EXPECT_TRUE(vo.sprite.has_value());
        break;
      case ResourceType::SpriteAtlas:
        ASSERT_NE(vo.SpriteAtlas, nullptr);
        // A row whose id equals its atlas name is the atlas itself, and the others are frames that
        // must be found inside it.
        if (id != vo.atlas) {
          EXPECT_TRUE(loader.LoadSprite(id).has_value());
        }
        break;
      case ResourceType::AudioClip:
        EXPECT_TRUE(vo.audioClip.has_value());
        break;
      case ResourceType::Prefabs:
        EXPECT_FALSE(vo.prefabs.empty());
        break;
      default:
        ADD_FAILURE() << "a kind the shipped catalogue does not use: " << vo.type;
    }
  }
  EXPECT_EQ(failures, std::vector<std::string>{});
  core::setResourceDebugLog(previous);
}

TEST_F(ShippedAssetsTest, ALevelRecordLoadsByCatalogueIdAndIsParsedOnce) {
  // The counter is static and keeps its value between tests, so it starts again from zero here.
  LevelMoves::parses = 0;
  JsonManager& json = *JsonManager::Instance();
  ASSERT_TRUE(json.loadJsonData<LevelMoves>(ResourceId::level1));
  ASSERT_TRUE(json.loadJsonData<LevelMoves>("level1"));
  // The constant and the plain text are the same id, so the second load finds the record already
  // there.
  EXPECT_EQ(LevelMoves::parses, 1);
  const LevelMoves* level = json.GetJsonData<LevelMoves>("level1");
  ASSERT_NE(level, nullptr);
  // Movement is text in the record; stoi throws if it does not start with a number.
  EXPECT_GT(std::stoi(level->Movement), 0);
}

TEST_F(ShippedAssetsTest, GeneratedConstantsHoldTheirIds) {
  EXPECT_STREQ(ResourceId::elimateGrid, "elimateGrid");
  EXPECT_STREQ(ResourceId::彩球_彩球, "彩球+彩球");  // a character that cannot stand in a name becomes "_"
  EXPECT_STREQ(ResourceFolder::Abinside_TextAsset_Levels, "Abinside_TextAsset_Levels");
  EXPECT_NE(LoadManager::Instance()->LoadDataText(ResourceId::level), std::nullopt);
}

}  // namespace
