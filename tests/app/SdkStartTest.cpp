#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/store/AtomicFile.h"
#include "sdk/settings/SdkSettings.h"
#include "tests/app/TitleStart.h"
#include "tests/fakes/FakeMakerServer.h"
#include "tests/fakes/TempFolder.h"

namespace {

// The whole output of a headless run of the program.
std::string outputOfARun(const fakes::TempFolder& temp, const std::string& extra, int frames) {
  const auto out = temp / "out.txt";
  const std::string command = std::string(MATCH3_PROGRAM) + " --headless --frames " + std::to_string(frames) +
                              " --data-dir " + (temp / "data").string() + " " + extra + " >" + out.string() + " 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return store::readWholeFile(out).value_or("");
}

TEST(SdkStart, WithTheShippedSettingsTheGameStartsOfflineOnTheLocalConfiguration) {
  fakes::TempFolder temp;
  const std::string output = outputOfARun(temp, "--script " + apptest::startScript(temp.path()).string(), 30);
  EXPECT_NE(output.find("code = 10001"), std::string::npos) << output.substr(0, 2000);
  EXPECT_NE(output.find("no API host is set (offline)"), std::string::npos);
  EXPECT_NE(output.find("match3: the SDK is ready"), std::string::npos);
  // The title's start button began the first level, which reached the real SDK's level report.
  const std::string events = store::readWholeFile(temp / "data" / "analytics-firebase.jsonl").value_or("");
  EXPECT_NE(events.find("\"event\":\"pb_gk_tg_start\""), std::string::npos) << events.substr(0, 500);
}

TEST(SdkStart, ASettingsFileNamingTheFakeServerPlaysOnline) {
  fakes::TempFolder temp;
  std::string why;
  auto salt = fakes::FakeMakerServer::saltFromSettings(sdk::shippedSdkSettingsFile().string(), &why);
  ASSERT_TRUE(salt) << why;
  fakes::FakeMakerServer server{fakes::FakeMakerServer::Options{.salt = *salt}};
  const auto settings = temp / "settings.json";
  std::ofstream(settings) << R"({"sdk": {"hosts": {"main": ")" << server.base() << R"(", "allowed": ["127.0.0.1"]}}})";
  const std::string output = outputOfARun(temp, "--settings " + settings.string(), 600);
  EXPECT_NE(output.find("match3: the SDK is ready"), std::string::npos) << output.substr(0, 2000);
  EXPECT_GE(server.requestsTo("regist").size(), 1u);
  for (const auto& r : server.requests()) EXPECT_TRUE(r.verified) << r.path << ": " << r.problem;
}

}  // namespace
