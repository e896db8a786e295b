#include <algorithm>

#include "core/hotupdate/HotUpdate.h"
#include "platform/crypto/Digest.h"
#include "tests/core/hotupdate/HotUpdateFixture.h"

namespace {

int count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

std::string storedMd5(const std::string& id) {
  return LocalData::GetString(std::string(hotupdate_keys::kMd5) + id, "");
}

}  // namespace

struct TamperCase {
  const char* name;
  const char* served;
};

class TamperedBundleTest : public HotUpdateTest, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(TamperedBundleTest, IsRefusedAndLeavesTheStampUnstored) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.addTamperedBundle("art", "true pictures", GetParam().served);
  content.publish();
  engine::LogCapture log;
  runUpdateThroughButton();

  EXPECT_TRUE(log.containsText("bundle art refused")) << "reported";
  EXPECT_EQ(storedMd5("art"), "");
  EXPECT_FALSE(std::filesystem::exists(cacheFolder() / "art" / "2"));
  EXPECT_FALSE(HotUpdate::instance()->lists().at("art").ab.has_value());
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "") << "the update repeats at the next start";
  EXPECT_EQ(storedMd5("levels"), crypto::md5Hex("level data")) << "the sound bundle is kept";
  EXPECT_EQ(engine::time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Contents, TamperedBundleTest,
                         ::testing::Values(TamperCase{"SameSizeOtherBytes", "fake pictures"},
                                           TamperCase{"Longer", "true pictures and more"},
                                           TamperCase{"Shorter", "true"}, TamperCase{"Empty", ""}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(HotUpdateTest, IdsThatAreNoPlainNamesAreNeverRequestedNorStored) {
  const std::vector<std::string> bad = {"../escape", "a/b",    "x?y=1", ".hidden", "a..b",
                                        "%2e%2e",    "https:", "a b",   "名字",    std::string(129, 'a')};
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  for (const std::string& id : bad) content.addRawLine(fakes::FakeContentServer::lineFor(id, "x"));
  content.publish();
  engine::LogCapture log;
  runUpdateThroughButton();

  const auto names = content.requestedNames();
  EXPECT_EQ(names, (std::vector<std::string>{"_BuildingTime.txt", "AssetBundleVersion.txt", "levels"}));
  EXPECT_EQ(HotUpdate::instance()->lists().size(), 1u);
  EXPECT_EQ(LocalData::GetString(hotupdate_keys::kAssetBundleIds, ""), "levels");
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "");
  EXPECT_TRUE(log.containsText("the id is not a plain bundle name"));
  std::vector<std::filesystem::path> cached;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) cached.push_back(entry);
  for (const auto& path : cached) EXPECT_EQ(path.string().find("escape"), std::string::npos) << path;
}

TEST_F(HotUpdateTest, MalformedListLinesAreSkippedAndTheRunStillEnds) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  for (const char* line : {"a = 1", "{{id = x}", "{{id = x},{md5 = y}}", "}}", "{{",
                           "{{id = a},{md5 = "
                           "0123456789abcdef0123456789abcdef},{size = -5}}",
                           "{{id = a},{md5 = 0123456789abcdef0123456789abcdef},{size = 99999999999999999999}}",
                           "{{id = a},{md5 = not-hex-not-hex-not-hex-not-hex-},{size = 1}}"})
    content.addRawLine(line);
  content.publish();
  runUpdateThroughButton();

  const HotUpdate& updater = *HotUpdate::instance();
  EXPECT_EQ(updater.lists().size(), 1u);
  EXPECT_TRUE(updater.incomplete());
  EXPECT_EQ(storedMd5("levels"), crypto::md5Hex("level data"));
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "") << "a list with bad lines is no complete update";
}

TEST_F(HotUpdateTest, FailedBundleLeavesTheStampUnstoredSoTheNextStartTriesItAgain) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.addFailingBundle("art", "pictures", 500);
  content.publish();
  runUpdateThroughButton();
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "");
  EXPECT_EQ(storedMd5("art"), "");

  restart();
  content.addBundle("art", "pictures");
  content.publish();
  HotUpdate& updater = startUpdater();
  ASSERT_TRUE(runUntil([&] { return updater.listRead(); }));
  EXPECT_EQ(updater.state(), HotUpdateType2::Part);
  EXPECT_EQ(updater.AssetBundleCount(), 1) << "only the failed bundle is left to download";
  updater.startButton()->click();
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "build-7");
  EXPECT_EQ(count(content.requestedNames(), "levels"), 1);
}

TEST_F(HotUpdateTest, FailedCachedBundleBeforeTheButtonOnlyLogs) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.publish();
  runUpdateThroughButton();
  std::filesystem::remove_all(cacheFolder() / "levels");

  restart();
  content.setStamp("build-8");
  content.addFailingBundle("levels", "level data", 404);
  content.addBundle("art", "pictures");
  content.publish();
  HotUpdate& updater = startUpdater();
  ASSERT_TRUE(runUntil([&] { return count(content.requestedNames(), "levels") == 2; }));
  for (int i = 0; i < 30; ++i) engine::stepFrame(kFrame);
  EXPECT_FALSE(inGameScene()) << "the scene loads only through the button";
  EXPECT_EQ(engine::time::timeScale(), 0.0f);

  updater.startButton()->click();
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "build-8") << "every changed bundle arrived";
}

TEST_F(HotUpdateTest, ServerThatNeverAnswersEndsInTheCachedPath) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.publish();
  runUpdateThroughButton();

  restart();
  content.setStamp("build-8");
  content.publishSilentStamp(std::chrono::seconds(30));
  HotUpdateSettings s = settings();
  s.requestTimeout = std::chrono::milliseconds(300);
  HotUpdate& updater = startUpdater(s);
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_EQ(updater.state(), HotUpdateType2::AllCache);
  EXPECT_TRUE(updater.lists().at("levels").ab.has_value());
  EXPECT_EQ(engine::time::timeScale(), 1.0f);
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "build-7");
  content.server().stop();
}

TEST_F(HotUpdateTest, BundleThatNeverArrivesTimesOut) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.publish();
  fakes::FakeReply slow = fakes::FakeReply::text("level data").after(std::chrono::seconds(30));
  content.server().reply("GET", "/content/levels", slow);
  HotUpdateSettings s = settings();
  s.requestTimeout = std::chrono::milliseconds(300);
  HotUpdate& updater = startUpdater(s);
  ASSERT_TRUE(runUntil([&] { return updater.listRead(); }));
  updater.startButton()->click();
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_TRUE(updater.incomplete());
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "");
  content.server().stop();
}

TEST_F(HotUpdateTest, UnacceptableServerAddressLoadsOnlyWhatIsCached) {
  HotUpdateSettings s = settings();
  s.baseUrl = "http://example.com/content";
  engine::LogCapture log;
  startUpdater(s);
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_TRUE(content.requestedNames().empty());
  EXPECT_TRUE(log.containsText("plain http is only accepted to 127.0.0.1"));
}
