#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sdk/CommFun.h"
#include "sdk/net/SmallReplies.h"
#include "sdk/time/DataTimeHelper.h"
#include "tests/sdk/support/ProtocolFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

class SmallRequestsTest : public sdktest::ProtocolFixture {};

TEST_F(SmallRequestsTest, ServerTimeIsTakenFromAGoodReply) {
  server.setServerTime(1'700'000'000);
  std::optional<bool> ok;
  CommFun::SyncServerTime([&](bool b) { ok = b; });
  ASSERT_TRUE(runUntil([&] { return ok.has_value(); }));
  EXPECT_TRUE(*ok);
  EXPECT_TRUE(DataTimeHelper::hasServerTime());
  EXPECT_NEAR(DataTimeHelper::ServerTime(), 1'700'000'000, 2);
  ASSERT_EQ(server.requestsTo("servertime").size(), 1u);
  EXPECT_TRUE(server.requestsTo("servertime")[0].verified) << server.requestsTo("servertime")[0].problem;
}

TEST_F(SmallRequestsTest, RiskQueryCarriesTheAccountIdAsOneValue) {
  server.setRiskLevel("a&b=c", 2);
  std::optional<bool> high;
  CommFun::requestRisk("a&b=c", "user 1", [&](bool b) { high = b; });
  ASSERT_TRUE(runUntil([&] { return high.has_value(); }));
  EXPECT_TRUE(*high);
  const auto seen = server.requestsTo("get_risk");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].queryValue("KivuId"), "a&b=c");
  EXPECT_EQ(seen[0].queryValue("id"), "user 1");
  EXPECT_EQ(seen[0].query.size(), 3u);

  high.reset();
  CommFun::requestRisk("someone", "u", [&](bool b) { high = b; });
  ASSERT_TRUE(runUntil([&] { return high.has_value(); }));
  EXPECT_FALSE(*high) << "level 1 is not high";
}

TEST_F(SmallRequestsTest, NicknameAndOneIdSequenceAcrossRequests) {
  server.setNicknames({"小红"});
  std::optional<std::optional<std::string>> name;
  CommFun::GetRandomNickName([&](std::optional<std::string> n) { name = n; });
  std::optional<bool> high;
  CommFun::requestRisk("k", "u", [&](bool b) { high = b; });
  std::optional<bool> synced;
  CommFun::SyncServerTime([&](bool b) { synced = b; });
  ASSERT_TRUE(runUntil([&] { return name && high && synced; }));
  EXPECT_EQ(*name, std::optional<std::string>("小红"));
  EXPECT_EQ(server.requestsTo("recommend_nick")[0].queryValue("msg_id"), "1");
  EXPECT_EQ(server.requestsTo("get_risk")[0].queryValue("msg_id"), "2");
  EXPECT_EQ(server.requestsTo("servertime")[0].queryValue("msg_id"), "3");
  EXPECT_EQ(CommFun::nextSid(), 4);
}

// Replies that must change nothing: each request gives false or none, and the server time stays unset.
TEST_F(SmallRequestsTest, MalformedRepliesChangeNothing) {
  const char* bodies[] = {
      R"({"result":0,"servertime":17)",                                                // truncated
      R"({"result":"0x","servertime":"1","riskLevel":2,"nick":"n"})",                  // result of the wrong type
      R"({"result":1,"servertime":1700000000,"riskLevel":2,"nick":"n"})",              // refused
      R"({"result":0,"servertime":"17e8","riskLevel":"2.0","nick":7})",                // wrong types
      R"({"result":0,"servertime":99999999999999999999,"riskLevel":1e40,"nick":""})",  // huge numbers, empty
      R"({"result":0,"servertime":-5,"riskLevel":null,"nick":null})",
      R"({"result":0})",                                        // missing fields
      R"({"servertime":1700000000,"riskLevel":2,"nick":"n"})",  // no result
  };
  for (const char* body : bodies) {
    for (const char* path : {"servertime", "get_risk", "recommend_nick"}) {
      server.setAnswer(path, [body](const fakes::MakerRequest&) { return Json(); });
      server.setFault(path, fakes::MakerFault::garbage(body));
    }
    std::optional<bool> synced, high;
    std::optional<std::optional<std::string>> name;
    CommFun::SyncServerTime([&](bool b) { synced = b; });
    CommFun::requestRisk("k", "u", [&](bool b) { high = b; });
    CommFun::GetRandomNickName([&](std::optional<std::string> n) { name = n; });
    ASSERT_TRUE(runUntil([&] { return synced && high && name; })) << body;
    EXPECT_FALSE(*synced) << body;
    EXPECT_FALSE(*high) << body;
    EXPECT_FALSE(name->has_value()) << body;
    EXPECT_FALSE(DataTimeHelper::hasServerTime()) << body;
  }
}

TEST(SmallReplies, ReasonsNameTheFault) {
  std::string why;
  EXPECT_FALSE(sdk::replies::serverTime(Json::parse(R"({"result":0,"servertime":"12a"})"), &why));
  EXPECT_NE(why.find("servertime"), std::string::npos);
  EXPECT_FALSE(sdk::replies::riskLevel(Json::parse(R"({"result":3,"riskLevel":2})"), &why));
  EXPECT_EQ(why, "\"result\" is 3");
  EXPECT_EQ(sdk::replies::serverTime(Json::parse(R"({"result":0,"servertime":"1700000000"})"), &why),
            std::optional<std::int32_t>(1'700'000'000));
  EXPECT_EQ(sdk::replies::riskLevel(Json::parse(R"({"result":"0","riskLevel":"2"})"), &why), std::optional<int>(2));
}

}  // namespace
