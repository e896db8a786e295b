/*
 * Checks how ABLazyConfig builds its single instance from the bundle the SDK names, replaces it
 * when that name changes, and puts fitted icons on raw images. The fixture installs one fake for
 * three SDK services and a texture source that notes the icon names asked for. Tests change the
 * fake's fields and then call onConfigUpdate, which is the step that makes the change take effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/award/ABLazyConfig.h"
#include "core/resource/LoadManager.h"
#include "core/sdk_api/SdkApi.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/media/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateTypes.h"

namespace {

// The SDK as the award icons see it: a root object, a debug switch, its log and the UI bundle loader
// over the shipped bundles "wz" and "jf".
struct FakeSdk : sdk_api::QuorbisSDK, sdk_api::LoadMgr, sdk_api::CommFun {
  bool IsDebug() const override { return true; }
  engine::SceneObject* RootObject() const override { return root.get(); }
  std::optional<std::vector<int>> BuyPropsCfg() const override { return std::nullopt; }
  std::optional<std::vector<int>> GameReliveCfg() const override { return std::nullopt; }
  void SwitchReport() override {}

  std::string GetABName() const override { return bundle; }
  std::optional<std::string> GetPrefabByName(std::string_view name) override {
    // An unloaded bundle gives no name at all. Otherwise a non-empty override wins over the built
    // path; with bundle "wz" and name "itemCat" that path is "AB/Android/wz/itemCat".
    if (!bundleLoaded) return std::nullopt;
    return override.empty() ? "AB/Android/" + bundle + "/" + std::string(name) : override;
  }
  void Log(std::string_view text, std::string_view) override { lines.emplace_back(text); }

  // Held as a handle because one test destroys the root, after which RootObject() must give null
  // rather than a stale pointer.
  engine::Handle<engine::SceneObject> root;
  std::string bundle = "wz";
  bool bundleLoaded = true;
  std::string override;
  std::vector<std::string> lines;
};

class ABLazyConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset();
    ui::registerTemplateTypes();
    sdk.root = &engine::createObject("QuorbisSDK");
    sdk_api::Services services;
    services.sdk = &sdk;
    services.loadMgr = &sdk;
    services.commFun = &sdk;
    sdk_api::install(services);
    // Replaces the texture source: the texture has the icon's size but no image behind it, which
    // is enough to check both the choice of icon and the fitting.
    ABLazyConfig::setIconTextures([this](const core::SpriteAsset& icon) {
      shown.push_back(icon.name);
      return std::make_shared<media::Texture>(nullptr, icon.rect.w, icon.rect.h);
    });
  }
  void TearDown() override { engine::reset(); }

  // Counts instances in the engine's world, so a leftover that Ins() no longer points to would
  // still show up.
  static int liveInstances() { return static_cast<int>(engine::findObjectsOfType<ABLazyConfig>().size()); }

  // An object with a layout box of the given size and a raw image.
  static engine::SceneObject& imageSlot(float width, float height) {
    // Both components are added because fitting needs the pair; an object with only the layout box
    // is left as it is.
    engine::SceneObject& obj = engine::createObject("slot");
    obj.addComponent<ui::RectTransform>().setSizeDelta({width, height});
    obj.addComponent<ui::RawImage>();
    return obj;
  }

  FakeSdk sdk;
  std::vector<std::string> shown;
};

TEST_F(ABLazyConfigTest, ApplyingTheConfigurationTwiceWithOneBundleCreatesOneInstance) {
  ABLazyConfig::onConfigUpdate();
  ABLazyConfig* first = ABLazyConfig::Ins();
  ASSERT_NE(first, nullptr);
  ABLazyConfig::onConfigUpdate();
  EXPECT_EQ(ABLazyConfig::Ins(), first);
  EXPECT_EQ(liveInstances(), 1);
  EXPECT_EQ(first->object().transform().parent(), &sdk.root->transform());
  EXPECT_EQ(ABLazyConfig::lastABName(), "wz");
  // The second update adds just its entry line, which shows that it stopped before the create step
  // because the bundle name was unchanged.
  EXPECT_EQ(sdk.lines, (std::vector<std::string>{"ABLazyConfig.onConfigUpdate", "ABLazyConfig.create",
                                                 "ABLazyConfig.create,pref != null", "ABLazyConfig.create,obj != null",
                                                 "ABLazyConfig.onConfigUpdate"}));
  // Asserted rather than expected, since the lines below index up to 9.
  ASSERT_EQ(first->Icons.size(), 10u);
  EXPECT_EQ(first->Icons[0].name, "icon_redbag");
  EXPECT_GT(first->Icons[9].rect.w, 0);  // the icons are the catalogue's sprites
}

TEST_F(ABLazyConfigTest, AChangeOfBundleReplacesTheInstance) {
  ABLazyConfig::onConfigUpdate();
  // A handle can still be asked whether its object lives after the update has destroyed it; a
  // plain pointer could not.
  engine::Handle<ABLazyConfig> normal = ABLazyConfig::Ins();
  sdk.bundle = "jf";
  ABLazyConfig::onConfigUpdate();
  EXPECT_FALSE(normal.alive());
  ASSERT_NE(ABLazyConfig::Ins(), nullptr);
  EXPECT_EQ(liveInstances(), 1);
  EXPECT_EQ(ABLazyConfig::lastABName(), "jf");
  EXPECT_EQ(ABLazyConfig::Ins()->Icons[0].name, "icon_star");
  EXPECT_EQ(ABLazyConfig::catItemTemplate(), "AB/Android/jf/itemCat");
}

TEST_F(ABLazyConfigTest, WithoutTheTemplateOrTheRootNoInstanceIsAlive) {
  sdk.bundleLoaded = false;
  ABLazyConfig::onConfigUpdate();
  EXPECT_EQ(ABLazyConfig::Ins(), nullptr);
  EXPECT_EQ(ABLazyConfig::catItemTemplate(), "");
  engine::SceneObject& slot = imageSlot(100, 100);
  // With no instance there are no icons, so both overloads must return without asking for a
  // texture or touching the image.
  ABLazyConfig::SetTextureForRawImageByType(2, &slot);
  ABLazyConfig::SetTextureForRawImageByType(2, slot.getComponent<ui::RawImage>());
  EXPECT_EQ(slot.getComponent<ui::RawImage>()->texture(), nullptr);
  EXPECT_TRUE(shown.empty());

  sdk.bundleLoaded = true;
  // The bundle is loadable again here, so the missing root alone accounts for the absent instance.
  engine::destroyImmediate(*sdk.root);
  ABLazyConfig::onConfigUpdate();
  EXPECT_EQ(ABLazyConfig::Ins(), nullptr);
}

TEST_F(ABLazyConfigTest, ServerRewardTypesMapToIconSlots) {
  // Pairs of server type and icon slot. Types outside the mapping, here 0, 14 and -1, share slot 0
  // with types 3 and 5.
  const std::pair<int, int> cases[] = {{1, 2},  {2, 9},  {3, 0},  {5, 0}, {6, 1},  {9, 3}, {10, 4},
                                       {11, 5}, {12, 6}, {13, 7}, {0, 0}, {14, 0}, {-1, 0}};
  for (auto [type, slot] : cases) EXPECT_EQ(ABLazyConfig::getAwardItemIconIndex(type), slot) << "type " << type;
}

TEST_F(ABLazyConfigTest, AnIconFitsTheBoxItsObjectHad) {
  ABLazyConfig::onConfigUpdate();
  engine::SceneObject& slot = imageSlot(100, 50);
  ABLazyConfig::SetTextureForRawImageByType(2, &slot);  // slot 9
  ASSERT_EQ(shown, std::vector<std::string>{"icon_video"});
  const core::SpriteAsset& icon = ABLazyConfig::Ins()->Icons[9];
  auto* box = slot.getComponent<ui::RectTransform>();
  EXPECT_FLOAT_EQ(box->size().x, static_cast<float>(icon.rect.w));
  // The box takes the icon's own size and one scale for both axes shrinks or enlarges it into the
  // old box. A 200 by 200 icon in this 100 by 50 box would get min(0.5, 0.25) = 0.25 and cover 50
  // by 50.
  float expected = std::min(100.0f / icon.rect.w, 50.0f / icon.rect.h);
  EXPECT_FLOAT_EQ(slot.transform().localScale().x, expected);
  EXPECT_FLOAT_EQ(slot.transform().localScale().y, expected);
}

TEST_F(ABLazyConfigTest, ASlotBeyondTheIconsShowsTheFirstIcon) {
  // Only five icons are given, so type 2, which maps to slot 9, falls back to icon 0, while type 6
  // with slot 1 still finds its own.
  engine::registerTemplate(
      "test/FiveIcons",
      {{"name", "ABLazyConfig"},
       {"components",
        {{{"type", "ABLazyConfig"},
          {"fields", {{"Icons", {"icon_gold", "icon_star", "icon_hp", "icon_lock", "icon_add"}}}}}}}});
  sdk.override = "test/FiveIcons";
  ABLazyConfig::onConfigUpdate();
  engine::SceneObject& slot = imageSlot(64, 64);
  ABLazyConfig::SetTextureForRawImageByType(2, slot.getComponent<ui::RawImage>());
  ABLazyConfig::SetTextureForRawImageByType(6, slot.getComponent<ui::RawImage>());  // slot 1
  EXPECT_EQ(shown, (std::vector<std::string>{"icon_gold", "icon_star"}));
  // Overwrites the five-icon template so that its contents do not outlast the test.
  engine::registerTemplate("test/FiveIcons", {});
}

TEST_F(ABLazyConfigTest, AGivenTextureIsFittedOnlyOnAnObjectWithBothParts) {
  engine::SceneObject& slot = imageSlot(50, 50);
  ABLazyConfig::SetTextureForRawImageByTextrue(std::make_shared<media::Texture>(nullptr, 200, 100), &slot);
  // The smaller of 50/200 and 50/100.
  EXPECT_FLOAT_EQ(slot.transform().localScale().x, 0.25f);

  engine::SceneObject& bare = engine::createObject("no image");
  bare.addComponent<ui::RectTransform>();
  ABLazyConfig::SetTextureForRawImageByTextrue(std::make_shared<media::Texture>(nullptr, 200, 100), &bare);
  // A null texture and a null object are both ignored, so the scale of 0.25 from the first call
  // must survive.
  ABLazyConfig::SetTextureForRawImageByTextrue(nullptr, &slot);
  ABLazyConfig::SetTextureForRawImageByTextrue(std::make_shared<media::Texture>(nullptr, 10, 10), nullptr);
  EXPECT_FLOAT_EQ(bare.transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(slot.transform().localScale().x, 0.25f);
}

TEST_F(ABLazyConfigTest, TheShippedDressUpItemTemplatesBuild) {
  // The second round also passes through the replacement of a live instance, as the bundle name
  // changes between rounds.
  for (const char* bundle : {"wz", "jf"}) {
    SCOPED_TRACE(bundle);
    sdk.bundle = bundle;
    ABLazyConfig::onConfigUpdate();
    for (const std::string& name : {ABLazyConfig::catItemTemplate(), ABLazyConfig::bodyItemTemplate()}) {
      engine::SceneObject* item = engine::instantiate(name);
      ASSERT_NE(item, nullptr) << name;
      EXPECT_NE(item->transform().find("Icon"), nullptr);
    }
  }
}

}  // namespace
