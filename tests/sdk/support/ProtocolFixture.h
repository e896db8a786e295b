#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/settings/SdkSettings.h"
#include "tests/fakes/FakeMakerServer.h"
#include "tests/sdk/support/SdkFixture.h"
#include "tests/sdk/support/TestSettings.h"

namespace sdktest {

// One report the SDK made through CommFun::hooks().report.
struct SeenReport {
  std::string eventId;
  std::map<std::string, std::string> fields;
};

// The SDK against the fake maker server: the server signs with the test salt, its address is the API host and
// on the allowed list, and every report is recorded. runUntil() runs frames (the shared HTTP client polls in
// them) until the condition holds or the wall-clock limit passes.
class ProtocolFixture : public SdkFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reinstalls the test settings changed by edit (the API host is then set to the server again).
  void editSettings(const std::function<void(nlohmann::ordered_json& sdkOverride)>& edit);

  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Runs frames for this much wall-clock time (to see that nothing more happens).
  void runFor(std::chrono::milliseconds time);

  std::vector<SeenReport> reportsOf(const std::string& eventId) const;

  fakes::FakeMakerServer server{fakes::FakeMakerServer::Options{.salt = kTestSalt}};
  std::vector<SeenReport> reports;
};

}  // namespace sdktest
