#include <algorithm>

#include "core/hotupdate/HotUpdate.h"
#include "core/util/FileOps.h"
#include "platform/crypto/Digest.h"
#include "platform/store/AtomicFile.h"
#include "tests/core/hotupdate/HotUpdateFixture.h"

namespace {

std::string stored(std::string_view key, std::string_view id = "") {
  return LocalData::GetString(std::string(key) + std::string(id), "");
}

int count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace

TEST_F(HotUpdateTest, FirstRunDownloadsEverythingOnlyAfterTheStartButtonThenEntersTheGame) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.addBundle("ui_panels", "panel templates");
  content.addRawLine(fakes::FakeContentServer::lineFor("levels", "level data"));  // the same id again
  content.publish();

  HotUpdate& updater = startUpdater();
  EXPECT_EQ(engine::time::timeScale(), 0.0f);
  ASSERT_TRUE(runUntil([&] { return updater.listRead(); }));
  EXPECT_EQ(updater.state(), HotUpdateType2::AllUpdate);
  EXPECT_EQ(updater.AssetBundleCount(), 2);
  EXPECT_EQ(updater.AssetBundleSize(), 25);
  for (int i = 0; i < 30; ++i) engine::stepFrame(kFrame);
  EXPECT_EQ(count(content.requestedNames(), "levels"), 0) << "nothing downloads before the button";
  EXPECT_FALSE(inGameScene());

  updater.startButton()->click();
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_EQ(engine::time::timeScale(), 1.0f);
  EXPECT_EQ(updater.FinishCount, 2);
  EXPECT_EQ(count(content.requestedNames(), "levels"), 1);
  EXPECT_EQ(updater.FinishPercentDes(), "100%");
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "build-7");
  EXPECT_EQ(storedBundleIds().size(), 2u);
  EXPECT_EQ(stored(hotupdate_keys::kMd5, "levels"), crypto::md5Hex("level data"));
  EXPECT_EQ(LocalData::GetInt(std::string(hotupdate_keys::kVersion) + "levels", 0), 2);
  const auto& levels = updater.lists().at("levels");
  ASSERT_TRUE(levels.ab.has_value());
  EXPECT_EQ(store::readWholeFile(*levels.ab), "level data");
  EXPECT_TRUE(updater.object().survivesSceneLoad());
}

TEST_F(HotUpdateTest, UnchangedStampLoadsTheStoredBundlesFromTheCacheWithoutAskingForMore) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.publish();
  runUpdateThroughButton();

  restart();
  HotUpdate& updater = startUpdater();
  ASSERT_TRUE(runUntilGameScene()) << "no button in the cache-only path";
  EXPECT_EQ(updater.state(), HotUpdateType2::AllCache);
  ASSERT_TRUE(updater.lists().at("levels").ab.has_value());
  const auto names = content.requestedNames();
  EXPECT_EQ(count(names, "_BuildingTime.txt"), 2);
  EXPECT_EQ(count(names, "AssetBundleVersion.txt"), 1) << "read only in the first run";
  EXPECT_EQ(count(names, "levels"), 1) << "downloaded only in the first run";
}

TEST_F(HotUpdateTest, NewStampWithNothingChangedNeedsNoDownloadAndStoresTheStamp) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.publish();
  runUpdateThroughButton();

  restart();
  content.setStamp("build-8");
  content.publish();
  HotUpdate& updater = startUpdater();
  ASSERT_TRUE(runUntil([&] { return updater.listRead(); }));
  EXPECT_EQ(updater.state(), HotUpdateType2::Part);
  EXPECT_EQ(updater.AssetBundleCount(), 0);
  ASSERT_TRUE(runUntil([&] { return updater.lists().at("levels").ab.has_value(); }));
  EXPECT_FALSE(inGameScene()) << "the game waits for the button";
  updater.startButton()->click();
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "build-8");
  EXPECT_EQ(count(content.requestedNames(), "levels"), 1);
}

TEST_F(HotUpdateTest, NothingStoredAndNoStampFromTheServerGoesStraightToTheGame) {
  content.setStamp("");
  content.publish();
  startUpdater();
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_EQ(content.requestedNames(), std::vector<std::string>{"_BuildingTime.txt"});
}

TEST_F(HotUpdateTest, RepeatedUpdatesKeepEachIdOnceInTheStoredList) {
  content.setStamp("build-1");
  content.addBundle("levels", "first");
  content.addBundle("art", "pictures");
  content.publish();
  runUpdateThroughButton();

  restart();
  content.setStamp("build-2");
  content.addBundle("levels", "second");
  content.publish();
  runUpdateThroughButton();
  std::vector<std::string> ids = storedBundleIds();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"art", "levels"}));
  EXPECT_EQ(stored(hotupdate_keys::kAssetBundleIds).size(), std::string("art/levels").size());
  EXPECT_EQ(LocalData::GetInt(std::string(hotupdate_keys::kVersion) + "levels", 0), 3);
  EXPECT_FALSE(std::filesystem::exists(cacheFolder() / "levels" / "2")) << "the old version is removed";
  EXPECT_EQ(store::readWholeFile(cacheFolder() / "levels" / "3"), "second");
}

TEST_F(HotUpdateTest, CachedFileChangedOnDiskIsNotUsedButFetchedAgain) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.publish();
  runUpdateThroughButton();
  ASSERT_TRUE(store::writeFileAtomically(cacheFolder() / "levels" / "2", "level dat!"));

  restart();
  HotUpdate& updater = startUpdater();
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_EQ(count(content.requestedNames(), "levels"), 2);
  ASSERT_TRUE(updater.lists().at("levels").ab.has_value());
  EXPECT_EQ(store::readWholeFile(*updater.lists().at("levels").ab), "level data");
}
