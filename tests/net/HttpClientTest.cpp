/*
 * Sends requests from HttpClient to a local fake server and checks what arrives there and what
 * comes back. Nothing is delivered without poll, so roundTrip and the polling helpers drive the
 * client until a callback has run or no request is left. Failures take the same path as replies,
 * as a response with an error text. Later tests cover time-outs, the limit on parallel transfers,
 * cancelling and destruction, often with a second client that has options of its own.
 */
#include "platform/net/HttpClient.h"

#include "tests/fakes/FakeServer.h"
#include "tests/net/PollHelpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using fakes::FakeReply;
using nettest::pollUntil;
using nettest::pollUntilIdle;

net::HttpClient::Options quickOptions() {
  net::HttpClient::Options options;
  // Shorter than the 3 s delay used further down, so a request that hangs ends in an error soon.
  options.defaultTimeout = 2s;
  return options;
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Sends one request and polls until it is called back.
  net::HttpResponse roundTrip(net::HttpRequest request) {
    std::optional<net::HttpResponse> result;
    client.send(std::move(request), [&](const net::HttpResponse& response) { result = response; });
    EXPECT_TRUE(pollUntil(client, [&] { return result.has_value(); }));
    return result.value_or(net::HttpResponse{});
  }

  fakes::FakeServer server;
  // The client is declared after the server, so it is destroyed first, while the server still
  // exists.
  net::HttpClient client{quickOptions()};
};

TEST_F(HttpClientTest, GetSendsQueryAndHeadersAndGivesStatusAndBody) {
  server.reply("GET", "/regist", FakeReply::json(R"({"result":0})"));
  auto response = roundTrip(
      net::getRequest(server.url("/regist?appid=7&name=%e4%b8%ad+x"), {{"sb", "abc"}, {"X-Source", "market"}}));
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, R"({"result":0})");

  auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, "/regist");
  // The query must reach the server exactly as written. Only queryValue decodes it: the three
  // escaped bytes become one character and the plus sign a space.
  EXPECT_EQ(seen[0].rawQuery, "appid=7&name=%e4%b8%ad+x");
  EXPECT_EQ(seen[0].queryValue("name"), "中 x");
  EXPECT_EQ(seen[0].header("sb"), "abc");
  // The header was sent as X-Source, so the lookup has to ignore case.
  EXPECT_EQ(seen[0].header("x-source"), "market");
}

TEST_F(HttpClientTest, FormPostEncodesEveryFieldInOrder) {
  server.reply("POST", "/syn", FakeReply::json(R"({"result":0})"));
  auto response = roundTrip(net::formPostRequest(
      server.url("/syn?cmd=push"), {{"Name", "张 三"}, {"balance", "100"}, {"a&b", "1=2"}, {"e", ""}}, {{"sb", "x"}}));
  EXPECT_TRUE(response.ok()) << response.error;

  auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].header("Content-Type"), "application/x-www-form-urlencoded");
  // A space becomes a plus sign, other reserved or non-ASCII bytes become lower-case escapes, and
  // an empty value keeps its equals sign. Unless the & and = inside "a&b" and "1=2" were escaped,
  // the server would split them into other fields.
  EXPECT_EQ(seen[0].body, "Name=%e5%bc%a0+%e4%b8%89&balance=100&a%26b=1%3d2&e=");
  EXPECT_EQ(seen[0].formValue("Name"), "张 三");
  EXPECT_EQ(seen[0].formValue("a&b"), "1=2");
  EXPECT_EQ(seen[0].queryValue("cmd"), "push");
  EXPECT_EQ(seen[0].header("sb"), "x");
}

// One row of the failure table. A status of 0 means that no HTTP reply came, and an empty body
// means that the body is not compared.
struct FailureCase {
  const char* name;
  // The request is built by a function because the server's address is known only at run time.
  std::function<net::HttpRequest(fakes::FakeServer&)> request;
  long status;
  const char* errorContains;
  std::string body;
};

TEST_F(HttpClientTest, FailuresReachTheCallerAsErrorTexts) {
  server.reply("GET", "/500", FakeReply::text("server broke", 500));
  server.reply("GET", "/slow", FakeReply::text("late").after(3s));
  server.reply("GET", "/empty", FakeReply::text("", 204));
  const FailureCase cases[] = {
      {"server error", [](auto& s) { return net::getRequest(s.url("/500")); }, 500, "HTTP/1.1 500", "server broke"},
      {"not scripted", [](auto& s) { return net::getRequest(s.url("/none")); }, 404, "HTTP/1.1 404", ""},
      {"time-out",
       [](auto& s) {
         auto request = net::getRequest(s.url("/slow"));
         // Set on the request itself, 200 ms ends it well before the client's default of 2 s and
         // the reply's delay of 3 s.
         request.timeout = 200ms;
         return request;
       },
       0, "Timeout", ""},
      {"refused",
       [](auto&) { return net::getRequest("http://127.0.0.1:" + std::to_string(fakes::unusedLoopbackPort()) + "/"); },
       0, "Couldn't connect", ""},
      {"other scheme", [](auto&) { return net::getRequest("file:///etc/passwd"); }, 0,
       "only https addresses are requested", ""},
      {"header with a line break",
       [](auto& s) {
         // Sent as it is, the line break would end this header and make X-Admin a second one.
         return net::getRequest(s.url("/500"), {{"sb", "x\r\nX-Admin: 1"}});
       },
       0, "header refused", ""},
      {"header name with a colon",
       [](auto& s) {
         // Sent as it is, "a:b: x" would be read as a header named a.
         return net::getRequest(s.url("/500"), {{"a:b", "x"}});
       },
       0, "header refused", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto response = roundTrip(c.request(server));
    EXPECT_FALSE(response.ok());
    EXPECT_NE(response.error.find(c.errorContains), std::string::npos) << response.error;
    EXPECT_EQ(response.status, c.status);
    // The 404 row leaves its body empty although the fake server sends a text, so the body is
    // compared only where the row gives one.
    if (!c.body.empty()) {
      EXPECT_EQ(response.body, c.body);
    }
  }
  // The refused headers never left the client.
  for (const auto& seen : server.requests()) EXPECT_FALSE(seen.hasHeader("X-Admin"));

  // A reply without content is a success, so an empty body must not be taken for a failure.
  auto empty = roundTrip(net::getRequest(server.url("/empty")));
  EXPECT_TRUE(empty.ok()) << empty.error;
  EXPECT_EQ(empty.status, 204);
  EXPECT_EQ(empty.body, "");
}

TEST_F(HttpClientTest, AZeroTimeOutWaitsLongerThanTheDefault) {
  net::HttpClient::Options options;
  // The reply takes 400 ms, four times this default. The request that keeps the default therefore
  // times out, and the one that sets 0 ms gets its reply from the same client.
  options.defaultTimeout = 100ms;
  net::HttpClient impatient(options);
  server.reply("GET", "/slow", FakeReply::text("late").after(400ms));

  std::optional<net::HttpResponse> byDefault, unlimited;
  impatient.get(server.url("/slow"), [&](const net::HttpResponse& r) { byDefault = r; });
  auto request = net::getRequest(server.url("/slow"));
  // Zero is a value of its own here, not a request for the default.
  request.timeout = 0ms;
  impatient.send(request, [&](const net::HttpResponse& r) { unlimited = r; });
  ASSERT_TRUE(pollUntilIdle(impatient));
  EXPECT_NE(byDefault->error.find("Timeout"), std::string::npos) << byDefault->error;
  EXPECT_TRUE(unlimited->ok()) << unlimited->error;
  EXPECT_EQ(unlimited->body, "late");
}

TEST_F(HttpClientTest, CallbacksRunOnlyFromPollAndOnlyOnce) {
  server.reply("GET", "/a", FakeReply::text("a"));
  int calls = 0;
  client.get(server.url("/a"), [&](const net::HttpResponse&) { ++calls; });
  EXPECT_EQ(calls, 0);
  // A request counts as pending from the moment it is sent, before any poll.
  EXPECT_EQ(client.pending(), 1u);
  ASSERT_TRUE(pollUntilIdle(client));
  // More polls after the end must find nothing left to deliver.
  for (int i = 0; i < 5; ++i) client.poll();
  EXPECT_EQ(calls, 1);

  // An early failure is also delivered by poll, not from inside send.
  client.get("gopher://127.0.0.1/", [&](const net::HttpResponse&) { ++calls; });
  // The unsupported scheme is known to fail without any network, yet the callback still waits for
  // poll. A caller can therefore finish its own setup after sending.
  EXPECT_EQ(calls, 1);
  // One poll is enough, as there is no transfer to wait for.
  client.poll();
  EXPECT_EQ(calls, 2);
}

TEST_F(HttpClientTest, RequestsFinishInTheirOwnOrder) {
  server.reply("GET", "/slow", FakeReply::text("slow").after(300ms));
  server.reply("GET", "/fast", FakeReply::text("fast"));
  std::vector<std::string> order;
  // The slow request is sent first but finishes last, so one waiting reply does not hold up the
  // others.
  client.get(server.url("/slow"), [&](const net::HttpResponse& r) { order.push_back(r.body); });
  client.get(server.url("/fast"), [&](const net::HttpResponse& r) { order.push_back(r.body); });
  ASSERT_TRUE(pollUntilIdle(client));
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpClientTest, NoMoreThanTheSetNumberRunAtOnce) {
  net::HttpClient::Options options = quickOptions();
  // With two transfers at a time and 100 ms per reply, five requests need three rounds.
  options.maxTransfers = 2;
  net::HttpClient limited(options);
  server.reply("GET", "/wait", FakeReply::text("ok").after(100ms));

  std::vector<int> finished;
  for (int i = 0; i < 5; ++i) {
    // The index is captured by value because the loop has moved on by the time the callback runs.
    limited.get(server.url("/wait?i=" + std::to_string(i)), [&, i](const net::HttpResponse& r) {
      EXPECT_TRUE(r.ok()) << r.error;
      finished.push_back(i);
    });
  }
  std::size_t mostAtOnce = 0;
  ASSERT_TRUE(pollUntil(limited, [&] {
    // Sampled each time the condition is asked. The check for exactly 2 below shows that the limit
    // is kept and also made use of.
    mostAtOnce = std::max(mostAtOnce, limited.running());
    return limited.pending() == 0;
  }));
  EXPECT_EQ(mostAtOnce, 2u);
  EXPECT_EQ(finished.size(), 5u);
  // Queued requests start in the order they were sent.
  auto seen = server.requests();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[4].queryValue("i"), "4");
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
  server.reply("GET", "/wait", FakeReply::text("ok").after(100ms));
  net::HttpClient::Options options = quickOptions();
  // With a single transfer the first request runs and the others queue, so the test can cancel one
  // in each state.
  options.maxTransfers = 1;
  net::HttpClient single(options);

  std::vector<std::string> called;
  auto running =
      single.get(server.url("/wait?n=running"), [&](const net::HttpResponse&) { called.push_back("running"); });
  auto queued = single.get(server.url("/wait?n=queued"), [&](const net::HttpResponse&) { called.push_back("queued"); });
  // Declared ahead of the call because the callback reads it. Callbacks run only from poll, so the
  // assignment is done by then.
  net::RequestId kept = 0;
  kept = single.get(server.url("/wait?n=kept"), [&](const net::HttpResponse&) {
    called.push_back("kept");
    // Cancelling from inside a callback what has already finished is refused and harmless.
    EXPECT_FALSE(single.cancel(kept));
  });
  single.poll();
  // Cancelling the running request must also free the only transfer, or the kept and late ones
  // would never start.
  EXPECT_TRUE(single.cancel(running));
  EXPECT_TRUE(single.cancel(queued));
  // The second cancel finds nothing and says so by returning false.
  EXPECT_FALSE(single.cancel(queued));
  single.get(server.url("/wait?n=late"), [&](const net::HttpResponse&) { called.push_back("late"); });
  ASSERT_TRUE(pollUntilIdle(single));
  EXPECT_EQ(called, (std::vector<std::string>{"kept", "late"}));
}

TEST_F(HttpClientTest, ARequestStartedFromACallbackRuns) {
  server.reply("GET", "/first", FakeReply::text("1"));
  server.reply("GET", "/second", FakeReply::text("2"));
  std::string last;
  client.get(server.url("/first"), [&](const net::HttpResponse&) {
    // A nested poll must return without delivering anything, since the outer one is still in the
    // middle of its work.
    client.poll();  // re-entry is ignored
    // The new request is pending before the callback returns, so the client is not idle yet and
    // the polling goes on to the second reply.
    client.get(server.url("/second"), [&](const net::HttpResponse& r) { last = r.body; });
  });
  ASSERT_TRUE(pollUntilIdle(client));
  EXPECT_EQ(last, "2");
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndOverlongRepliesRefused) {
  // The Location is a bare path, so the client has to resolve it against the address it asked
  // first.
  server.reply("GET", "/old", FakeReply::text("", 302).withHeader("Location", "/new"));
  server.reply("GET", "/new", FakeReply::text(std::string(100, 'x')));
  auto moved = roundTrip(net::getRequest(server.url("/old")));
  EXPECT_TRUE(moved.ok()) << moved.error;
  EXPECT_EQ(moved.body.size(), 100u);

  net::HttpClient::Options options = quickOptions();
  // The 100-byte reply exceeds this limit of 10, so it must end in an error, not in a shortened
  // body that looks like success.
  options.maxBodyBytes = 10;
  net::HttpClient small(options);
  std::optional<net::HttpResponse> result;
  small.get(server.url("/new"), [&](const net::HttpResponse& r) { result = r; });
  ASSERT_TRUE(pollUntilIdle(small));
  EXPECT_NE(result->error.find("larger than 10 bytes"), std::string::npos) << result->error;
}

TEST_F(HttpClientTest, DestroyingTheClientAbandonsRequestsSilently) {
  server.reply("GET", "/wait", FakeReply::text("ok").after(200ms));
  bool called = false;
  {
    net::HttpClient shortLived(quickOptions());
    shortLived.get(server.url("/wait"), [&](const net::HttpResponse&) { called = true; });
    shortLived.get(server.url("/wait"), [&](const net::HttpResponse&) { called = true; });
    // The poll sets the work going before the client is destroyed, and the 200 ms delay means no
    // reply is in by then. The destructor must not run the callbacks, even to report a failure.
    shortLived.poll();
  }
  EXPECT_FALSE(called);
}

}  // namespace
