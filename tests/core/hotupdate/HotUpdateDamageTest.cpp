#include <filesystem>
#include <fstream>

#include "core/hotupdate/HotUpdate.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/Log.h"
#include "platform/store/AtomicFile.h"
#include "tests/core/hotupdate/HotUpdateFixture.h"

namespace {

namespace fs = std::filesystem;

std::string storedMd5(const std::string& id) {
  return LocalData::GetString(std::string(hotupdate_keys::kMd5) + id, "");
}

void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST_F(HotUpdateTest, PartialDownloadsOfAKilledRunAreRemovedAtStart) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.publish();
  runUpdateThroughButton();
  const fs::path kept = cacheFolder() / "levels" / "2";
  ASSERT_TRUE(fs::exists(kept));
  // What a download cut short leaves: the client's temporary file and an unchecked downloaded file.
  const fs::path leftovers[] = {cacheFolder() / "levels" / ".incoming.Ab12Cd", cacheFolder() / "art" / "incoming",
                                cacheFolder() / "art" / ".incoming.zz9Q00"};
  for (const fs::path& file : leftovers) writeFile(file, "half a bund");

  restart();
  engine::LogCapture log;
  startUpdater();
  ASSERT_TRUE(runUntilGameScene());
  for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_TRUE(fs::exists(kept)) << "the cached bundle stays";
  EXPECT_TRUE(log.containsText("removed 3 partial download(s)"));
}

TEST_F(HotUpdateTest, AChangedBundleThatFailsKeepsItsEarlierCopyForTheRun) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data v1");
  content.publish();
  runUpdateThroughButton();
  const fs::path earlier = cacheFolder() / "levels" / "2";

  restart();
  content.setStamp("build-8");
  content.addFailingBundle("levels", "level data v2", 500);
  content.publish();
  engine::LogCapture log;
  runUpdateThroughButton();
  HotUpdate* updater = HotUpdate::instance();
  ASSERT_NE(updater, nullptr);
  ASSERT_TRUE(updater->lists().at("levels").ab.has_value()) << "a copy of the bundle is loaded";
  EXPECT_EQ(*updater->lists().at("levels").ab, earlier);
  EXPECT_EQ(store::readWholeFile(earlier), std::optional<std::string>("level data v1"));
  EXPECT_TRUE(log.containsText("bundle levels did not update; its cached copy is used for this run"));
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "build-7") << "the next start tries the update again";
  EXPECT_EQ(storedMd5("levels"), crypto::md5Hex("level data v1"));
}

// A loopback content server that redirects a bundle to another address: nothing is fetched from there.
TEST_F(HotUpdateTest, ARedirectOffLoopbackIsRefusedAndNothingIsInstalled) {
  content.setStamp("build-7");
  content.addBundle("levels", "level data");
  content.publish();
  const std::string elsewhere = "http://127.0.0.2:" + std::to_string(content.server().port()) + "/content/levels";
  content.server().reply("GET", "/content/levels", fakes::FakeReply::text("", 302).withHeader("Location", elsewhere));
  engine::LogCapture log;
  runUpdateThroughButton();
  EXPECT_FALSE(HotUpdate::instance()->lists().at("levels").ab.has_value());
  EXPECT_EQ(storedMd5("levels"), "");
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "");
  EXPECT_TRUE(log.containsText("redirect refused: plain http is only accepted to 127.0.0.1"));
  EXPECT_FALSE(fs::exists(cacheFolder() / "levels" / "2"));
}

// The whole update over https from a server whose certificate a private authority signed, trusted through the
// client's extra CA file; without it the same server is refused and the run ends on the cache.
TEST_F(HotUpdateTest, AFullUpdateOverHttpsFromAPrivateAuthority) {
  fakes::AuthorityFiles authority = fakes::writeTestAuthority(folder.path().string());
  fakes::FakeServer::Options tls;
  tls.certFile = authority.server.certFile;
  tls.keyFile = authority.server.keyFile;
  fakes::FakeContentServer secure("/content", tls);
  secure.setStamp("build-9");
  secure.addBundle("levels", "level data");
  secure.addBundle("art", "pictures");
  secure.publish();
  HotUpdateSettings s = settings();
  s.baseUrl = secure.base();
  ASSERT_EQ(s.baseUrl.rfind("https://127.0.0.1:", 0), 0u);

  {
    engine::LogCapture log;
    startUpdater(s);
    ASSERT_TRUE(runUntilGameScene());
    EXPECT_TRUE(log.containsText("certificate")) << "untrusted without the authority";
    EXPECT_EQ(HotUpdate::LocalBuildingTime(), "");
  }

  restart();
  net::HttpClient::Options trusting;
  trusting.extraCaFile = authority.caFile;
  net::configureFrameClient(trusting);
  HotUpdate& updater = startUpdater(s);
  ASSERT_TRUE(runUntil([&] { return updater.listRead(); }));
  EXPECT_EQ(updater.AssetBundleCount(), 2);
  updater.startButton()->click();
  ASSERT_TRUE(runUntilGameScene());
  EXPECT_EQ(HotUpdate::LocalBuildingTime(), "build-9");
  EXPECT_EQ(storedMd5("levels"), crypto::md5Hex("level data"));
  EXPECT_EQ(store::readWholeFile(cacheFolder() / "art" / "2"), std::optional<std::string>("pictures"));
}
