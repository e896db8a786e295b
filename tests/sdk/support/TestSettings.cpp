#include "tests/sdk/support/TestSettings.h"

#include <fstream>
#include <sstream>

namespace sdktest {

sdk::SdkSettings testSettings() {
  std::ifstream in(sdk::shippedSdkSettingsFile());
  std::stringstream text;
  text << in.rdbuf();
  const auto shipped = nlohmann::ordered_json::parse(text.str());
  const nlohmann::ordered_json override = {
      {"signing", {{"salt", kTestSalt}}},
      {"identity", {{"secretId", "TESTid-0001"}, {"secretKey", kTestSecretKey}}},
      {"app", {{"WxAppSecret", "test-wx-secret"}, {"WxAndGYSecret", "test-gy-and"}, {"WxIosGYSecret", "test-gy-ios"}}},
      {"dev", {{"gmPassword", kTestGmPassword}}},
  };
  return sdk::sdkSettingsFrom(shipped, &override, nullptr);
}

}  // namespace sdktest
