#include <gtest/gtest.h>

#include "sdk/QuorbisSDK.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ApiHost.h"
#include "sdk/profile/SyncData.h"
#include "sdk/profile/SyncReply.h"
#include "sdk/profile/UserInfo.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/FacadeFixture.h"

using namespace std::chrono_literals;

namespace sdktest {
namespace {

using Json = nlohmann::ordered_json;

TEST(SyncReply, AKnownPlayersReplyIsReadWhole) {
  std::string why;
  auto pull = sdk::profile::readSyncPull(
      Json{{"result", 0}, {"Name", "Ann"}, {"ic", "IC1"}, {"Lv", "12"}, {"KivuId", "k"}, {"regTime", "1700000000999"}},
      &why);
  ASSERT_TRUE(pull) << why;
  EXPECT_TRUE(pull->known);
  EXPECT_EQ(pull->level, 12);
  EXPECT_EQ(pull->regTimeSeconds, 1700000000);
  auto fresh = sdk::profile::readSyncPull(Json{{"result", 0}, {"Lv", ""}}, &why);
  ASSERT_TRUE(fresh) << why;
  EXPECT_FALSE(fresh->known);
  EXPECT_EQ(fresh->level, 0);
}

TEST(SyncReply, AMalformedReplyGivesAReasonAndNothingElse) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"truncated JSON", R"({"result":0,"Name":"x","Lv":"3")"},
      {"a huge level", R"({"result":0,"Name":"x","Lv":"99999999999999999999"})"},
      {"a negative level", R"({"result":0,"Name":"x","Lv":"-2"})"},
      {"a registration time that is no number", R"({"result":0,"Name":"x","KivuId":"k","regTime":"soon"})"},
      {"a registration time past 2038", R"({"result":0,"Name":"x","KivuId":"k","regTime":"2147483648000"})"},
      {"an account id that is a number", R"({"result":0,"Name":"x","KivuId":12})"},
      {"no result", R"({"Name":"x","Lv":"3"})"},
      {"a failed result", R"({"result":3,"Name":"x"})"},
      {"no object", R"([1,2])"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(sdk::profile::readSyncPullText(c.text, &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
}

class SyncProfile : public FacadeFixture {};

TEST_F(SyncProfile, AMalformedPullStoresNothing) {
  Storage::setString("IC", "");
  Storage::setInt("MAX_LEVEL", 4);
  Storage::setObject("ZR_USER_INFO", std::string_view(R"({"userName":"Kept"})"));
  server.setAnswer("syn", Json{{"result", 0}, {"Name", "x"}, {"ic", "NEW"}, {"Lv", "99999999999999999999"}});
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return requestsTo("syn") >= 1 && initOver > 0; }));
  runFor(200ms);
  EXPECT_EQ(requestsTo("syn"), 1);
  EXPECT_EQ(Storage::getString("IC", ""), "");
  EXPECT_EQ(Storage::getInt("MAX_LEVEL", -1), 4);
  EXPECT_EQ(UserInfo::ins().userName(), "Kept");
}

TEST_F(SyncProfile, AFailedNicknameRequestNamesThePlayerMe) {
  server.setFault("recommend_nick", fakes::MakerFault::httpStatus(500));
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return requestsTo("syn") >= 2; }));
  EXPECT_EQ(server.requestsTo("syn")[1].formValue("Name"), "Me");
  EXPECT_EQ(eventsOf("syn_nickname_rsp_err").size(), 1u);
}

TEST_F(SyncProfile, ASecondRunIsAKnownPlayer) {
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return requestsTo("syn") >= 2; }));
  runFor(100ms);
  const std::string name = server.requestsTo("syn")[1].formValue("Name");
  reopenStore();
  initOver = 0;
  EventMgr::ins().register_(EVENT_KEY::INIT_OVER,
                            EventHandler::keyed("initOver", [this](const EventParam*) { ++initOver; }), this);
  std::string why;
  ASSERT_TRUE(sdk::setMainHost(server.base(), &why)) << why;
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return requestsTo("syn") >= 3 && Storage::getInt("MAX_LEVEL", -1) >= 0; }));
  runFor(100ms);
  EXPECT_EQ(requestsTo("recommend_nick"), 1);
  EXPECT_FALSE(Storage::getString("IC", "").empty());
  EXPECT_FALSE(QuorbisSDK::IsNewUser());
  EXPECT_EQ(server.player(UserInfo::ins().userID())->name, name);
}

TEST_F(SyncProfile, TheLadderWriteWithoutAnAccountSendsNull) {
  createRoot();
  QuorbisSDK::syncData()->postStepStatus({}, 3);
  ASSERT_TRUE(runUntil([&] { return requestsTo("step_status") == 1; }));
  const auto sent = server.requestsTo("step_status");
  EXPECT_EQ(sent[0].formValue("KivuId"), "null");
  EXPECT_EQ(sent[0].formValue("step"), "3");
}

TEST_F(SyncProfile, AnEmptyProfileReadsMySelf) {
  createRoot();
  EXPECT_EQ(UserInfo::ins().userName(), "My self");
}

}  // namespace
}  // namespace sdktest
