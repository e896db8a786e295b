/*
 * Checks the scripted HTTP server through a real HttpClient: the order of replies, what handlers
 * see, the 404 for unscripted paths, and how the server stops. getAll sends its requests one after
 * another, polling until each is finished, so the responses line up with the order in which the
 * server answered. Each test makes its own server, since some need options or destroy it early.
 */
#include "tests/fakes/FakeServer.h"

#include "platform/net/HttpClient.h"
#include "tests/net/PollHelpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

// The fake server is what every network test stands on, so its own promises are checked here.
namespace {

using fakes::FakeReply;
using namespace std::chrono_literals;

class FakeServerTest : public ::testing::Test {
 protected:
  std::vector<net::HttpResponse> getAll(const std::string& url, int times) {
    std::vector<net::HttpResponse> responses;
    for (int i = 0; i < times; ++i) {
      std::optional<net::HttpResponse> result;
      client.get(url, [&](const net::HttpResponse& r) { result = r; });
      EXPECT_TRUE(nettest::pollUntilIdle(client));
      responses.push_back(result.value_or(net::HttpResponse{}));
    }
    return responses;
  }

  net::HttpClient client;
};

TEST_F(FakeServerTest, OnceRepliesComeFirstInOrderThenTheStandingOne) {
  fakes::FakeServer server;
  server.reply("GET", "/regist", FakeReply::json(R"({"result":0})"));
  // One-time replies are used up in the order they were added, ahead of the standing reply that
  // was registered before them. Requests three and four both get the standing one.
  server.replyOnce("GET", "/regist", FakeReply::text("boom", 500));
  server.replyOnce("GET", "/regist", FakeReply::json("[1,2]"));
  auto responses = getAll(server.url("/regist"), 4);
  EXPECT_EQ(responses[0].status, 500);
  EXPECT_EQ(responses[1].body, "[1,2]");
  EXPECT_EQ(responses[2].body, R"({"result":0})");
  EXPECT_EQ(responses[3].body, R"({"result":0})");
}

TEST_F(FakeServerTest, AHandlerSeesTheRequestAndUnscriptedPathsGet404) {
  fakes::FakeServer server;
  server.handle("GET", "/echo", [](const fakes::SeenRequest& request) {
    // queryValue decodes the escape %20 to a space, so the handler answers "a b|sig".
    return FakeReply::text(request.queryValue("v") + "|" + request.header("sb"));
  });
  std::optional<net::HttpResponse> echoed;
  client.get(server.url("/echo?v=a%20b"), [&](const net::HttpResponse& r) { echoed = r; }, {{"sb", "sig"}});
  ASSERT_TRUE(nettest::pollUntilIdle(client));
  EXPECT_EQ(echoed->body, "a b|sig");

  auto missing = getAll(server.url("/nothing"), 1);
  EXPECT_EQ(missing[0].status, 404);
  EXPECT_EQ(missing[0].body, "no reply scripted for GET /nothing");
  // The unscripted request counts as well, so the echo and the 404 make two.
  EXPECT_TRUE(server.waitForRequests(2, 1s));
}

TEST_F(FakeServerTest, StopsByItselfWhenItsLifetimeIsOver) {
  fakes::FakeServer::Options options;
  options.lifetime = 1s;
  fakes::FakeServer server(options);
  server.reply("GET", "/a", FakeReply::text("a"));
  EXPECT_TRUE(getAll(server.url("/a"), 1)[0].ok());
  // Waits at most 300 * 10 ms = 3 s for a lifetime of 1 s.
  for (int i = 0; i < 300 && !server.stopped(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(server.stopped());
  // A request to the stopped server must still come back, as a failed response.
  auto after = getAll(server.url("/a"), 1);
  EXPECT_FALSE(after[0].ok());
}

TEST_F(FakeServerTest, ADelayedReplyEndsEarlyWhenTheServerStops) {
  auto server = std::make_unique<fakes::FakeServer>();
  server->reply("GET", "/hang", FakeReply::text("never").after(60s));
  client.get(server->url("/hang"), [](const net::HttpResponse&) {});
  // The server must have received the request before it is destroyed; otherwise no delayed reply
  // would be under way and the timing would prove nothing.
  ASSERT_TRUE(nettest::pollUntil(client, [&] { return server->requests().size() == 1; }));
  auto started = std::chrono::steady_clock::now();
  server.reset();
  // The bound of 5 s is far below the 60 s delay, so waiting out the reply would fail the test.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

}  // namespace
