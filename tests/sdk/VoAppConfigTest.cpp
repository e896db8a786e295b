/*
 * Checks how the app configuration is put together: built-in defaults, then the JSON asset, then
 * values from the installed SDK settings, which supply the keys and secrets. The loaded object
 * answers directly, through Constants and through the service interface that the core uses.
 * Settings and build kind have to be in place before a load, as they are applied while loading.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/resource/PackedAssets.h"
#include "core/sdk_api/SdkApi.h"
#include "platform/engine/BuildKind.h"
#include "sdk/config/Constants.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/net/ApiHost.h"
#include "sdk/settings/SdkSettings.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class VoAppConfigTest : public sdktest::SdkFixture {};

TEST_F(VoAppConfigTest, TheShippedAssetWithTheSettingsKeysAndSecrets) {
  const VoAppConfig& app = VoAppConfig::load();
  // The instance accessor must hand out the very object that load() returned, not a copy.
  EXPECT_EQ(VoAppConfig::Ins(), &app);
  EXPECT_EQ(app.AppId, "quorbis-match3");
  EXPECT_EQ(app.DesignWidth, 720);
  EXPECT_EQ(app.Language, sdk_api::ELanguage::CN);
  EXPECT_FALSE(app.AndRewardAdPosId.empty());
  EXPECT_FALSE(app.DressShopAllItem.AllCat.empty());
  // Keys and secrets come from the installed settings, never from the asset.
  EXPECT_EQ(app.WxAppSecret, "test-wx-secret");
  EXPECT_EQ(app.WxAndGYSecret, "test-gy-and");
  EXPECT_EQ(app.AndUMKey, sdk::sdkSettings().app.at("AndUMKey"));
  // Searches the raw text of the asset for each settings value, so a key pasted into it under any
  // field name fails the test.
  const std::string asset = *core::readPackedAsset("Quorbis/Config/VoAppConfig.json");
  for (const auto& [name, value] : sdk::sdkSettings().app) EXPECT_EQ(asset.find(value), std::string::npos) << name;
}

TEST_F(VoAppConfigTest, ARemoteTestBuildSwitchesThePlacementsButNotTheRewardedIds) {
  // Everything about the normal build is checked before the second load, so the checks hold even
  // if both calls return the same object.
  VoAppConfig& normal = VoAppConfig::loadFrom({{"AndRewardAdPosId", {"r1", "r2"}}});
  EXPECT_EQ(normal.BannerPosId(), normal.AndBannerPosId);
  EXPECT_EQ(normal.WxGyAppSecret(), normal.WxAndGYSecret);
  VoAppConfig& test = VoAppConfig::loadFrom({{"IsRemoteTestOpt", true}, {"AndRewardAdPosId", {"r1", "r2"}}});
  EXPECT_EQ(test.BannerPosId(), sdk::sdkSettings().app.at("TestAndBannerPosId"));
  EXPECT_EQ(test.SplashPosId(), sdk::sdkSettings().app.at("TestAndSplashPosId"));
  // The rewarded ids still come from the asset, while the banner and splash ids above switch to
  // their test values.
  EXPECT_EQ(test.AndRewardAdIds(), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(test.WxGyAppSecret(), "");
  EXPECT_EQ(test.WxAdAndId(), test.TestWxAdAndroidId);
}

TEST_F(VoAppConfigTest, FieldsOfTheWrongTypeKeepTheirDefaults) {
  // A text for a number and a number for a bool are ignored field by field; the valid AppId beside
  // them is still taken.
  VoAppConfig& app = VoAppConfig::loadFrom({{"DesignWidth", "wide"}, {"IsDevelop", 1}, {"AppId", "a"}});
  EXPECT_EQ(app.DesignWidth, 720);
  EXPECT_FALSE(app.IsDevelop);
  EXPECT_EQ(app.AppId, "a");
  EXPECT_TRUE(app.IsSkipVideoAd);
}

TEST_F(VoAppConfigTest, ConstantsAndTheCoreView) {
  VoAppConfig::loadFrom({{"AppId", "app-1"}, {"Language", 2}});
  EXPECT_EQ(Constants::AppID(), "app-1");
  EXPECT_EQ(Constants::MainHost(), sdk::mainHost());
  EXPECT_EQ(Constants::MainHostTest(), "http://127.0.0.1:8080");
  // Publishes the loaded configuration to the core; the language given as 2 in the JSON comes out
  // there as EN.
  sdk::serveConfigApi();
  ASSERT_NE(sdk_api::services().constants, nullptr);
  EXPECT_EQ(sdk_api::services().constants->Language(), sdk_api::ELanguage::EN);
}

}  // namespace

namespace {

TEST_F(VoAppConfigTest, ADeveloperBuildsSettingsMaySetTheSwitchesAsTrueOrFalse) {
  sdk::SdkSettings settings = sdk::sdkSettings();
  settings.app["IsDebug"] = "true";
  settings.app["IsSkipVideoAd"] = "false";
  settings.app["IsDevelop"] = "yes";  // neither: the asset's value stays
  settings.app["IsSkipVidoAd"] = "true";  // no field of that name: logged
  sdk::installSdkSettings(settings);
  // The asset holds the opposite of the settings for the first two switches, so each result shows
  // which side won: IsDebug is true in a developer build through the settings and false in a
  // player build through the asset.
  const Json asset = {{"IsDebug", false}, {"IsSkipVideoAd", true}, {"IsDevelop", true}};
  for (const bool developer : {true, false}) {
    SCOPED_TRACE(developer ? "developer build" : "player build");
    engine::setDeveloperBuildForTest(developer);
    const VoAppConfig& app = VoAppConfig::loadFrom(asset);
    EXPECT_EQ(app.IsDebug, developer);
    EXPECT_EQ(app.IsSkipVideoAd, !developer);
    EXPECT_TRUE(app.IsDevelop);
    // The misspelled name is logged in both kinds of build, unlike the refused IsDebug, which is
    // logged in the player build alone.
    EXPECT_TRUE(log->containsText("setting app.IsSkipVidoAd names no field of the app configuration"));
    EXPECT_EQ(log->containsText("app.IsDebug is taken only by a developer build"), !developer);
    // Emptied so that lines from the first pass cannot satisfy the checks of the second.
    log->clear();
  }
}

}  // namespace
