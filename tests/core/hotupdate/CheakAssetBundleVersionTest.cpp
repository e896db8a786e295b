/*
 * Runs the bundle version checker against a fake content server and follows what it queues,
 * fetches, caches and remembers. The checker compares the server's list with a local file in the
 * persistent folder, downloads what differs and writes back the lines of the bundles that arrived.
 * That folder and the download cache outlive a restart, and this is how a second start can find
 * itself up to date.
 */
#include "core/hotupdate/CheakAssetBundleVersion.h"
#include "core/util/Commonfun.h"
#include "core/util/UtilityEnv.h"
#include "platform/crypto/Digest.h"
#include "platform/store/AtomicFile.h"
#include "platform/ui/Text.h"
#include "tests/core/hotupdate/HotUpdateFixture.h"

class CheakAssetBundleVersionTest : public HotUpdateTest {
 protected:
  void SetUp() override {
    // The base class has to run first, since the persistent folder is created inside its folder.
    HotUpdateTest::SetUp();
    std::filesystem::create_directories(folder / "persistent");
    usePersistentFolder();
  }
  // A new start of the program, which points the utilities at the same persistent folder again.
  void restart() {
    HotUpdateTest::restart();
    usePersistentFolder();
  }
  void usePersistentFolder() { utilityEnv().persistentDataPath = (folder / "persistent").string(); }

  // Runs one complete check and returns the finished checker. Running out of time is recorded as a
  // failure, but the checker is still returned.
  CheakAssetBundleVersion& runChecker() {
    engine::SceneObject& object = engine::createObject("Checker");
    auto& checker = object.addComponent<CheakAssetBundleVersion>();
    // The settings and the label are set before the first frame, so they are in place when the
    // checker starts its work.
    checker.settings = settings();
    checker.label = &object.addComponent<ui::Text>();
    engine::stepFrame(kFrame);
    EXPECT_TRUE(runUntil([&] { return checker.finished(); }));
    return checker;
  }
  static std::string shown(const CheakAssetBundleVersion& checker) { return checker.label.get()->text(); }
  std::vector<std::string> localFile() const {
    return Commonfun::Static_ReadTxtFormGame(CheakAssetBundleVersion::kLocalFile);
  }
};

TEST_F(CheakAssetBundleVersionTest, DownloadsNewAndChangedBundlesAndRemembersOnlyWhatArrived) {
  content.setStamp("build-1");
  content.addBundle("levels", "level data");
  content.addBundle("art", "pictures");
  content.publish();
  {
    const CheakAssetBundleVersion& checker = runChecker();
    // The bundles were added as levels and then art, but they are queued in name order.
    EXPECT_EQ(checker.queued(), (std::vector<std::string>{"art", "levels"}));
    EXPECT_EQ(shown(checker), std::string(CheakAssetBundleVersion::kDownloaded) + "0.00MB");
    // This is 8 bytes of pictures plus 10 of level data, far too little to show as anything but
    // 0.00MB.
    EXPECT_EQ(checker.downloadSize, 18);
    // The first line is the server's build stamp, followed by one line per bundle.
    EXPECT_EQ(localFile(),
              (std::vector<std::string>{
                  "build-1", "{{id = art},{md5 = " + crypto::md5Hex("pictures") + "},{size = 8},{version = 1}}",
                  "{{id = levels},{md5 = " + crypto::md5Hex("level data") + "},{size = 10},{version = 1}}"}));
  }

  // The server is unchanged, so the second start has nothing to queue.
  restart();
  {
    const CheakAssetBundleVersion& checker = runChecker();
    EXPECT_TRUE(checker.queued().empty());
    EXPECT_EQ(shown(checker), CheakAssetBundleVersion::kUpToDate);
  }

  restart();
  content.setStamp("build-2");
  content.addBundle("levels", "new level data");
  // The list describes the new pictures but the server sends other bytes, so the checksum does not
  // match.
  content.addTamperedBundle("art", "new pictures", "bad pictures");
  content.publish();
  {
    const CheakAssetBundleVersion& checker = runChecker();
    EXPECT_EQ(checker.queued().size(), 2u);
    // A changed bundle that arrives moves up by one version, here from 1 to 2.
    EXPECT_EQ(CheakAssetBundleVersion::GetAssetBundleVersion("levels"), 2);
    EXPECT_EQ(CheakAssetBundleVersion::GetAssetBundleVersion("art"), 1) << "the refused bundle keeps its line";
    // A bundle without a local line counts as version 1.
    EXPECT_EQ(CheakAssetBundleVersion::GetAssetBundleVersion("unknown"), 1);
    const auto lines = localFile();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{{id = art},{md5 = " + crypto::md5Hex("pictures") + "},{size = 8},{version = 1}}");
    // A bundle is cached in a folder with its name, in a file named after its version.
    EXPECT_EQ(store::readWholeFile(cacheFolder() / "levels" / "2"), "new level data");
  }
}

TEST_F(CheakAssetBundleVersionTest, ListLinesThatFailTheirChecksAreNeverFetched) {
  content.setStamp("build-1");
  content.addBundle("levels", "level data");
  content.addRawLine(fakes::FakeContentServer::lineFor("../escape", "x"));
  content.addRawLine("{{id = nomd5},{size = 3}}");
  content.addRawLine("a = 1");
  content.publish();
  const CheakAssetBundleVersion& checker = runChecker();
  // The name that climbs out of the folder and the line without an id are dropped before queueing.
  // The line without a checksum is queued, but the request list below shows that it is never asked
  // for.
  EXPECT_EQ(checker.queued(), (std::vector<std::string>{"levels", "nomd5"}));
  EXPECT_EQ(content.requestedNames(), (std::vector<std::string>{"AssetBundleVersion.txt", "levels"}));
  EXPECT_EQ(CheakAssetBundleVersion::GetAssetBundleVersion("nomd5"), 1);
  // The two lines are the build stamp and levels.
  EXPECT_EQ(localFile().size(), 2u) << "only the bundle that arrived is remembered";
}
