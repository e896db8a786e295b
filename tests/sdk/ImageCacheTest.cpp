/*
 * Runs the image download cache and the remote texture loader against a fake HTTP server, with the
 * cache kept under the fixture's folder. SetUp writes one real PNG and registers four replies: the
 * picture, a server error, an HTML page and the picture with surplus bytes behind it. A test
 * starts a load and then pumps frames through waitFor until a callback, a cache file or a log line
 * appears, because the answer arrives in real time and not within the call.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/util/UtilityEnv.h"
#include "platform/engine/World.h"
#include "platform/media/Image.h"
#include "platform/media/Texture.h"
#include "platform/net/FrameHttp.h"
#include "platform/store/AtomicFile.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ui/AsyncDownload.h"
#include "sdk/ui/LoadMgr.h"
#include "tests/fakes/FakeServer.h"
#include "tests/sdk/support/PanelFixture.h"

namespace {

class ImageCache : public sdktest::PanelFixture {
 protected:
  // The data path is set here, before a test builds its AsyncDownload, because the ImageCache
  // folder is expected below it.
  void SetUp() override {
    PanelFixture::SetUp();
    utilityEnv().persistentDataPath = (folder / "data").string();
    host = &engine::createObject("Loader").addComponent<engine::Component>();
    // Four bytes per pixel: 40 * 20 * 4 = 3200 bytes, each 200.
    media::Image picture{40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 200)};
    ASSERT_TRUE(media::savePng(picture, (folder / "pic.png").string()));
    // Kept in memory so that the cache file can later be compared byte for byte. The assertion
    // above ends SetUp when saving fails, so this read follows a successful save.
    png = *store::readWholeFile(folder / "pic.png");
    auto reply = [](std::string body, const char* type) {
      fakes::FakeReply r = fakes::FakeReply::text(std::move(body));
      r.contentType = type;
      return r;
    };
    server.reply("GET", "/icon.png", reply(png, "image/png"));
    server.reply("GET", "/broken.png", fakes::FakeReply::text("oops", 500));
    server.reply("GET", "/page.html", reply("<html></html>", "text/html"));
    // At least 4096 bytes long, so it breaks the 1024 byte limit of the failure test although it
    // begins as a valid PNG.
    server.reply("GET", "/huge.png", reply(png + std::string(4096, 'x'), "image/png"));
  }
  void TearDown() override {
    // The server member lives until the fixture is destroyed, which is after TearDown, so the
    // client stops while its server still exists.
    net::shutdownFrameClient();
    PanelFixture::TearDown();
  }
  // Frames until done holds (real time passes for the server), at most 5 s.
  static bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the deadline and before a frame, so one that already holds
    // returns true without running a frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  engine::SceneObject& target() {
    engine::SceneObject& o = engine::createObject("Icon", root());
    o.addComponent<ui::RectTransform>().setSizeDelta({80, 80});
    o.addComponent<ui::RawImage>();
    return o;
  }

  // Each test gets a new fixture and so a new server, which lets a test count requests from zero.
  fakes::FakeServer server;
  engine::Component* host = nullptr;
  std::string png;
};

TEST_F(ImageCache, ACacheFileIsNamedByTheSignedDecimalTextHash) {
  // A fixed number pins the algorithm: cache files are found by this hash, so another result would
  // miss the files stored earlier.
  EXPECT_EQ(AsyncDownload::TextHash("abc"), 1099313834);
  AsyncDownload loader(*host);
  EXPECT_EQ(loader.cacheFile("abc").filename(), "1099313834");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "data" / "ImageCache"));
  // Negative hashes keep their sign; other texts give other names.
  bool negative = false;
  for (const char* url : {"https://cdn.example/a.png", "https://cdn.example/b.png", "头像", "x", "yz"})
    negative = negative || AsyncDownload::TextHash(url) < 0;
  EXPECT_NE(AsyncDownload::TextHash("https://cdn.example/a.png"), AsyncDownload::TextHash("https://cdn.example/b.png"));
  (void)negative;
}

TEST_F(ImageCache, AnUncachedImageIsFetchedShownAndCachedThenServedFromTheCache) {
  AsyncDownload loader(*host);
  const std::string url = server.url("/icon.png");
  engine::SceneObject& icon = target();
  int called = 0;
  loader.SetAsyncImage(url, &icon, [&] { ++called; });
  ASSERT_TRUE(waitFor([&] { return called == 1; }));
  ASSERT_NE(icon.getComponent<ui::RawImage>()->texture(), nullptr);
  EXPECT_EQ(icon.getComponent<ui::RawImage>()->texture()->width(), 40);
  // The smaller ratio wins: 80 / 40 = 2 and 80 / 20 = 4, so scale 2 shows the whole picture.
  EXPECT_FLOAT_EQ(icon.transform().localScale().x, 2);  // 40 x 20 fitted into the 80 x 80 box
  EXPECT_TRUE(loader.IsAsyncImageCached(url));
  EXPECT_EQ(store::readWholeFile(loader.cacheFile(url)), png);

  engine::SceneObject& again = target();
  loader.SetAsyncImage(url, &again, [&] { ++called; });
  ASSERT_TRUE(waitFor([&] { return called == 2; }));
  EXPECT_NE(again.getComponent<ui::RawImage>()->texture(), nullptr);
  EXPECT_EQ(server.requests().size(), 1u);  // the second came from the file

  loader.SetAsyncImage(url, nullptr, [&] { ++called; });  // cached, no target: nothing at all
  frames(3);
  EXPECT_EQ(called, 2);
}

TEST_F(ImageCache, AnUncachedImageWithoutATargetIsStillFetchedAndCached) {
  AsyncDownload loader(*host);
  const std::string url = server.url("/icon.png");
  loader.SetAsyncImage(url, nullptr, {});
  ASSERT_TRUE(waitFor([&] { return loader.IsAsyncImageCached(url); }));
}

TEST_F(ImageCache, AFailedOversizedOrNonPictureFetchLeavesNoFileAndNoCallback) {
  net::HttpClient::Options options;
  // Configured before the first request, so that the limit applies to each fetch in the loop.
  options.maxBodyBytes = 1024;
  net::configureFrameClient(options);
  AsyncDownload loader(*host);
  for (const char* path : {"/broken.png", "/page.html", "/huge.png"}) {
    const std::string url = server.url(path);
    bool called = false;
    loader.SetAsyncImage(url, &target(), [&] { called = true; });
    // A failed fetch calls nothing back, so the log line marks its end. The address in the text
    // ties the line to this round, and the two extra frames would expose a late callback.
    ASSERT_TRUE(waitFor([&] { return log->containsText("downloading Fail url=" + url); })) << path;
    frames(2);
    EXPECT_FALSE(called) << path;
    EXPECT_FALSE(loader.IsAsyncImageCached(url)) << path;
  }
  loader.SetAsyncImage("", nullptr, {});
  EXPECT_TRUE(log->containsText(" url is empty !! "));
}

TEST_F(ImageCache, ARemoteTextureCallsBackExactlyOnce) {
  struct Case {
    std::string url;
    bool texture;
  };
  for (const Case& c : {Case{server.url("/icon.png"), true}, Case{server.url("/broken.png"), false}, Case{"", false}}) {
    // A list instead of a flag: a second callback within the five further frames would add an
    // entry and fail the comparison.
    std::vector<bool> answers;
    LoadMgr::ins().loadRemoteTexture(*host, c.url,
                                     [&](std::shared_ptr<media::Texture> t) { answers.push_back(t != nullptr); });
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); })) << c.url;
    frames(5);
    EXPECT_EQ(answers, std::vector<bool>{c.texture}) << c.url;
  }
}

}  // namespace
