/*
 * Joins the board and the real SDK in one process: the SDK is set up first, then an automatic
 * player finishes level 1 while an observer collects the reported events with their fields. The
 * checks then pick the level and move reports out of that list.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/util/UtilityEnv.h"
#include "platform/engine/World.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/game/GameApiServices.h"
#include "sdk/report/Report.h"
#include "tests/board/support/AutoPlayer.h"
#include "tests/board/support/BoardHarness.h"
#include "tests/fakes/TempFolder.h"

namespace {

// A missing key gives an empty string, which fails the comparison with "1" below.
std::string fieldOf(const ReportParams& fields, const std::string& key) {
  for (const auto& [k, v] : fields)
    if (k == key) return v;
  return {};
}

// An authored level played to its end on the board reaches the real SDK's level and move reports.
TEST(SdkLevelReports, APlayedLevelReachesTheRealSdksLevelAndMoveReports) {
  fakes::TempFolder folder;
  boardtest::BoardHarness game(7);
  std::filesystem::create_directories(folder / "sdk");
  utilityEnv().persistentDataPath = (folder / "sdk").string();
  QuorbisSDK::hooks().analyticsSink = [](const std::string&) { return nullptr; };
  sdk::serveGameApi();
  registerSdkComponentTypes();
  engine::createObject("QuorbisSDK").addComponent<QuorbisSDKComponent>();
  std::vector<std::pair<std::string, ReportParams>> events;
  // Set before play begins, so the level's start event is not missed.
  QuorbisSDK::report()->observer = [&](const std::string& id, const ReportParams& fields) {
    events.emplace_back(id, fields);
  };

  boardtest::AutoPlayer player(game, 3);
  const boardtest::AutoPlayResult result = player.play(1, 60 * 600);
  ASSERT_TRUE(result.finished);

  std::vector<std::string> levelEvents;
  int moveReports = 0;
  for (const auto& [id, fields] : events) {
    if (id == "pb_gk_tg_start" || id == "pb_gk_tg_pass" || id == "pb_gk_tg_fail") {
      levelEvents.push_back(id);
      EXPECT_EQ(fieldOf(fields, "CurLv"), "1") << id;
    }
    if (id == "pb_gk_switch_report_f") ++moveReports;
  }
  // The player may win or lose, but there must be exactly one start followed by one ending.
  ASSERT_EQ(levelEvents.size(), 2u);
  EXPECT_EQ(levelEvents[0], "pb_gk_tg_start");
  EXPECT_TRUE(levelEvents[1] == "pb_gk_tg_pass" || levelEvents[1] == "pb_gk_tg_fail") << levelEvents[1];
  EXPECT_EQ(moveReports, 1);
}

}  // namespace
