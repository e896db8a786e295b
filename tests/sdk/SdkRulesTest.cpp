#include <gtest/gtest.h>

#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/facade/FacadeEntries.h"
#include "sdk/game/SDKManager.h"
#include "sdk/ports/Ports.h"
#include "sdk/rules/RuleHooks.h"
#include "sdk/rules/Version.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "tests/sdk/support/FakeClock.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(VersionTest, ComparesPartByPartAsNumbers) {
  const struct {
    const char* a;
    const char* b;
    std::optional<int> order;
  } cases[] = {
      {"1.2.10", "1.3.0", -1},
      {"1.2.10", "1.2.9", 1},
      {"1.2.3", "1.2.3", 0},
      {"1.2", "1.2.0", 0},
      {"2", "1.9.9", 1},
      {" 1.0 ", "1.0", 0},
      {"1.a.3", "1.2.3", std::nullopt},
      {"1..3", "1.2", std::nullopt},
      {"", "1.0", std::nullopt},
      {"1.2.", "1.2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sdk::rules::compareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST(VersionTest, IntVersionJoinsTheParts) {
  EXPECT_EQ(CommFun::GetIntVersion("1.2.3"), 123);
  EXPECT_EQ(CommFun::GetIntVersion("1.2.10"), 1210);
  EXPECT_EQ(CommFun::GetIntVersion(""), 0);
  EXPECT_EQ(CommFun::GetIntVersion("1.x"), 0);
}

class RecordingAd final : public sdk::ports::Ad {
 public:
  int interstitials = 0;
  void init() override {}
  void preLoadAds() override {}
  void ShowRewardVideo(const std::optional<std::string>&, sdk::ports::AD_FROM, std::function<void(bool)> cb,
                       bool) override {
    if (cb) cb(false);
  }
  bool IsRewardVideoReady() const override { return false; }
  void ShowInterstitial() override { ++interstitials; }
  sdk::ports::ADType Type() const override { return {}; }
  void OpenAdInspector() override {}
  sdk::ports::RewardVideo* rewardVideo() override { return nullptr; }
  sdk::ports::Interstitial* interstitial() override { return nullptr; }
  sdk::ports::Banner* banner() override { return nullptr; }
  sdk::ports::NativeAd* nativeAd() override { return nullptr; }
};

class SdkRulesTest : public sdktest::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    clock = std::make_unique<sdktest::FakeClock>(sdktest::at(2026, 12, 26, 20, 30, 0));
    sdk::config::setCurrentConfig(&config);
    sdk::rules::ruleHooks().gameVersion = [this] { return gameVersion; };
    sdk::rules::ruleHooks().showForceUpdateView = [this] { views.push_back("force"); };
    sdk::rules::ruleHooks().showUpdateView = [this] { views.push_back("update"); };
  }
  void TearDown() override {
    sdk::config::setCurrentConfig(nullptr);
    SdkFixture::TearDown();
    clock.reset();
  }
  void configure(Json local) {
    config.ClearRemoteAndLastCache();
    config.SetLastCache(local);
  }

  std::unique_ptr<sdktest::FakeClock> clock;  // made after the fixture's engine reset
  ConfigData config;
  std::string gameVersion = "1.2.3";
  std::vector<std::string> views;
};

TEST_F(SdkRulesTest, CheckLowVersionRefusesAtOrAboveTheGame) {
  const struct {
    const char* game;
    const char* refused;
    const char* warning;
    bool result;
    std::vector<std::string> views;
  } cases[] = {
      {"1.2.3", "1.2.3", "", false, {"force"}},
      {"1.2.3", "1.2.2", "", true, {}},
      {"1.2.10", "1.3.0", "", false, {"force"}},
      {"1.3.0", "1.2.10", "", true, {}},
      {"1.2.3", "1.2.2", "1.2.3", true, {"update"}},
      {"1.2.3", "", "1.2.4", true, {"update"}},
      {"1.2.3", "", "1.2.2", true, {}},
      {"1.2.3", "1.x", "", true, {}},
  };
  for (const auto& c : cases) {
    gameVersion = c.game;
    views.clear();
    configure(Json{{"LowVersionRefused", c.refused}, {"LowVersionWarning", c.warning}});
    EXPECT_EQ(CommFun::CheckLowVersion(), c.result) << c.game << " " << c.refused << " " << c.warning;
    EXPECT_EQ(views, c.views) << c.game << " " << c.refused << " " << c.warning;
  }
  EXPECT_TRUE(log->containsText("is no version"));
}

TEST_F(SdkRulesTest, NewVersionIsALaterHeadVersion) {
  const struct {
    const char* head;
    const char* game;
    bool newer;
  } cases[] = {{"1.3.0", "1.2.10", true}, {"1.2.10", "1.3.0", false}, {"1.2.3", "1.2.3", false},
               {"", "1.2.3", false},      {"abc", "1.2.3", false},    {"1.2.3.1", "1.2.3", true}};
  for (const auto& c : cases) {
    configure(Json{{"andHeadVerion", c.head}});
    EXPECT_EQ(sdk::facade::IsHaveNewVersion(c.game), c.newer) << c.head << " vs " << c.game;
  }
}

TEST_F(SdkRulesTest, AdultByYearDifference) {
  // The server year is 2026.
  const struct {
    const char* idcard;
    bool adult;
  } cases[] = {
      {"110101200901011234", false},  // 17 years before
      {"110101200812311234", true},   // 18 years before
      {"11010119900101", true},      {"110101", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CommFun::IsAdult(c.idcard), c.adult) << c.idcard;
}

TEST_F(SdkRulesTest, RegisterDaysRoundDown) {
  const std::int64_t now = clock->unixSeconds();
  EXPECT_EQ(sdk::facade::GetRegisterDays(), 0);
  const struct {
    std::int64_t elapsed;
    int days;
  } cases[] = {{86399, 0}, {86400, 1}, {3 * 86400 + 5, 3}, {-10, 0}};
  for (const auto& c : cases) {
    Storage::setInt(LOCALKEY::NEW_USER, static_cast<int>(now - c.elapsed));
    EXPECT_EQ(sdk::facade::GetRegisterDays(), c.days) << c.elapsed;
  }
}

TEST_F(SdkRulesTest, DaysFromRegTimeAtLeastOne) {
  const std::int64_t now = clock->unixSeconds();
  EXPECT_EQ(CommFun::GetDaysFromRegTime(), 1);
  Storage::setInt(LOCALKEY::NEW_USER, static_cast<int>(now - 5 * 86400));
  EXPECT_EQ(CommFun::GetDaysFromRegTime(), 5);
  Storage::setString(LOCALKEY::REMOTE_REG_TIME_MS, std::to_string((now - 10 * 86400 - 3600) * 1000));
  EXPECT_EQ(CommFun::GetDaysFromRegTime(), 10) << "the server's registration time is in milliseconds";
  Storage::setString(LOCALKEY::REMOTE_REG_TIME_MS, std::to_string((now - 3600) * 1000));
  EXPECT_EQ(CommFun::GetDaysFromRegTime(), 1);
}

TEST_F(SdkRulesTest, HourlyComparesTheHourOfDayOnly) {
  // Now is 20:30 local.
  const std::int64_t now = clock->unixSeconds();
  const struct {
    std::int64_t ago;
    bool differs;
  } cases[] = {{0, false}, {29 * 60, false}, {31 * 60, true}, {3600, true}, {86400, false}, {86400 + 3600, true}};
  for (const auto& c : cases) EXPECT_EQ(CommFun::isHourly(now - c.ago), c.differs) << c.ago;
}

TEST_F(SdkRulesTest, StepTaskProgressByKind) {
  RingStorage::day().setInt(LOCALKEY::DAILY_SHOW_REWARDAD_COUNT, 4);
  Storage::setInt(LOCALKEY::BALANCE_SGIN_CT, 2);
  Storage::setInt(LOCALKEY::MAX_LEVEL, 37);
  const int expected[] = {4, 2, 37, 0};
  for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(CommFun::GetStepTaskProgByType(kind), expected[kind]) << kind;
  EXPECT_EQ(CommFun::GetStepTaskProgByType(-1), 0);
}

TEST_F(SdkRulesTest, CanShowByModeAndScorePanels) {
  VoAppConfig::loadFrom(Json{{"ScorePanelNames", {"HelpBtn", "SignInPanel"}}});
  configure(Json{{"IsOpenRedBag", 1}});
  EXPECT_TRUE(CommFun::IsCanShow("Anything"));
  configure(Json{{"IsOpenRedBag", 0}, {"isScoreModel", 1}});
  EXPECT_TRUE(CommFun::IsCanShow("HelpBtn"));
  EXPECT_FALSE(CommFun::IsCanShow("RoulettePanel"));
  configure(Json{{"IsOpenRedBag", 0}});
  EXPECT_FALSE(CommFun::IsCanShow("HelpBtn"));

  Storage::setString(LOCALKEY::IC, "AB12");
  ASSERT_FALSE(VoAppConfig::current().InvitationUrl.empty());
  EXPECT_EQ(CommFun::InvitationUrl(), VoAppConfig::current().InvitationUrl + "AB12");
}

TEST_F(SdkRulesTest, InterstitialGateAroundInterstitialAdsOpt) {
  RecordingAd ad;
  sdk::ports::install({.ad = &ad});
  const struct {
    const char* name;
    const char* opt;
    int maxLevel;
    int noWatch;
    int shown;
    int noWatchAfter;
  } cases[] = {
      {"level below", "5,2,0", 4, 2, 0, 2},
      {"count below", "5,2,0", 5, 1, 0, 1},
      {"both reached: shown, count restarts", "5,2,0", 5, 2, 1, 0},
      {"continue flag keeps the count", "5,2,1", 9, 3, 1, 3},
      {"short list allows none", "5,2", 9, 9, 0, 9},
  };
  // The game's door (the win dialog's) passes the same gate as the facade's entry.
  const struct {
    const char* door;
    void (*show)();
  } doors[] = {{"facade", [] { sdk::facade::ShowInterstitial(); }}, {"game", [] { SDKManager::ShowInterstitialAd(); }}};
  for (const auto& door : doors)
    for (const auto& c : cases) {
      ad.interstitials = 0;
      RuntimeData::InterstitialLimit.reset();
      configure(Json{{"InterstitialAdsOpt", c.opt}, {"IsOpenInterstitialAds", 1}});
      Storage::setInt(LOCALKEY::MAX_LEVEL, c.maxLevel);
      RuntimeData::TotalNoWatchVideo = c.noWatch;
      door.show();
      EXPECT_EQ(ad.interstitials, c.shown) << door.door << ": " << c.name;
      EXPECT_EQ(RuntimeData::TotalNoWatchVideo, c.noWatchAfter) << door.door << ": " << c.name;
    }
}

// As the ad pool asks them: the limits and levels read from the configuration and today's counters.
TEST_F(SdkRulesTest, VideoClickLimitAndEcpmLevelFromTheConfiguration) {
  const struct {
    const char* limit;
    int clicks, shows;
    bool reached;
  } cases[] = {
      {"[10, 30]", 31, 40, true},         {"[10, 30]", 30, 40, true}, {"[10, 30]", 11, 5, true},
      {"[10, 30]", 11, 6, false},         {"[10, 30]", 10, 0, false}, {"[0, 30]", 31, 0, false},
      {"[\"10\", \"30\"]", 31, 40, true},
  };
  for (const auto& c : cases) {
    configure(Json{{"DailyVideoClickLimit", Json::parse(c.limit)}});
    RingStorage::day().setInt(LOCALKEY::ZR_DAILY_CLICK_AD_CT, c.clicks);
    RingStorage::day().setInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, c.shows);
    EXPECT_EQ(CommFun::IsVideoClickLimit(), c.reached) << c.limit << " clicks " << c.clicks << " shows " << c.shows;
  }

  configure(Json{{"ecpmPro", 100}, {"ecpmLvMap", "500,300,100"}});
  EXPECT_EQ(CommFun::GetEcpmLv(350), "level2");
  EXPECT_EQ(CommFun::GetEcpmLv(50), "level-1");
  EXPECT_EQ(CommFun::GetEcpmLv("350", false), "2");
}

TEST_F(SdkRulesTest, UpdatePageOpensOnlyHttps) {
  std::vector<std::string> opened;
  sdk::rules::ruleHooks().openUrl = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  const struct {
    const char* url;
    bool opens;
  } cases[] = {{"https://store.example/app", true},
               {"http://store.example/app", false},
               {"market://details?id=x", false},
               {"", false},
               {"https://bad host/", false}};
  for (const auto& c : cases) {
    opened.clear();
    configure(Json{{"DownLoadJumpUrl", c.url}});
    EXPECT_EQ(sdk::facade::JumpToUpdateView(), c.opens) << c.url;
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
  }
}

TEST_F(SdkRulesTest, AgeTipAndStepDataFollowTheirSwitches) {
  std::vector<std::string> panels;
  int stepRequests = 0;
  sdk::rules::ruleHooks().showUI = [&](const std::string& panel, auto, auto, auto) {
    panels.push_back(panel);
    return true;
  };
  sdk::rules::ruleHooks().getStepStatus = [&](std::shared_ptr<sdk::ports::StepStateData>) { ++stepRequests; };

  configure(Json{{"IsOpenAgeTip", 0}, {"IsOpenStepRB", 0}});
  sdk::facade::OpenAgeTipView();
  EXPECT_NE(sdk::facade::InitStepData(), nullptr);
  EXPECT_TRUE(panels.empty());
  EXPECT_EQ(stepRequests, 0);

  configure(Json{{"IsOpenAgeTip", 1}, {"IsOpenStepRB", 1}});
  sdk::facade::OpenAgeTipView();
  EXPECT_NE(sdk::facade::InitStepData(), nullptr);
  EXPECT_EQ(panels, std::vector<std::string>{"AgeTipPanel"});
  EXPECT_EQ(stepRequests, 1);
}

}  // namespace
