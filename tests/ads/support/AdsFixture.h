#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/RewardVideo.h"
#include "sdk/config/ConfigData.h"
#include "tests/ads/support/ScriptedAd.h"
#include "tests/sdk/support/FakeClock.h"
#include "tests/sdk/support/SdkFixture.h"

namespace adstest {

// The ad layer's test ground: the SDK's (clean engine, real store), a fake clock, the shipped local
// configuration as the current store with "AndVideoAdID" "unit-a" and one adapter in the pool ("VideoCfg"
// 1,0,0,1), and every report and toast recorded.
class AdsFixture : public sdktest::SdkFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A configuration value set at run time (the strongest layer).
  void set(const std::string& key, const nlohmann::ordered_json& value);
  // A pool over the scripted adapters.
  std::unique_ptr<ads::RewardVideo> makePool(sdk::ports::ADType type = sdk::ports::ADType::ADMob);
  // Time passes: the fake clock and as many frames of game time, plus one frame for the queued callbacks.
  void pass(double seconds);

  int reportsOf(const std::string& eventId) const;
  // The fields of the last report of that id (empty when none).
  std::map<std::string, std::string> lastFields(const std::string& eventId) const;
  int toastsOf(const std::string& text) const;

  ConfigData config;
  std::shared_ptr<ScriptedAdapters> adapters = std::make_shared<ScriptedAdapters>();
  std::unique_ptr<sdktest::FakeClock> clock;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> reports;
  std::vector<std::string> toasts;
};

// A recorded callback: how often it ran and with what.
struct Answers {
  std::vector<bool> values;
  std::function<void(bool)> callback() {
    return [this](bool value) { values.push_back(value); };
  }
};

}  // namespace adstest
