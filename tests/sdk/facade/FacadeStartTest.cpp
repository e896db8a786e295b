#include <gtest/gtest.h>

#include <stdexcept>

#include "core/util/UtilityEnv.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ApiHost.h"
#include "sdk/profile/UserInfo.h"
#include "sdk/report/Report.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/FacadeFixture.h"
#include "tests/sdk/support/FakeClock.h"

using namespace std::chrono_literals;

namespace sdktest {
namespace {

class FacadeStart : public FacadeFixture {};

TEST_F(FacadeStart, ANewPlayerRegistersPullsGetsANicknameAndPushesItWithTheWallet) {
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return requestsTo("syn") >= 2; }));
  // The board's first level start after the SDK is ready goes to the event log.
  QuorbisSDK::LevelStart(1);
  ASSERT_TRUE(runUntil([&] { return requestsTo("event_report") > 0; }));
  runFor(200ms);
  EXPECT_EQ(protocolPaths(), (std::vector<std::string>{"regist", "syn", "recommend_nick", "syn"}));
  for (const auto& r : server.requests()) EXPECT_TRUE(r.verified) << r.path << ": " << r.problem;
  const auto syn = server.requestsTo("syn");
  EXPECT_EQ(syn[0].queryValue("cmd"), "pull");
  EXPECT_EQ(syn[1].queryValue("cmd"), "push");
  EXPECT_FALSE(syn[1].formValue("Name").empty());
  for (const char* key : {"balance", "diamond", "gold"}) EXPECT_TRUE(syn[1].hasForm(key)) << key;
  EXPECT_FALSE(syn[1].hasForm("KivuId"));
  const auto track = server.requestsTo("event_report");
  EXPECT_EQ(track.back().queryValue("eventId"), "pb_gk_tg_start");
  EXPECT_EQ(track.back().queryValue("complate"), "1");
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(initOver, 1);
  EXPECT_TRUE(QuorbisSDK::IsLoaded());
}

TEST_F(FacadeStart, AKnownPlayerKeepsItsInvitationCodeAndGetsItsLevelAndRegistrationTime) {
  Storage::setString("IC", "KEPT");
  fakes::MakerPlayer player;
  player.name = "Ann";
  player.ic = "SERVER-IC";
  player.level = 12;
  player.kivuId = "kivu-1";
  player.regTimeMs = 1700000000123;
  server.addPlayer(UserInfo::ins().userID(), player);
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return Storage::getInt("MAX_LEVEL", -1) == 12; }));
  runFor(200ms);
  EXPECT_EQ(Storage::getString("IC", ""), "KEPT");
  EXPECT_EQ(Storage::getInt("REMOTE_REG_TIME_MS", 0), 1700000000);
  EXPECT_EQ(UserInfo::ins().kivuID, "kivu-1");
  EXPECT_EQ(requestsTo("recommend_nick"), 0);
}

TEST_F(FacadeStart, AReplyWithinFiveSecondsCancelsTheFallbackAndAppliesOnce) {
  createRoot();
  startSdk();
  frames(1);
  // The reply is in before the game clock moves on: the fallback cannot win on a slow machine.
  ASSERT_TRUE(pollWithoutFrames([&] { return requestsTo("regist") == 1; }, 5s));
  pollWithoutFrames([] { return false; }, 200ms);
  ASSERT_TRUE(runUntil([&] { return initOver > 0; }));
  frames(6 * 60);  // past the fallback's five seconds of game time
  EXPECT_TRUE(eventsOf("pb_local_cfg_timerend").empty());
  EXPECT_EQ(initOver, 1);
  EXPECT_EQ(ready, 1);
}

TEST_F(FacadeStart, TheFallbackStartsTheGameAndALateReplyAppliesAgainWithoutASecondCallback) {
  server.addFaultOnce("regist", fakes::MakerFault::delayed(4000ms));
  FakeClock fakeClock(at(2026, 12, 31, 12));
  createRoot();
  startSdk();
  for (int i = 0; i < 6 * 60 && initOver == 0; ++i) {
    fakeClock.advance(1.0 / 60);
    frames(1);
  }
  ASSERT_EQ(initOver, 1);
  ASSERT_EQ(eventsOf("pb_local_cfg_timerend").size(), 1u);
  EXPECT_GE(std::stoi(eventsOf("pb_local_cfg_timerend")[0].field("Interval")), 5);
  EXPECT_EQ(ready, 1);
  ASSERT_TRUE(runUntil([&] { return initOver == 2; }));
  EXPECT_EQ(ready, 1);
}

TEST_F(FacadeStart, WithoutAServerTheGameStartsOnTheLocalConfiguration) {
  ASSERT_TRUE(sdk::setMainHost("http://127.0.0.1:1"));
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return initOver > 0; }));
  EXPECT_EQ(ready, 1);
  bool reported10001 = false;
  for (const auto& e : eventsOf("pb_comm_err"))
    reported10001 = reported10001 || e.field("ErrMsg").rfind("Code:10001|", 0) == 0;
  EXPECT_TRUE(reported10001);
  ASSERT_NE(QuorbisSDK::Config(), nullptr);
  EXPECT_FALSE(QuorbisSDK::Config()->IsLoadedNetConf);
}

TEST_F(FacadeStart, ARefusedVersionCallsNothingBackAndSendsNoInitOver) {
  QuorbisSDK::hooks().checkLowVersion = [] { return false; };
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return !eventsOf("pb_dl_qd_getcfg_err").empty(); }));
  runFor(100ms);
  EXPECT_EQ(eventsOf("pb_dl_qd_getcfg_err")[0].field("ErrMsg"), "lowVersion");
  EXPECT_EQ(ready, 0);
  EXPECT_EQ(initOver, 0);
  EXPECT_FALSE(QuorbisSDK::IsLoaded());
}

TEST_F(FacadeStart, AFailureInsideAPassStillCallsTheGameBackButSendsNoInitOver) {
  QuorbisSDK::hooks().fillRemoteLanguage = [](const std::string&) { throw std::runtime_error("texts broken"); };
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return !eventsOf("pb_dl_qd_getcfg_err").empty(); }));
  runFor(100ms);
  EXPECT_EQ(eventsOf("pb_dl_qd_getcfg_err")[0].field("ErrMsg"), "texts broken");
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(initOver, 0);
  EXPECT_EQ(requestsTo("syn"), 0);
}

TEST_F(FacadeStart, AServersForcedUpdateCommandOpensTheForcedUpdateView) {
  int views = 0;
  sdk::rules::ruleHooks().showForceUpdateView = [&] { ++views; };
  server.addFaultOnce("regist", fakes::MakerFault::command({{"c", "2"}}));
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return views > 0; }));
  EXPECT_EQ(views, 1);
}

TEST_F(FacadeStart, TheFirstRunIsANewUserAndTheSecondIsNot) {
  FakeClock fakeClock(at(2026, 12, 31, 12));
  createRoot();
  EXPECT_TRUE(QuorbisSDK::IsNewUser());
  EXPECT_EQ(Storage::getInt("ZR_NEW_USER", 0), static_cast<int>(fakeClock.unixSeconds()));
  reopenStore();
  createRoot();
  EXPECT_FALSE(QuorbisSDK::IsNewUser());
}

TEST_F(FacadeStart, TheRootScalesWithTheCanvasReferenceWidth) {
  struct Case {
    float width;
    float scale;
  };
  for (const Case c : {Case{720, 1.0f}, Case{1080, 1.5f}}) {
    SCOPED_TRACE(c.width);
    TearDown();
    SetUp();
    RuntimeData::CurrentRootScale = 1;
    engine::SceneObject& canvas = engine::createObject("Canvas");
    canvas.addComponent<ui::Canvas>().scaler().referenceWidth = c.width;
    engine::SceneObject& root = createRoot();
    EXPECT_FLOAT_EQ(RuntimeData::CurrentRootScale, c.scale);
    EXPECT_FLOAT_EQ(root.transform().localScale().x, c.scale);
    EXPECT_FLOAT_EQ(root.transform().localScale().z, c.scale);
  }
}

TEST_F(FacadeStart, PauseAndResumeStoreTheLeaveTimeAndReportTheRecentEvents) {
  FakeClock fakeClock(at(2026, 12, 31, 12));
  createRoot();
  std::vector<std::string> order;
  for (const char* name : {EVENT_KEY::ON_PAUSE, EVENT_KEY::ON_RESUME})
    EventMgr::ins().register_(
        name, EventHandler::keyed(name, [&order, name](const EventParam*) { order.emplace_back(name); }), this);
  for (const char* id : {"a", "b", "c", "d"}) QuorbisSDK::SubmitEvent(id);
  fakeClock.advance(7);
  QuorbisSDK::onPause();
  EXPECT_EQ(Storage::getInt("LAST_TIME_LEAVE", 0), static_cast<int>(fakeClock.unixSeconds()));
  QuorbisSDK::onResume();
  EXPECT_EQ(order, (std::vector<std::string>{"ON_PAUSE", "ON_RESUME"}));
  ASSERT_EQ(eventsOf("pb_on_pause").size(), 1u);
  EXPECT_EQ(eventsOf("pb_on_pause")[0].field("Path"), "d,c,b");
  EXPECT_EQ(eventsOf("pb_on_pause")[0].field("Interval"), "7");
  EXPECT_EQ(eventsOf("pb_on_resume").size(), 1u);
}

}  // namespace
}  // namespace sdktest
