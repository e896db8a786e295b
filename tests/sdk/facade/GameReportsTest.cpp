#include <gtest/gtest.h>

#include "platform/engine/BuildKind.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/config/ConfigData.h"
#include "sdk/events/EVENT_KEY.h"
#include "sdk/events/EventMgr.h"
#include "sdk/game/SDKData.h"
#include "sdk/game/SDKManager.h"
#include "sdk/identity/VerifiedRecord.h"
#include "sdk/ports/PortFactories.h"
#include "sdk/profile/UserInfo.h"
#include "sdk/report/SwitchRule.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/FacadeFixture.h"
#include "tests/sdk/support/FakeClock.h"
#include "tests/sdk/support/FakeWallet.h"

using namespace std::chrono_literals;

namespace sdktest {
namespace {

TEST(SwitchRule, ReportsTheFirstMoveAndEveryNthAfterIt) {
  struct Case {
    int n;
    std::vector<int> reported;  // move numbers (1-based) among the first 12
  };
  for (const Case& c : {Case{3, {1, 4, 7, 10}}, Case{10, {1, 11}}, Case{0, {1, 11}}, Case{-1, {1, 11}},
                        Case{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}) {
    std::vector<int> got;
    for (int old = 0; old < 12; ++old)
      if (auto e = switchReportFor(old, c.n)) {
        got.push_back(e->count);
        EXPECT_STREQ(e->eventId, e->count == 1 ? "pb_gk_switch_report_f" : "pb_gk_switch_report");
      }
    EXPECT_EQ(got, c.reported) << "n = " << c.n;
  }
}

class GameReports : public FacadeFixture {
 protected:
  void SetUp() override {
    FacadeFixture::SetUp();
    sdk::ports::factories().redBag = [this] {
      auto made = std::make_unique<FakeWallet>();
      wallet = made.get();
      return std::unique_ptr<sdk::ports::RedBag>(std::move(made));
    };
    for (const char* name : {EVENT_KEY::LV_UP, EVENT_KEY::CLEAR_PROP})
      EventMgr::ins().register_(
          name, EventHandler::keyed(name, [this, name](const EventParam*) { sent.emplace_back(name); }), this);
  }
  FakeWallet* wallet = nullptr;
  std::vector<std::string> sent;
};

TEST_F(GameReports, SwitchReportWithThreeMovesPerReport) {
  createRoot();
  QuorbisSDK::Config()->ManuallySetConf("SwitchCountToReport", 3);
  for (int i = 0; i < 8; ++i) QuorbisSDK::SwitchReport();
  ASSERT_EQ(eventsOf("pb_gk_switch_report_f").size(), 1u);
  EXPECT_EQ(eventsOf("pb_gk_switch_report_f")[0].field("SwitchCount"), "1");
  const auto later = eventsOf("pb_gk_switch_report");
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(later[0].field("SwitchCount"), "4");
  EXPECT_EQ(later[1].field("SwitchCount"), "7");
}

TEST_F(GameReports, LevelPassRaisesTheHighestLevelOnlyWhenItIsNew) {
  struct Case {
    const char* name;
    int storedMax;  // -2: absent
    int passed;
    bool levelUp;
    int maxAfter;
  };
  const Case cases[] = {
      {"a new highest level", 5, 6, true, 6},
      {"a level passed again", 6, 6, false, 6},
      {"a lower level", 6, 2, false, 6},
      {"level 0 with nothing stored", -2, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    events.clear();
    sent.clear();
    SetUp();
    Storage::removeStorage("MAX_LEVEL");
    createRoot();
    QuorbisSDK::Config()->ManuallySetConf("IsCleanPropInLv", true);
    if (c.storedMax != -2) Storage::setInt("MAX_LEVEL", c.storedMax);
    const int pushesBefore = requestsTo("syn");
    QuorbisSDK::LevelPass(c.passed);
    EXPECT_EQ(Storage::getInt("MAX_LEVEL", -1), c.maxAfter);
    const std::vector<std::string> expected =
        c.levelUp ? std::vector<std::string>{"LV_UP", "CLEAR_PROP"} : std::vector<std::string>{};
    EXPECT_EQ(sent, expected);
    if (c.levelUp) {
      ASSERT_TRUE(runUntil([&] { return requestsTo("syn") == pushesBefore + 1; }));
      EXPECT_EQ(server.requestsTo("syn").back().formValue("Lv"), std::to_string(c.passed));
    } else {
      runFor(50ms);
      EXPECT_EQ(requestsTo("syn"), pushesBefore);
    }
    ASSERT_EQ(eventsOf("pb_gk_tg_pass").size(), 1u);
    EXPECT_EQ(eventsOf("pb_gk_tg_pass")[0].field("CurLv"), std::to_string(c.passed));
  }
}

TEST_F(GameReports, UsedTimeIsTheSecondsSinceTheLevelStarted) {
  FakeClock clock(at(2026, 12, 31, 12));
  createRoot();
  QuorbisSDK::LevelStart(3);
  clock.advance(95);
  QuorbisSDK::LevelPass(3);
  EXPECT_EQ(eventsOf("pb_gk_tg_start")[0].field("CurLv"), "3");
  EXPECT_EQ(eventsOf("pb_gk_tg_pass")[0].field("usedTime"), "95");
}

TEST_F(GameReports, CurrencyChangesThatWouldGoBelowZeroChangeNothing) {
  createRoot();
  ASSERT_NE(wallet, nullptr);
  wallet->golds = 8000;
  EXPECT_FALSE(SDKManager::UpdateGold(-8800));
  EXPECT_EQ(wallet->golds, 8000);
  wallet->golds = 9000;
  EXPECT_TRUE(SDKManager::UpdateGold(-8800));
  EXPECT_EQ(wallet->golds, 200);
  EXPECT_TRUE(SDKManager::UpdateDiamond(0));
}

TEST_F(GameReports, TheFloatingEnvelopeWaitsForItsCoolDown) {
  createRoot();
  ConfigData& config = *QuorbisSDK::Config();
  config.ManuallySetConf("IsOpenRedBag", 0);
  EXPECT_FALSE(SDKData::Instance().IsShowFlyRedBag());
  config.ManuallySetConf("IsOpenRedBag", 1);
  config.ManuallySetConf("CreateFlyRedBagTimer", 10);
  EXPECT_TRUE(SDKData::Instance().IsShowFlyRedBag());
  EXPECT_FALSE(SDKData::Instance().IsShowFlyRedBag());
  frames(11 * 60);
  EXPECT_TRUE(SDKData::Instance().IsShowFlyRedBag());
}

TEST_F(GameReports, TheSyncedLevelReachesTheGamesLevelKey) {
  fakes::MakerPlayer player;
  player.name = "Ann";
  player.level = 8;
  server.addPlayer(UserInfo::ins().userID(), player);
  createRoot();
  SDKManager::init([] {});
  ASSERT_TRUE(runUntil([&] { return Storage::getInt("S_USER_LV", 0) == 9; }));
}

TEST_F(GameReports, TheTesterSwitchActsOnlyInDeveloperBuildsWithinItsWindow) {
  struct Case {
    const char* name;
    bool developer;
    int firstTaps, waitSeconds, secondTaps;
    bool triggers;
  };
  const Case cases[] = {
      {"six and eleven taps", true, 6, 0, 11, true},
      {"five first taps open nothing", true, 5, 0, 11, false},
      {"ten second taps are not enough", true, 6, 0, 10, false},
      {"the window closed after 30 seconds", true, 6, 31, 11, false},
      {"a release build ignores every tap", false, 6, 0, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Storage::removeStorage("VERIFIED");
    engine::setDeveloperBuildForTest(c.developer);
    createRoot();
    sdk::identity::removeVerifiedRecord();
    const int before = requestsTo("regist");
    for (int i = 0; i < c.firstTaps; ++i) QuorbisSDK::OnForcedUpdateConfig(0);
    frames(c.waitSeconds * 60 + 1);
    for (int i = 0; i < c.secondTaps; ++i) QuorbisSDK::OnForcedUpdateConfig(1);
    EXPECT_EQ(Storage::getBool("VERIFIED", false), c.triggers);
    const auto record = sdk::identity::loadVerifiedRecord();
    EXPECT_EQ(record && record->data().value("tester", false), c.triggers) << "a marked record beside the flag";
    if (c.triggers) {
      ASSERT_TRUE(runUntil([&] { return requestsTo("regist") == before + 1; }));
    } else {
      runFor(50ms);
      EXPECT_EQ(requestsTo("regist"), before);
    }
  }
}

TEST_F(GameReports, TheDebugSwitchTurnsTheStoredLogFlagOn) {
  server.setConfig({{"CfgVersion", "1.0.0"}, {"sb", "fake-config-sb"}, {"debug_switch", 1}});
  createRoot();
  startSdk();
  ASSERT_TRUE(runUntil([&] { return initOver > 0 && QuorbisSDK::Config()->IsLoadedNetConf; }));
  EXPECT_TRUE(Storage::getBool("ForcedLog", false));
}

TEST_F(GameReports, FeatureTitlesAndIconsByType) {
  QuorbisSDK::hooks().languageText = [](const std::string& key) { return "text:" + key; };
  EXPECT_EQ(SDKManager::GetTextByType(EIConType::Qiandao), "text:G_TITLE_3");
  EXPECT_EQ(SDKManager::GetTextByType(EIConType::Miaosha), std::nullopt);
  EXPECT_EQ(SDKManager::GetUrlByType(EIConType::Qiandao), std::nullopt);
  auto url = SDKManager::GetUrlByType(EIConType::Manghe);
  ASSERT_TRUE(url);
  EXPECT_EQ(url->substr(url->size() - 14), "/qxmh_icon.png");
}

}  // namespace
}  // namespace sdktest
