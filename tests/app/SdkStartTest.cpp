/*
 * Runs the built program headless and judges it by what it leaves behind: its console output, the
 * requests a local fake server saw and the event log in the data folder. One test stays offline on
 * the shipped settings. The other two write a settings file that points the SDK at the fake
 * server, which is given the salt from the shipped SDK settings so that it can verify the
 * program's requests.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return store::readWholeFile(out).value_or("");
}

TEST(SdkStart, WithTheShippedSettingsTheGameStartsOfflineOnTheLocalConfiguration) {
  fakes::TempFolder temp;
  // At 60 frames a second the press at 0.2 s comes near frame 12, so 30 frames leave time for the
  // level report.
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
  // Stops here when the salt cannot be read, since the next line dereferences it.
  ASSERT_TRUE(salt) << why;
  fakes::FakeMakerServer server{fakes::FakeMakerServer::Options{.salt = *salt}};
  const auto settings = temp / "settings.json";
  std::ofstream(settings) << R"({"sdk": {"hosts": {"main": ")" << server.base() << R"(", "allowed": ["127.0.0.1"]}}})";
  const std::string output = outputOfARun(temp, "--settings " + settings.string(), 600);
  EXPECT_NE(output.find("match3: the SDK is ready"), std::string::npos) << output.substr(0, 2000);
  EXPECT_GE(server.requestsTo("regist").size(), 1u);
  // Covers requests to other paths as well as regist; the recorded problem says why one failed.
  for (const auto& r : server.requests()) EXPECT_TRUE(r.verified) << r.path << ": " << r.problem;
}

// The event log's ids in order, each with its "adType" when it has one ("rv_ad_load VIDEO").
std::vector<std::string> loggedEvents(const std::filesystem::path& file) {
  std::vector<std::string> events;
  // A file that cannot be opened gives an empty list, which the caller's first search then reports
  // as a failure.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // With exceptions off, a line that is not valid JSON comes back as discarded and is skipped.
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || !event.contains("event")) continue;
    std::string entry = event["event"].get<std::string>();
    if (event.contains("params") && event["params"].contains("adType"))
      entry += " " + event["params"]["adType"].get<std::string>();
    events.push_back(entry);
  }
  return events;
}

TEST(SdkStart, OnlineTheAdsStartAndTheRewardedPoolAndTheInterstitialLoad) {
  fakes::TempFolder temp;
  std::string why;
  auto salt = fakes::FakeMakerServer::saltFromSettings(sdk::shippedSdkSettingsFile().string(), &why);
  ASSERT_TRUE(salt) << why;
  fakes::FakeMakerServer server{fakes::FakeMakerServer::Options{.salt = *salt}};
  const auto settings = temp / "settings.json";
  std::ofstream(settings) << R"({"sdk": {"hosts": {"main": ")" << server.base() << R"(", "allowed": ["127.0.0.1"]}}})";
  outputOfARun(temp, "--settings " + settings.string(), 600);
  const std::vector<std::string> events = loggedEvents(temp / "data" / "analytics-firebase.jsonl");
  std::string all;
  for (const std::string& e : events) all += e + "\n";
  // The search includes the entry at from itself, and returns end when nothing matches.
  auto after = [&events](const std::string& id, std::vector<std::string>::const_iterator from) {
    return std::find(from, events.end(), id);
  };
  const auto setup = after("pb_setup_ads", events.begin());
  ASSERT_NE(setup, events.end()) << all;
  for (const char* kind : {"VIDEO", "INTERSTITIAL"}) {
    // Both kinds are searched from the setup event, not from each other, so their loads may come
    // in either order or interleave.
    const auto load = after(std::string("rv_ad_load ") + kind, setup);
    ASSERT_NE(load, events.end()) << kind << "\n" << all;
    // Searched from this kind's own load, so a loaded entry logged before it does not count.
    EXPECT_NE(after(std::string("rv_ad_loaded ") + kind, load), events.end()) << kind << "\n" << all;
  }
}

}  // namespace
