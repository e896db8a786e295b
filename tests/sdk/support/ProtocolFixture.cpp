#include "tests/sdk/support/ProtocolFixture.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/net/FrameHttp.h"
#include "sdk/CommFun.h"
#include "sdk/net/ApiHost.h"
#include "tests/sdk/support/TestSettings.h"

namespace sdktest {
namespace {

nlohmann::ordered_json shippedSettings() {
  std::ifstream in(sdk::shippedSdkSettingsFile());
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::ordered_json::parse(text.str());
}

}  // namespace

void ProtocolFixture::SetUp() {
  SdkFixture::SetUp();
  editSettings([](nlohmann::ordered_json&) {});
}

void ProtocolFixture::TearDown() {
  net::shutdownFrameClient();
  SdkFixture::TearDown();
}

void ProtocolFixture::editSettings(const std::function<void(nlohmann::ordered_json&)>& edit) {
  nlohmann::ordered_json override = {
      {"signing", {{"salt", kTestSalt}}},
      {"hosts", {{"allowed", {"api.quorbis.example", "127.0.0.1"}}}},
  };
  edit(override);
  sdk::installSdkSettings(sdk::sdkSettingsFrom(shippedSettings(), &override, nullptr));
  std::string why;
  ASSERT_TRUE(sdk::setMainHost(server.base(), &why)) << why;
  CommFun::hooks().report = [this](const std::string& id, const std::map<std::string, std::string>& fields) {
    reports.push_back({id, fields});
  };
}

bool ProtocolFixture::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void ProtocolFixture::runFor(std::chrono::milliseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < until) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::vector<SeenReport> ProtocolFixture::reportsOf(const std::string& eventId) const {
  std::vector<SeenReport> out;
  for (const auto& r : reports)
    if (r.eventId == eventId) out.push_back(r);
  return out;
}

}  // namespace sdktest
