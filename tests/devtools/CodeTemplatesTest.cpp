// The code templates: the texts they write, and (compiled into this program by the build) one output of each.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/LocalData.h"
#include "devtools/tablegen/CodeTemplates.h"
#include "devtools/tablegen/Error.h"
#include "platform/engine/World.h"
#include "tests/devtools/templates/generated/LoadAddressables.h"
#include "tests/devtools/templates/generated/LocalDataValues.h"
#include "tests/devtools/templates/generated/SamplePanel.h"

namespace {

using tablegen::Lines;

TEST(WriteLocalData, TypesAreFoldedAndOnlyTheFourGiveProperties) {
  // The cells are name, type, default and comment. " Int " is trimmed and lower-cased, Vector2 is
  // not a supported type, and the last row has no fourth cell, so only coins and rate give
  // properties.
  const Lines lines = tablegen::WriteLocalData({{"coins", " Int ", "12", "coins"},
                                                {"where", "Vector2", "1,2", "no"},
                                                {"rate", "float", "1", "rate"},
                                                {"short", "int", "1"}});
  // The default becomes a C++ literal of the type, so the float cell "1" is written as 1.0f.
  const Lines expected{"  // coins",
                       "  static int coins() { return LocalData::GetInt(\"LocalKeycoins\", 12); }",
                       "  static void set_coins(int value) { LocalData::SetInt(\"LocalKeycoins\", value); }",
                       "  // rate",
                       "  static float rate() { return LocalData::GetFloat(\"LocalKeyrate\", 1.0f); }",
                       "  static void set_rate(float value) { LocalData::SetFloat(\"LocalKeyrate\", value); }"};
  // Compares the six lines before the closing one. They are adjacent, so anything written for the
  // two skipped rows would show up here.
  EXPECT_EQ(Lines(lines.end() - 7, lines.end() - 1), expected);
}

// These texts are pasted into generated source, where a space, semicolon or bracket would end the
// name and start other code.
TEST(WriteLocalData, RefusesNamesThatCannotStandInCpp) {
  EXPECT_THROW(tablegen::WriteLocalData({{"a b", "int", "1", ""}}), tablegen::Error);
  EXPECT_THROW(tablegen::WriteLocalData({{"x", "int", "1", ""}}, "bad name"), tablegen::Error);
  EXPECT_THROW(tablegen::CSPathOne("Panel;"), tablegen::Error);
  Lines calls;
  EXPECT_THROW(tablegen::WirthLoadAddressables2("int); evil(", "Assets/A/B.asset", calls), tablegen::Error);
}

TEST(WirthLoadAddressables, NamesFromThePath) {
  // The leading "Assets" and the slashes are dropped. An ".asset" name keeps its extension, while
  // ".spriteatlas" is removed.
  EXPECT_EQ(tablegen::addressableName("Assets/AbIndex/ScriptableObject/Config.asset"),
            "AbIndexScriptableObjectConfig.asset");
  EXPECT_EQ(tablegen::addressableName("Assets/SpriteAtlas/Ui.spriteatlas"), "SpriteAtlasUi");
}

// Resets the engine before and after each test, so that a test neither inherits state nor leaves
// any.
class CompiledTemplates : public testing::Test {
 protected:
  void SetUp() override { engine::reset(); }
  void TearDown() override { engine::reset(); }
};

TEST_F(CompiledTemplates, LocalDataPropertiesReadDefaultsAndWrite) {
  // Nothing has been stored yet, so the getters answer with the defaults from the table.
  EXPECT_FLOAT_EQ(LocalDataValues::volume(), 0.5f);
  EXPECT_EQ(LocalDataValues::coins(), 12);
  EXPECT_EQ(LocalDataValues::nick(), "say \"hi\"");
  EXPECT_TRUE(LocalDataValues::sound());
  LocalDataValues::set_coins(30);
  // Reading through LocalData itself shows that the setter stores under "LocalKey" plus the
  // property name.
  EXPECT_EQ(LocalData::GetInt("LocalKeycoins"), 30);
}

TEST_F(CompiledTemplates, AddressableLoaderCallsFunOnceAllStartedLoadsFinished) {
  std::vector<std::pair<std::string, LoadAddressables::Done>> pending;
  // Keeps the callbacks instead of answering at once, so the test decides when each load finishes.
  // Both hooks have to be set before LoadAll runs.
  LoadAddressables::load = [&](const std::string& address, LoadAddressables::Done done) {
    pending.emplace_back(address, std::move(done));
  };
  int fired = 0;
  LoadAddressables::fun = [&] { ++fired; };
  LoadAddressables::LoadAll();
  ASSERT_EQ(pending.size(), 2u);
  // The address is "AbIndex/" plus the name plus ".asset". This name already ends in ".asset",
  // hence the double ending.
  EXPECT_EQ(pending[0].first, "AbIndex/AbIndexScriptableObjectConfig.asset.asset");
  EXPECT_EQ(pending[1].first, "AbIndex/SpriteAtlasUi.asset");
  pending[0].second(std::make_shared<const std::string>("config"));
  // One of two loads is still open, so fun must not run yet.
  EXPECT_EQ(fired, 0);
  pending[1].second(std::make_shared<const std::string>("atlas"));
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(LoadAddressables::count, LoadAddressables::Finishcount);
  // The loaded objects are kept without their type, so the cast has to name the type that was
  // handed to the callback.
  EXPECT_EQ(*std::static_pointer_cast<const std::string>(LoadAddressables::abIndex["SpriteAtlasUi"]), "atlas");
  // The hooks are static and capture locals of this test by reference, so they have to be cleared
  // before those locals go.
  LoadAddressables::load = nullptr;
  LoadAddressables::fun = nullptr;
}

TEST_F(CompiledTemplates, PanelSkeletonNamesItsEvents) {
  EXPECT_STREQ(SamplePanel::EventGroup, "SamplePanelEventGroup");
  EXPECT_STREQ(SamplePanel::EventXxx, "SamplePanelEventXxx");
  SamplePanel::DestroyInstance();  // no instance: nothing happens
  SUCCEED();
}

}  // namespace
