#include "platform/net/HttpClient.h"

#include "platform/store/AtomicFile.h"
#include "tests/fakes/FakeServer.h"
#include "tests/fakes/TempFolder.h"
#include "tests/net/PollHelpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using fakes::FakeReply;
using nettest::pollUntil;

net::HttpResponse roundTrip(net::HttpClient& client, net::HttpRequest request) {
  std::optional<net::HttpResponse> result;
  client.send(std::move(request), [&](const net::HttpResponse& response) { result = response; });
  EXPECT_TRUE(pollUntil(client, [&] { return result.has_value(); }));
  return result.value_or(net::HttpResponse{});
}

FakeReply movedTo(const std::string& location, int status = 302) {
  return FakeReply::text("moved", status).withHeader("Location", location);
}

TEST(Redirect, EveryRedirectPassesTheAddressRule) {
  fakes::FakeServer server;
  const std::string port = std::to_string(server.port());
  server.reply("GET", "/there", FakeReply::text("content"));
  struct Case {
    const char* what;
    std::string location;
    const char* error;  // a part of the error; nullptr: followed to /there
  };
  const Case cases[] = {
      {"a path on the same server", "/there", nullptr},
      {"loopback http", "http://127.0.0.1:" + port + "/there", nullptr},
      {"another address over plain http", "http://127.0.0.2:" + port + "/there", "only accepted to 127.0.0.1"},
      {"a name over plain http", "http://localhost:" + port + "/there", "only accepted to 127.0.0.1"},
      {"a user part", "http://x@127.0.0.1:" + port + "/there", "user part"},
      {"another scheme", "ftp://127.0.0.1/there", "only https"},
      {"a file", "file:///etc/passwd", "only https"},
  };
  net::HttpClient client;
  for (const Case& c : cases) {
    server.replyOnce("GET", "/start", movedTo(c.location));
    const std::size_t before = server.requests().size();
    net::HttpResponse response = roundTrip(client, net::getRequest(server.url("/start")));
    if (!c.error) {
      EXPECT_TRUE(response.ok()) << c.what << ": " << response.error;
      EXPECT_EQ(response.body, "content") << c.what;
      continue;
    }
    EXPECT_FALSE(response.ok()) << c.what;
    EXPECT_NE(response.error.find("redirect refused: "), std::string::npos) << c.what << ": " << response.error;
    EXPECT_NE(response.error.find(c.error), std::string::npos) << c.what << ": " << response.error;
    EXPECT_TRUE(response.body.empty()) << c.what << ": the redirect's own body is not the reply";
    EXPECT_EQ(server.requests().size(), before + 1) << c.what << ": nothing more was sent";
  }
}

TEST(Redirect, ALoopEndsAfterFiveRedirects) {
  fakes::FakeServer server;
  server.reply("GET", "/loop", movedTo("/loop"));
  net::HttpClient client;
  net::HttpResponse response = roundTrip(client, net::getRequest(server.url("/loop")));
  EXPECT_NE(response.error.find("more than 5 redirects"), std::string::npos) << response.error;
  EXPECT_EQ(server.requests().size(), 6u);
}

TEST(Redirect, ThePostAfterA303IsAGetAndA307KeepsItsBody) {
  fakes::FakeServer server;
  server.reply("POST", "/form", movedTo("/seen", 303));
  server.reply("POST", "/keep", movedTo("/again", 307));
  server.reply("GET", "/seen", FakeReply::text("got"));
  server.reply("POST", "/again", FakeReply::text("posted"));
  net::HttpClient client;
  EXPECT_EQ(roundTrip(client, net::formPostRequest(server.url("/form"), {{"a", "1"}})).body, "got");
  EXPECT_EQ(roundTrip(client, net::formPostRequest(server.url("/keep"), {{"a", "1"}})).body, "posted");
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].method, "GET");
  EXPECT_EQ(seen[3].formValue("a"), "1");
}

TEST(Redirect, ARedirectedDownloadHoldsOnlyTheFinalBody) {
  fakes::TempFolder temp;
  fakes::FakeServer server;
  server.reply("GET", "/bundle", FakeReply::text(std::string(5000, 'r'), 301).withHeader("Location", "/v2/bundle"));
  server.reply("GET", "/v2/bundle", FakeReply::text("final bytes"));
  net::HttpClient client;
  std::optional<net::HttpResponse> result;
  const auto file = temp.path() / "bundle";
  client.download(server.url("/bundle"), file, [&](const net::HttpResponse& r) { result = r; });
  ASSERT_TRUE(pollUntil(client, [&] { return result.has_value(); }));
  EXPECT_TRUE(result->ok()) << result->error;
  EXPECT_EQ(store::readWholeFile(file), std::optional<std::string>("final bytes"));
}

TEST(Redirect, HttpsNeverLeadsDownToPlainHttp) {
  fakes::TempFolder temp;
  fakes::AuthorityFiles authority = fakes::writeTestAuthority(temp.path().string());
  fakes::FakeServer plain;
  plain.reply("GET", "/x", FakeReply::text("plain"));
  fakes::FakeServer::Options options;
  options.certFile = authority.server.certFile;
  options.keyFile = authority.server.keyFile;
  fakes::FakeServer secure(options);
  secure.reply("GET", "/down", movedTo(plain.url("/x")));
  net::HttpClient::Options clientOptions;
  clientOptions.extraCaFile = authority.caFile;
  net::HttpClient client(clientOptions);
  net::HttpResponse response = roundTrip(client, net::getRequest(secure.url("/down")));
  EXPECT_NE(response.error.find("from https to plain http"), std::string::npos) << response.error;
  EXPECT_TRUE(plain.requests().empty());
}

}  // namespace
