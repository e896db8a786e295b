/*
 * Downloads from a local fake server into a temporary folder and checks the target file, the
 * progress reports and what is left on disk. The fixture's download starts one transfer, polls the
 * client until it is idle and returns the response, while the progress callback fills a shared
 * list. Counting folder entries shows whether a temporary file stayed behind.
 */
#include "platform/net/HttpClient.h"

#include "platform/store/AtomicFile.h"
#include "tests/fakes/FakeServer.h"
#include "tests/fakes/TempFolder.h"
#include "tests/net/PollHelpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using fakes::FakeReply;

using nettest::pollUntilIdle;
namespace fs = std::filesystem;

std::size_t entriesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

class DownloadTest : public ::testing::Test {
 protected:
  net::HttpResponse download(const std::string& path, const fs::path& target) {
    std::optional<net::HttpResponse> result;
    client.download(
        server.url(path), target, [&](const net::HttpResponse& r) { result = r; },
        [&](std::int64_t received, std::int64_t total) { progress.emplace_back(received, total); });
    EXPECT_TRUE(pollUntilIdle(client));
    // An empty default response stands in if the callback never ran, so the caller's checks fail
    // instead of reading an empty optional.
    return result.value_or(net::HttpResponse{});
  }

  fakes::FakeServer server;
  fakes::TempFolder temp;
  // Declared after the server and the folder, the client is destroyed before them.
  net::HttpClient client;
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;
};

TEST_F(DownloadTest, WritesTheBodyToTheFileAndReportsProgress) {
  std::string bundle;
  // Steps of 7 run through all 256 byte values, zero and line breaks among them, so any treatment
  // of the data as text would show.
  for (int i = 0; i < 300000; ++i) bundle.push_back(static_cast<char>(i * 7));
  server.reply("GET", "/AB/wz", FakeReply::text(bundle));

  auto response = download("/AB/wz", temp / "wz");
  EXPECT_TRUE(response.ok()) << response.error;
  // The data goes to the file alone and is not kept in the response as well.
  EXPECT_EQ(response.body, "");
  EXPECT_EQ(store::readWholeFile(temp / "wz"), bundle);
  EXPECT_EQ(entriesIn(temp.path()), 1u);  // no temporary file left

  ASSERT_FALSE(progress.empty());
  // Reports must grow strictly, so the same count is never reported twice.
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].first, progress[i - 1].first);
  EXPECT_EQ(progress.back(), std::make_pair(std::int64_t(bundle.size()), std::int64_t(bundle.size())));
}

TEST_F(DownloadTest, AFailedDownloadLeavesTheOldFileAsItWas) {
  server.reply("GET", "/gone", FakeReply::text("partial junk", 500));
  ASSERT_TRUE(store::writeFileAtomically(temp / "image.png", "old picture"));

  auto response = download("/gone", temp / "image.png");
  // The text of an error reply must not replace the file, even though the server did send a body.
  EXPECT_NE(response.error.find("500"), std::string::npos) << response.error;
  EXPECT_EQ(store::readWholeFile(temp / "image.png"), "old picture");
  EXPECT_EQ(entriesIn(temp.path()), 1u);
}

TEST_F(DownloadTest, AMissingFolderIsAnErrorText) {
  server.reply("GET", "/x", FakeReply::text("x"));
  auto response = download("/x", temp / "no" / "folder" / "x");
  EXPECT_NE(response.error.find("cannot write"), std::string::npos) << response.error;
  // The unwritable target is found before anything is sent, so the server sees no request.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(DownloadTest, ACancelledDownloadRemovesItsTemporaryFile) {
  server.reply("GET", "/slow", FakeReply::text("data").after(std::chrono::milliseconds(500)));
  bool called = false;
  auto id = client.download(server.url("/slow"), temp / "slow", [&](const net::HttpResponse&) { called = true; });
  // One poll gets the download going, and the reply delay of 500 ms keeps it unfinished for the
  // cancel.
  client.poll();
  EXPECT_EQ(entriesIn(temp.path()), 1u);  // the temporary file
  EXPECT_TRUE(client.cancel(id));
  EXPECT_EQ(entriesIn(temp.path()), 0u);
  client.poll();
  EXPECT_FALSE(called);
}

}  // namespace
