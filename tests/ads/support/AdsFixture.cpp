/*
 * Builds the shared ground of the ad tests and takes it down again. SetUp loads the local
 * configuration, makes it the current one, lays the test's own values over it and redirects
 * reports and toasts into vectors, which the counting helpers then search.
 */
#include "tests/ads/support/AdsFixture.h"

#include <cmath>
#include <fstream>

#include "ads/AdHooks.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/VoAppConfig.h"

namespace adstest {

void AdsFixture::SetUp() {
  SdkFixture::SetUp();
  clock = std::make_unique<sdktest::FakeClock>(sdktest::at(2026, 12, 31, 12));
  std::ifstream in(std::string(MATCH3_ASSETS_DIR) + "/Quorbis/Config/AndroidConfig.plain.json");
  // With exceptions off, a missing or broken file yields a discarded value, which is no object, so
  // the assertion below stops the setup.
  const nlohmann::ordered_json local = nlohmann::ordered_json::parse(in, nullptr, false);
  ASSERT_TRUE(local.is_object()) << "the shipped local configuration";
  config.SetLocal(local);
  sdk::config::setCurrentConfig(&config);
  // The skip mode comes from the configuration alone here.
  VoAppConfig::current().IsSkipVideoAd = false;
  set("AndVideoAdID", "unit-a");
  set("VideoCfg", "1,0,0,1");
  CommFun::hooks().report = [this](const std::string& id, const std::map<std::string, std::string>& fields) {
    reports.emplace_back(id, fields);
  };
  ads::adHooks().toast = [this](const std::string& text, float) { toasts.push_back(text); };
}

void AdsFixture::TearDown() {
  // The current configuration is a plain pointer to this fixture's member, so it is cleared before
  // the fixture goes away.
  sdk::config::setCurrentConfig(nullptr);
  clock.reset();
  SdkFixture::TearDown();
}

void AdsFixture::set(const std::string& key, const nlohmann::ordered_json& value) {
  config.ManuallySetConf(key, value);
}

std::unique_ptr<ads::RewardVideo> AdsFixture::makePool(sdk::ports::ADType type) {
  return std::make_unique<ads::RewardVideo>(type, adapters);
}

void AdsFixture::pass(double seconds) {
  clock->advance(seconds);
  // Part frames round up and one more is added: one second runs 61 frames.
  frames(static_cast<int>(std::ceil(seconds * 60.0)) + 1);
}

int AdsFixture::reportsOf(const std::string& eventId) const {
  int count = 0;
  for (const auto& report : reports) count += report.first == eventId ? 1 : 0;
  return count;
}

std::map<std::string, std::string> AdsFixture::lastFields(const std::string& eventId) const {
  // Searching from the back finds the newest report of that id first.
  for (auto it = reports.rbegin(); it != reports.rend(); ++it) {
    if (it->first == eventId) return it->second;
  }
  return {};
}

int AdsFixture::toastsOf(const std::string& text) const {
  int count = 0;
  for (const auto& shown : toasts) count += shown == text ? 1 : 0;
  return count;
}

}  // namespace adstest
