#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/net/FrameHttp.h"
#include "sdk/CommFun.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ApiHost.h"
#include "sdk/net/CommHttpCom.h"
#include "sdk/net/ParamMaker.h"
#include "sdk/net/ProtocolHooks.h"
#include "tests/fakes/TempFolder.h"
#include "tests/sdk/support/ProtocolFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// What one request's callback saw.
struct Answer {
  int calls = 0;
  std::string error;
  std::optional<Json> reply;
  std::vector<std::string>* order = nullptr;

  CommHttpCom::Callback callback() {
    return [this](const std::string& e, const Json* r) {
      ++calls;
      error = e;
      reply = r ? std::optional<Json>(*r) : std::nullopt;
      if (order) order->push_back("callback");
    };
  }
};

class CommHttpComTest : public sdktest::ProtocolFixture {
 protected:
  std::string signedUrl(const std::string& path, ParamMap param = {}, const ParamMap* body = nullptr) {
    const ParamMakerRet ret = ParamMaker::make(std::move(param), body);
    EXPECT_TRUE(ret.ok()) << ret.error;
    return CommFun::GetHost(path) + ret.urlParam;
  }

  // Runs frames until the callback ran, then a little longer to see that it is not called again.
  void settle(const Answer& answer, std::chrono::milliseconds limit = 10s) {
    ASSERT_TRUE(runUntil([&] { return answer.calls > 0; }, limit));
    runFor(150ms);
  }

  // A handler of SAFE_CTRL that notes the command it got.
  void watchCommands(std::vector<std::string>& order, std::vector<Json>& commands) {
    EventMgr::ins().register_(EVENT_KEY::SAFE_CTRL,
                              EventHandler::keyed("test.safeCtrl",
                                                  [&order, &commands](const EventParam* p) {
                                                    order.push_back("SAFE_CTRL");
                                                    commands.push_back(std::any_cast<Json>(p->p1));
                                                  }),
                              this);
  }
};

TEST_F(CommHttpComTest, SignedGetAndFormPostAreAcceptedByTheServer) {
  Answer get;
  CommHttpCom::ins().get(signedUrl("servertime"), get.callback());
  ParamMap body{{"Name", "小明 a&b"}, {"Lv", "3"}, {"balance", "100"}};
  Answer post;
  CommHttpCom::ins().post(signedUrl("syn", {{"cmd", "push"}}, &body), body, post.callback());
  settle(get);
  settle(post);

  ASSERT_EQ(get.calls, 1);
  EXPECT_EQ(get.error, "");
  EXPECT_EQ((*get.reply)["result"], 0);
  EXPECT_EQ(post.error, "");
  EXPECT_EQ((*post.reply)["result"], 0);
  for (const auto& r : server.requests()) EXPECT_TRUE(r.verified) << r.path << ": " << r.problem;
  ASSERT_EQ(server.requestsTo("syn").size(), 1u);
  EXPECT_EQ(server.requestsTo("syn")[0].formValue("Name"), "小明 a&b");
  EXPECT_EQ(server.requestsTo("syn")[0].method, "POST");
}

TEST_F(CommHttpComTest, ServerRefusesAnotherSaltOrAnAlteredValue) {
  fakes::FakeMakerServer other{fakes::FakeMakerServer::Options{.salt = "OtherSalt-98765"}};
  ASSERT_TRUE(sdk::setMainHost(other.base()));
  Answer wrongSalt;
  CommHttpCom::ins().get(signedUrl("servertime"), wrongSalt.callback());
  settle(wrongSalt);

  ASSERT_TRUE(sdk::setMainHost(server.base()));
  std::string url = signedUrl("servertime");
  const std::size_t os = url.find("os=and");
  ASSERT_NE(os, std::string::npos);
  url.replace(os, 6, "os=ios");
  Answer altered;
  CommHttpCom::ins().get(url, altered.callback());
  settle(altered);

  for (const Answer* a : {&wrongSalt, &altered}) {
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(a->error, "") << "a refusal is a reply; its result is the requester's to judge";
    EXPECT_NE((*a->reply)["result"], 0);
  }
  ASSERT_EQ(other.requests().size(), 1u);
  EXPECT_EQ(other.requests()[0].problem, "verify wrong");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].problem, "verify wrong");
}

TEST_F(CommHttpComTest, ServerCommandRunsBeforeTheCallbackAndIsRemoved) {
  std::vector<std::string> order;
  std::vector<Json> commands;
  watchCommands(order, commands);
  server.addFaultOnce("servertime", fakes::MakerFault::command({{"c", "9"}, {"cv", "2"}}));
  Answer answer;
  answer.order = &order;
  CommHttpCom::ins().get(signedUrl("servertime"), answer.callback());
  settle(answer);

  EXPECT_EQ(order, (std::vector<std::string>{"SAFE_CTRL", "callback"}));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0], (Json{{"c", "9"}, {"cv", "2"}}));
  EXPECT_FALSE(answer.reply->contains("sdsc"));
  EXPECT_EQ((*answer.reply)["result"], 0);
}

TEST_F(CommHttpComTest, ServerCommandFromAnotherHostIsRemovedAndIgnored) {
  std::vector<std::string> order;
  std::vector<Json> commands;
  watchCommands(order, commands);
  fakes::FakeMakerServer elsewhere{fakes::FakeMakerServer::Options{.salt = sdktest::kTestSalt}};
  elsewhere.setFault("servertime", fakes::MakerFault::command({{"c", "1"}}));
  Answer answer;
  const std::string url = elsewhere.base() + "/servertime?" + ParamMaker::make().urlParam;
  CommHttpCom::ins().get(url, answer.callback());
  settle(answer);

  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(answer.error, "");
  EXPECT_FALSE(answer.reply->contains("sdsc"));
  EXPECT_TRUE(reportsOf("pb_comm_forcedout").empty());
}

TEST_F(CommHttpComTest, ReplyThatIsNoObjectGivesOneShortErrorAndOneReport) {
  for (const char* body : {"[1,2]", "", "{\"result\":0,", "nul"}) {
    reports.clear();
    server.addFaultOnce("servertime", fakes::MakerFault::garbage(body));
    Answer answer;
    CommHttpCom::ins().get(signedUrl("servertime"), answer.callback());
    settle(answer);
    EXPECT_EQ(answer.calls, 1) << body;
    EXPECT_FALSE(answer.reply) << body;
    EXPECT_FALSE(answer.error.empty()) << body;
    EXPECT_LE(answer.error.size(), 100u) << body;
    const auto seen = reportsOf("pb_dl_http_err");
    ASSERT_EQ(seen.size(), 1u) << body;
    EXPECT_EQ(seen[0].fields.at("ErrMsg"), answer.error);
  }
}

TEST_F(CommHttpComTest, ThrowingCallbackRunsOnceAndIsReported) {
  int calls = 0;
  CommHttpCom::ins().get(signedUrl("servertime"), [&](const std::string&, const Json*) {
    ++calls;
    throw std::runtime_error("requester broke");
  });
  ASSERT_TRUE(runUntil([&] { return calls > 0; }));
  runFor(200ms);
  EXPECT_EQ(calls, 1);
  const auto seen = reportsOf("pb_dl_http_err");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].fields.at("ErrMsg"), "requester broke");
}

TEST_F(CommHttpComTest, TransportFailuresReachTheCallbackOnceWithoutReport) {
  editSettings([](Json& s) { s["http"] = {{"timeoutSeconds", 1}}; });
  struct Case {
    const char* name;
    fakes::MakerFault fault;
  };
  const Case cases[] = {
      {"status 500", fakes::MakerFault::httpStatus(500)},
      {"dropped", fakes::MakerFault::dropped()},
      {"time-out", fakes::MakerFault::delayed(3s)},
  };
  for (const auto& c : cases) {
    server.addFaultOnce("servertime", c.fault);
    Answer answer;
    CommHttpCom::ins().get(signedUrl("servertime"), answer.callback());
    settle(answer, 5s);
    EXPECT_EQ(answer.calls, 1) << c.name;
    EXPECT_FALSE(answer.error.empty()) << c.name;
    EXPECT_FALSE(answer.reply) << c.name;
  }
  EXPECT_TRUE(reportsOf("pb_dl_http_err").empty());
}

TEST_F(CommHttpComTest, RefusedAddressesFailWithoutBeingSent) {
  const std::string query = "servertime?" + ParamMaker::make().urlParam;
  Answer plain;  // plain http to a host that is not 127.0.0.1, though it is this machine
  CommHttpCom::ins().get("http://localhost:" + std::to_string(server.port()) + "/" + query, plain.callback());
  settle(plain);
  EXPECT_EQ(plain.calls, 1);
  EXPECT_NE(plain.error.find("plain http"), std::string::npos) << plain.error;
  EXPECT_TRUE(server.requests().empty());

  std::string why;
  EXPECT_FALSE(sdk::setMainHost("", &why));
  EXPECT_FALSE(sdk::setMainHost("http://api.quorbis.example", &why));
  EXPECT_EQ(sdk::mainHost(), server.base()) << "a refused host leaves the one set";

  engine::reset();  // the API host is read from the settings again: none
  const Json noHost = {{"hosts", {{"main", ""}}}};
  sdk::installSdkSettings(
      sdk::sdkSettingsFrom(Json::parse(std::ifstream(sdk::shippedSdkSettingsFile())), &noHost, nullptr));
  EXPECT_EQ(CommFun::GetHost("servertime"), "/servertime?");
  Answer offline;
  CommHttpCom::ins().get(CommFun::GetHost("servertime"), offline.callback());
  EXPECT_EQ(offline.calls, 0) << "never inside the call";
  settle(offline);
  EXPECT_EQ(offline.error, "no API host is set (offline)");
}

TEST_F(CommHttpComTest, HttpsWorksWhenTheServersAuthorityIsTrustedOnly) {
  fakes::TempFolder certs;
  const fakes::AuthorityFiles authority = fakes::writeTestAuthority(certs.path().string());
  fakes::FakeServer tls{
      fakes::FakeServer::Options{.certFile = authority.server.certFile, .keyFile = authority.server.keyFile}};
  tls.reply("GET", "/servertime", fakes::FakeReply::json(R"({"result":0})"));
  const std::string url = tls.url("/servertime?msg_id=1");
  ASSERT_EQ(url.rfind("https://", 0), 0u);

  Answer untrusted;
  CommHttpCom::ins().get(url, untrusted.callback());
  settle(untrusted);
  EXPECT_FALSE(untrusted.error.empty());

  net::configureFrameClient(net::HttpClient::Options{.extraCaFile = authority.caFile});
  Answer trusted;
  CommHttpCom::ins().get(url, trusted.callback());
  settle(trusted);
  EXPECT_EQ(trusted.error, "");
  ASSERT_TRUE(trusted.reply);
  EXPECT_EQ((*trusted.reply)["result"], 0);
}

TEST_F(CommHttpComTest, ComponentLivesOnTheSdkRootObjectOrANewOne) {
  engine::SceneObject& root = engine::createObject(CommHttpCom::RootPath);
  EXPECT_EQ(&CommHttpCom::ins().object(), &root);
  EXPECT_EQ(&CommHttpCom::ins(), root.getComponent<CommHttpCom>());
  engine::destroyImmediate(root);
  CommHttpCom& fresh = CommHttpCom::ins();
  EXPECT_NE(fresh.object().name(), CommHttpCom::RootPath);
}

}  // namespace

namespace {

TEST_F(CommHttpComTest, FailingServerCommandAnswersTheRequesterWithAnError) {
  EventMgr::ins().register_(
      EVENT_KEY::SAFE_CTRL,
      EventHandler::keyed("test.failing", [](const EventParam*) { throw std::runtime_error("command broke"); }), this);
  server.addFaultOnce("servertime", fakes::MakerFault::command({{"c", "4"}, {"kv", {{"a", 1}}}}));
  Answer answer;
  CommHttpCom::ins().get(signedUrl("servertime"), answer.callback());
  settle(answer);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.error, "command broke");
  EXPECT_FALSE(answer.reply);
  EXPECT_EQ(reportsOf("pb_dl_http_err").size(), 1u);
}

// The fake server as a program signs with the shipped settings: a query signed with them passes its check.
TEST_F(CommHttpComTest, ShippedSaltSignsWhatTheServerOfTheShippedSettingsAccepts) {
  std::string error;
  const std::optional<std::string> salt =
      fakes::FakeMakerServer::saltFromSettings(sdk::shippedSdkSettingsFile().string(), &error);
  ASSERT_TRUE(salt) << error;
  fakes::FakeMakerServer shipped{fakes::FakeMakerServer::Options{.salt = *salt}};
  sdk::installSdkSettings(sdk::sdkSettingsFrom(
      nlohmann::ordered_json::parse(std::ifstream(sdk::shippedSdkSettingsFile())), nullptr, nullptr));
  ASSERT_TRUE(sdk::setMainHost(shipped.base()));
  Answer answer;
  CommHttpCom::ins().get(signedUrl("servertime"), answer.callback());
  settle(answer);
  EXPECT_EQ((*answer.reply)["result"], 0);
  ASSERT_EQ(shipped.requests().size(), 1u);
  EXPECT_TRUE(shipped.requests()[0].verified) << shipped.requests()[0].problem;
}

}  // namespace

namespace {

// The second signature travels as the header "sb"; the server checks it against its configuration's "sb".
TEST_F(CommHttpComTest, HeadersAreSentAndTheSecondSignatureIsAccepted) {
  auto& hooks = sdk::protocolHooks();
  hooks.hasConfig = [] { return true; };
  hooks.configSb = [this] { return server.config()["sb"].get<std::string>(); };
  const ParamMakerRet ret = ParamMaker::make({{"eventId", "rv_ad_show"}});
  ASSERT_FALSE(ret.sb.empty());
  Answer good, bad;
  CommHttpCom::ins().get(CommFun::GetHost("statistics_report") + ret.urlParam, good.callback(), {{"sb", ret.sb}});
  CommHttpCom::ins().get(CommFun::GetHost("statistics_report") + ret.urlParam, bad.callback(), {{"sb", "0"}});
  settle(good);
  settle(bad);
  EXPECT_EQ((*good.reply)["result"], 0);
  EXPECT_NE((*bad.reply)["result"], 0);
  std::vector<std::string> problems;
  for (const auto& r : server.requestsTo("statistics_report")) problems.push_back(r.problem);
  std::sort(problems.begin(), problems.end());
  EXPECT_EQ(problems, (std::vector<std::string>{"", "sb wrong"}));
}

TEST_F(CommHttpComTest, RequestsInFlightFinishInAnyOrderEachWithItsOwnAnswer) {
  server.addFaultOnce("servertime", fakes::MakerFault::delayed(600ms));
  std::vector<std::string> order;
  Answer slow, fast;
  CommHttpCom::ins().get(signedUrl("servertime"), [&](const std::string& e, const Json* r) {
    slow.callback()(e, r);
    order.push_back("servertime");
  });
  ASSERT_TRUE(runUntil([&] { return !server.requestsTo("servertime").empty(); }));
  CommHttpCom::ins().get(CommFun::GetHost("recommend_nick") + "msg_id=99", [&](const std::string& e, const Json* r) {
    fast.callback()(e, r);
    order.push_back("recommend_nick");
  });
  settle(slow);
  settle(fast);
  EXPECT_EQ(order, (std::vector<std::string>{"recommend_nick", "servertime"}));
  EXPECT_EQ(slow.calls, 1);
  EXPECT_EQ(fast.calls, 1);
  EXPECT_TRUE(slow.reply->contains("servertime"));
  EXPECT_TRUE(fast.reply->contains("nick"));
}

}  // namespace
