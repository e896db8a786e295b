#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Log.h"
#include "sdk/settings/SdkSettings.h"
#include "tests/fakes/TempFolder.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using Json = nlohmann::ordered_json;

Json shipped() {
  return {{"secrets", {"signing.salt"}},
          {"signing", {{"salt", "0123456789abcde"}}},
          {"codec", {{"langKey", 90}, {"scanKey", 61}}},
          {"identity", {{"baseUrl", "https://id.example"}, {"secretId", "ID"}, {"secretKey", "KEY"}}},
          {"hosts",
           {{"main", "https://m.example"},
            {"test", "https://t.example"},
            {"fileServer", "https://f.example"},
            {"allowed", {"m.example"}}}},
          {"http", {{"timeoutSeconds", 15}}},
          {"device", {{"platform", 3}, {"systemLanguage", ""}}},
          {"app", {{"WxAppId", "wx1"}}},
          {"dev", {{"gmPassword", "pw"}}}};
}

TEST(SdkSettings, OverrideReplacesOnlyTheGivenMembersInsideGroups) {
  const Json override = {{"identity", {{"secretKey", "OTHER"}}}, {"http", {{"timeoutSeconds", 30}}}};
  std::vector<std::string> warnings;
  sdk::SdkSettings s = sdk::sdkSettingsFrom(shipped(), &override, &warnings);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(s.identity.secretKey, "OTHER");
  EXPECT_EQ(s.identity.secretId, "ID");
  EXPECT_EQ(s.identity.baseUrl, "https://id.example");
  EXPECT_EQ(s.http.timeoutSeconds, 30);
  EXPECT_EQ(s.signing.salt, "0123456789abcde");
  EXPECT_EQ(s.app.at("WxAppId"), "wx1");
  // The app group takes names the shipped file does not list.
  const Json added = {{"app", {{"IsDebug", "true"}}}};
  warnings.clear();
  s = sdk::sdkSettingsFrom(shipped(), &added, &warnings);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(s.app.at("IsDebug"), "true");
  EXPECT_EQ(s.app.at("WxAppId"), "wx1");
}

TEST(SdkSettings, RefusedMembersKeepTheShippedValueAndAreNamed) {
  struct Case {
    const char* name;
    Json override;
    const char* warning;
  };
  const Case cases[] = {
      {"langKey is fixed",
       {{"codec", {{"langKey", 1}, {"scanKey", 2}}}},
       "SDK setting codec.langKey cannot be overridden"},
      {"unknown member", {{"hosts", {{"mian", "x"}}}}, "unknown SDK setting hosts.mian"},
      {"wrong type", {{"http", {{"timeoutSeconds", "15"}}}}, "SDK setting http.timeoutSeconds has the wrong type"},
      {"float for integer",
       {{"http", {{"timeoutSeconds", 1.5}}}},
       "SDK setting http.timeoutSeconds has the wrong type"},
      {"group replaced by text", {{"dev", "pw"}}, "SDK setting dev has the wrong type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> warnings;
    sdk::SdkSettings s = sdk::sdkSettingsFrom(shipped(), &c.override, &warnings);
    EXPECT_EQ(s.codec.langKey, 90);
    EXPECT_EQ(s.http.timeoutSeconds, 15);
    EXPECT_EQ(s.dev.gmPassword, "pw");
    EXPECT_EQ(s.hosts.main, "https://m.example");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], c.warning);
  }
  // A shipped file with a number out of the int range reads as a fault, not as a wrapped value.
  Json huge = shipped();
  huge["http"]["timeoutSeconds"] = 1e300;
  std::vector<std::string> warnings;
  EXPECT_EQ(sdk::sdkSettingsFrom(huge, nullptr, &warnings).http.timeoutSeconds, 15);
  EXPECT_EQ(warnings, (std::vector<std::string>{"SDK setting http.timeoutSeconds has the wrong type"}));
  // A refused member does not stop the rest of the override.
  const Json mixed = {{"codec", {{"langKey", 1}, {"scanKey", 2}}}};
  EXPECT_EQ(sdk::sdkSettingsFrom(shipped(), &mixed, nullptr).codec.scanKey, 2);
}

TEST(SdkSettings, AnOverrideAddsSecretNamesButNeverRemovesOne) {
  const Json override = {{"secrets", {"dev.gmPassword"}}};
  sdk::SdkSettings s = sdk::sdkSettingsFrom(shipped(), &override, nullptr);
  EXPECT_EQ(s.secretNames, (std::vector<std::string>{"signing.salt", "dev.gmPassword"}));
  EXPECT_EQ(s.secretValues(), (std::vector<std::string>{"0123456789abcde", "pw"}));
}

TEST(SdkSettings, TheShippedFileReadsWithoutFaultsAndNamesItsSecrets) {
  engine::LogCapture log;
  ASSERT_TRUE(sdk::loadSdkSettings());
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
  const sdk::SdkSettings& s = sdk::sdkSettings();
  EXPECT_EQ(s.signing.salt.size(), 15u);
  EXPECT_EQ(s.identity.secretKey, "Hd3kR8vNq2LpW7tYc5XmB9sZf4GjK6eUa1VrT0o");
  EXPECT_EQ(s.dev.gmPassword, "vorpals-kzqmt");
  EXPECT_EQ(s.http.timeoutSeconds, 15);
  for (const char* secret : {"signing.salt", "identity.secretId", "identity.secretKey", "dev.gmPassword"})
    EXPECT_NE(std::find(s.secretNames.begin(), s.secretNames.end(), secret), s.secretNames.end()) << secret;
}

TEST(SdkSettings, TheSdkObjectOfTheSettingsFileOverridesTheShippedFile) {
  fakes::TempFolder folder;
  const auto file = folder / "settings.json";
  std::ofstream(file) << R"({"contentServer": null, "sdk": {"hosts": {"main": "https://127.0.0.1:9"}}})";
  ASSERT_TRUE(sdk::loadSdkSettings(file));
  EXPECT_EQ(sdk::sdkSettings().hosts.main, "https://127.0.0.1:9");
  EXPECT_EQ(sdk::sdkSettings().dev.gmPassword, "vorpals-kzqmt");

  engine::LogCapture log;
  std::ofstream(file) << "{ not json";
  EXPECT_FALSE(sdk::loadSdkSettings(file));
  EXPECT_TRUE(log.containsText("is no JSON object"));
  EXPECT_EQ(sdk::sdkSettings().hosts.main, "");  // the shipped settings play offline
}

}  // namespace
