/*
 * Runs small scene components and the developer configuration through observable results: whether
 * an object lives, active flags, returned pointers and the number of logged errors. The component
 * tests build scene objects and step frames by hand with a fixed length, so the moment of an
 * effect is exact. The configuration tests write JSON into a temporary folder and read it in one
 * of two ways: a direct load that returns a value of its own, or the shared instance, which keeps
 * what it first read. Log captures are opened before the load they are to observe.
 */
#include <fstream>
#include <memory>
#include <string>

#include "core/components/DelayDestory.h"
#include "core/components/KeepSameActive.h"
#include "core/components/SceneObjectHelper.h"
#include "core/components/SetPropertyUtilityExt.h"
#include "core/config/ConfigDev.h"
#include "core/resource/LoadManager.h"
#include "tests/core/runtime/RuntimeFixture.h"
#include "tests/fakes/TempFolder.h"

class SmallComponentsTest : public RuntimeTest {};

TEST_F(SmallComponentsTest, DelayDestoryRemovesItsObjectAfterItsDelayFromStart) {
  engine::SceneObject& effect = engine::createObject("Effect");
  effect.addComponent<DelayDestory>().delay = 0.5f;
  // The handle can still be asked about the object once it is destroyed; the plain reference must
  // not be used after that.
  engine::Handle<engine::SceneObject> handle = &effect;
  frames(4, 0.125f);  // started in the first frame, at 0.125 s
  EXPECT_TRUE(handle.alive());
  // The fifth step brings the clock to 0.625 s, the start at 0.125 s plus the delay of 0.5 s. A
  // delay counted from creation would have run out one frame earlier.
  frames(1, 0.125f);
  EXPECT_FALSE(handle.alive());
}

TEST_F(SmallComponentsTest, KeepSameActiveMirrorsTheOriginWhenToggled) {
  struct Case {
    const char* name;
    bool isHierarchy;
    bool parentActive;
    bool originActive;
    bool expected;
  };
  // With isHierarchy the origin counts as active only if its parent is too; without it just the
  // origin's own flag counts. An active origin under an inactive parent therefore gives false in
  // the second row and true in the third.
  const Case cases[] = {
      {"hierarchy, all active", true, true, true, true},
      {"hierarchy, inactive parent of an active origin", true, false, true, false},
      {"own flag, inactive parent of an active origin", false, false, true, true},
      {"own flag, inactive origin", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& parent = engine::createObject("Parent");
    engine::SceneObject& origin = engine::createObject("Origin", &parent);
    engine::SceneObject& target = engine::createObject("Target");
    // Starts from the opposite state, so a check that does nothing fails the test.
    target.setActive(!c.expected);
    parent.setActive(c.parentActive);
    origin.setActive(c.originActive);

    engine::SceneObject& holder = engine::createObject("Holder");
    // Keeps the component disabled until its three fields are filled in, since enabling it already
    // uses them.
    holder.setActive(false);
    auto& keep = holder.addComponent<KeepSameActive>();
    keep.target = &target;
    keep.origin = &origin;
    keep.isHierarchy = c.isHierarchy;
    holder.setActive(true);  // enabled: the check runs
    EXPECT_EQ(target.activeSelf(), c.expected);

    // Flipped once more, so the result below can only come from the disabling.
    target.setActive(!c.expected);
    holder.setActive(false);  // disabled: it runs again
    EXPECT_EQ(target.activeSelf(), c.expected);
  }
}

TEST_F(SmallComponentsTest, SceneObjectHelperFindsChildrenByPath) {
  engine::SceneObject& root = engine::createObject("Root");
  engine::SceneObject& panel = engine::createObject("Panel", &root);
  engine::SceneObject& label = engine::createObject("Label", &panel);
  // The path starts below the given object, so its own name is left out, and the result is a
  // transform even when the search starts from an object.
  EXPECT_EQ(SceneObjectHelper::find(&root, "Panel/Label"), &label.transform());
  EXPECT_EQ(SceneObjectHelper::find(&panel.transform(), "Label"), &label.transform());
  EXPECT_EQ(SceneObjectHelper::find(&root, "Panel/Missing"), nullptr);
  // A bare nullptr has no pointer type to choose an overload by, hence the cast.
  EXPECT_EQ(SceneObjectHelper::find(static_cast<engine::SceneObject*>(nullptr), "Panel"), nullptr);
}

TEST_F(SmallComponentsTest, SettersTellWhetherTheyChangedTheValue) {
  media::Color colour{10, 20, 30, 40};
  EXPECT_FALSE(SetPropertyUtilityExt::SetColor(colour, {10, 20, 30, 40}));
  // Only the alpha differs, which proves that it takes part in the comparison.
  EXPECT_TRUE(SetPropertyUtilityExt::SetColor(colour, {10, 20, 30, 41}));
  EXPECT_EQ(colour.a, 41);

  std::shared_ptr<int> shared;
  EXPECT_FALSE(SetPropertyUtilityExt::SetClass(shared, std::shared_ptr<int>()));
  auto five = std::make_shared<int>(5);
  EXPECT_TRUE(SetPropertyUtilityExt::SetClass(shared, five));
  // Setting the pointer already held is no change, while going back to null is one.
  EXPECT_FALSE(SetPropertyUtilityExt::SetClass(shared, five));
  EXPECT_TRUE(SetPropertyUtilityExt::SetClass(shared, std::shared_ptr<int>()));
  EXPECT_EQ(shared, nullptr);

  float value = 1.5f;
  EXPECT_FALSE(SetPropertyUtilityExt::SetStruct(value, 1.5f));
  EXPECT_TRUE(SetPropertyUtilityExt::SetStruct(value, 2.5f));
  EXPECT_EQ(value, 2.5f);
}

class ConfigDevTest : public RuntimeTest {
 protected:
  std::filesystem::path write(const std::string& json) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Writing again replaces the former content.
    std::ofstream(folder / "ConfigDev.json") << json;
    return folder / "ConfigDev.json";
  }
  fakes::TempFolder folder;
};

TEST_F(ConfigDevTest, ShippedAssetLoadsThroughTheLoaderWithEverySwitchOff) {
  engine::LogCapture log;
  const ConfigDev& config = ConfigDev::i();
  EXPECT_TRUE(ConfigDev::isReady());
  EXPECT_TRUE(log.lines().empty()) << "the asset is present and well formed";
  EXPECT_FALSE(config.isShowDebugBtn);
  EXPECT_FALSE(config.IsClear);
  EXPECT_FALSE(config.isLock);
  EXPECT_EQ(config.releaseLevelCount, 200);
}

TEST_F(ConfigDevTest, ReadsFieldsAndKeepsDefaultsForWhatIsMissingOrWrong) {
  engine::LogCapture log;
  // A text where a flag is expected costs one error and leaves that field at its default; the
  // other two fields are still read.
  const ConfigDev config = ConfigDev::Load(write(R"({"isLock": true, "releaseLevelCount": 12, "isLog": "yes"})"));
  EXPECT_TRUE(config.isLock);
  EXPECT_EQ(config.releaseLevelCount, 12);
  EXPECT_FALSE(config.isLog);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

TEST_F(ConfigDevTest, UnreadableAssetGivesTheDefaults) {
  // The first text is not JSON at all, the second is valid JSON but an array instead of an object.
  // Both count as unreadable.
  for (const std::string& content : {std::string("{not json"), std::string("[true]")}) {
    SCOPED_TRACE(content);
    engine::LogCapture log;
    const ConfigDev config = ConfigDev::Load(write(content));
    EXPECT_EQ(config.releaseLevelCount, 200);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
  }
  engine::LogCapture log;
  EXPECT_EQ(ConfigDev::Load(folder / "absent.json").releaseLevelCount, 200);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

TEST_F(ConfigDevTest, LoadedOnceAndChangedInMemory) {
  ConfigDev::SetAssetFile(write(R"({"isShowDebugBtn": true})"));
  EXPECT_TRUE(ConfigDev::i().isShowDebugBtn);
  ConfigDev::i().isShowDebugBtn = false;
  // File and memory now disagree, so a second read would show up as true.
  write(R"({"isShowDebugBtn": true})");
  EXPECT_FALSE(ConfigDev::i().isShowDebugBtn) << "not read again";
}
