#include <gtest/gtest.h>

#include <set>

#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/config/RuntimeFiller.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"
#include "tests/sdk/support/ConfigFixture.h"
#include "tests/sdk/support/FakeClock.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using sdk::ports::PushGameItem;

class RuntimeDataTest : public sdktest::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    sdk::config::setCurrentConfig(&config);
  }
  ConfigData config;
};

TEST_F(RuntimeDataTest, InterstitialNeedsLevelAndVideoLessRewards) {
  config.SetLastCache({{"IsOpenInterstitialAds", 1}, {"InterstitialAdsOpt", "5,3,1"}});
  struct Case {
    int maxLevel, noVideo;
    bool allowed;
  };
  for (const Case& c : {Case{4, 3, false}, Case{5, 2, false}, Case{5, 3, true}, Case{9, 8, true}}) {
    Storage::setInt(LOCALKEY::MAX_LEVEL, c.maxLevel);
    RuntimeData::TotalNoWatchVideo = c.noVideo;
    EXPECT_EQ(RuntimeData::IsCanShowInterstitial(), c.allowed) << c.maxLevel << "," << c.noVideo;
  }
  EXPECT_TRUE(RuntimeData::IsInterstitialContin());
}

TEST_F(RuntimeDataTest, InterstitialLimitIsTakenOncePerRun) {
  Storage::setInt(LOCALKEY::MAX_LEVEL, 1);
  config.SetLastCache({{"IsOpenInterstitialAds", 1}, {"InterstitialAdsOpt", "1,0"}});
  EXPECT_FALSE(RuntimeData::IsCanShowInterstitial());  // fewer than three entries allow none
  config.SetLastCache({{"IsOpenInterstitialAds", 1}, {"InterstitialAdsOpt", "9,9,0"}});
  EXPECT_FALSE(RuntimeData::IsCanShowInterstitial());  // the first non-empty list stays for the run
  EXPECT_FALSE(RuntimeData::IsInterstitialContin());
}

TEST_F(RuntimeDataTest, PromotionBannerAndInsertThresholds) {
  config.SetLastCache({{"IsOpenPushGame", 1},
                       {"PushLimitADCT", "10,20"},
                       {"PushGamesNew", Json::array({{{"AppId", "a"}, {"IsShow", 1}, {"Weight", 1}}})}});
  Storage::setInt(LOCALKEY::SHOW_AD_CT, 15);
  EXPECT_TRUE(RuntimeData::IsCanShowPushBanner());
  EXPECT_FALSE(RuntimeData::IsCanShowPushInsert(1));
  EXPECT_FALSE(RuntimeData::IsCanShowPushInsert(2));  // no such entry
  config.ManuallySetConf("IsOpenPushGame", 0);
  EXPECT_FALSE(RuntimeData::IsCanShowPushBanner());
}

TEST_F(RuntimeDataTest, WeightedPickCoversEveryDraw) {
  std::vector<PushGameItem> games(2);
  games[0].AppId = "one";
  games[0].Weight = 1;
  games[1].AppId = "three";
  games[1].Weight = 3;
  const char* expected[] = {"one", "three", "three", "three"};
  for (int draw = 0; draw < 4; ++draw) {
    auto pick = RuntimeData::pickByWeight(games, draw);
    ASSERT_TRUE(pick) << draw;
    EXPECT_EQ(pick->AppId, expected[draw]) << draw;
  }
  EXPECT_FALSE(RuntimeData::pickByWeight(games, 4));

  config.SetLastCache({{"PushGamesNew", Json::array({{{"AppId", "one"}, {"IsShow", 1}, {"Weight", 1}},
                                                     {{"AppId", "three"}, {"IsShow", 1}, {"Weight", 3}}})}});
  std::set<std::string> seen;
  for (int i = 0; i < 400; ++i) {
    auto pick = RuntimeData::GetPushDataFromWeight();
    ASSERT_TRUE(pick) << "a draw picked no game";
    seen.insert(pick->AppId);
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(RuntimeData::TotalPushGameWeight, 4);
  // A configuration without one of the games picks from the new total.
  config.SetRemote({{"PushGamesNew", Json::array({{{"AppId", "three"}, {"IsShow", 1}, {"Weight", 3}}})}});
  EXPECT_EQ(RuntimeData::GetPushDataFromWeight()->AppId, "three");
  EXPECT_EQ(RuntimeData::TotalPushGameWeight, 3);
}

TEST_F(RuntimeDataTest, SurpriseBoxAcceptsTheSameOrTheNextCalendarDay) {
  struct Case {
    sdk::clock::DateTime entered, now;
    bool allowed;
  };
  using sdktest::at;
  const Case cases[] = {
      {at(2026, 1, 31, 23), at(2026, 2, 1, 1), true},   {at(2026, 12, 31, 22), at(2027, 1, 1, 8), true},
      {at(2028, 2, 28, 10), at(2028, 2, 29, 10), true}, {at(2026, 3, 5, 10), at(2026, 3, 5, 23), true},
      {at(2026, 3, 5, 10), at(2026, 4, 5, 10), false},  {at(2026, 3, 5, 10), at(2026, 4, 6, 10), false},
      {at(2026, 1, 30, 10), at(2026, 2, 1, 10), false},
  };
  for (const auto& c : cases) {
    sdktest::FakeClock clock(c.entered);
    const auto enteredSeconds = clock.unixSeconds();
    clock.setLocal(c.now);
    DataTimeHelper::setServerTime(static_cast<std::int32_t>(clock.unixSeconds()));
    Storage::setInt(LOCALKEY::SURPRISE_BOX_ENTER_TIME, static_cast<int>(enteredSeconds));
    EXPECT_EQ(RuntimeData::IsSurpriseBoxCanEnter(), c.allowed) << c.now.month << "/" << c.now.day;
    EXPECT_EQ(Storage::getInt(LOCALKEY::SURPRISE_BOX_ENTER_TIME, 0) != 0, c.allowed) << "the stored time";
  }
  Storage::removeStorage(LOCALKEY::SURPRISE_BOX_ENTER_TIME);
  EXPECT_FALSE(RuntimeData::IsSurpriseBoxCanEnter());
}

TEST_F(RuntimeDataTest, FirstLadderTaskSkipsTheSurpriseStepOnceItIsOver) {
  // Step ids 100..102; their order fields 0 (the surprise step), 1 and 2.
  config.SetLastCache({{"RedBagTasksConfig",
                        "100,30,0,0,0,34,1,,0,0,0,0;101,50,0,0,0,34,2,,0,0,0,1;"
                        "102,80,0,0,0,34,3,,0,0,0,2"}});
  sdktest::FakeClock clock(sdktest::at(2026, 5, 1, 12));
  struct Case {
    std::int64_t firstStartAgo;
    int draws, takenIndex;
    const char* expectedStep;
  };
  const Case cases[] = {
      {3600, 0, 0, "100"},         // a new player gets the surprise step
      {4 * 86400, 0, 0, "101"},    // more than three days after the first start
      {3600, 3, 0, "101"},         // more than two surprise draws
      {4 * 86400, 0, 1, "102"},    // the step after the last one taken
      {4 * 86400, 0, 2, nullptr},  // every step taken
  };
  for (const auto& c : cases) {
    Storage::setInt(LOCALKEY::NEW_USER, static_cast<int>(clock.unixSeconds() - c.firstStartAgo));
    Storage::setInt(LOCALKEY::RED_TX_INDEX, c.takenIndex);
    sdk::config::configHooks().surpriseDrawCount = [&c] { return c.draws; };
    auto task = RuntimeData::GetFirstStepTask();
    if (!c.expectedStep) {
      EXPECT_FALSE(task);
      continue;
    }
    ASSERT_TRUE(task) << c.expectedStep;
    EXPECT_EQ((*task)[11], c.expectedStep);
  }
}

TEST_F(RuntimeDataTest, NoticeGate) {
  EXPECT_FALSE(RuntimeData::IsShowNotify());
  config.SetLastCache({{"NotifyMsg", "7;title;text"}});
  EXPECT_TRUE(RuntimeData::IsShowNotify());
  config.ManuallySetConf("IsOpenRedBag", 0);
  config.ManuallySetConf("isScoreModel", 1);
  EXPECT_FALSE(RuntimeData::IsShowNotify());
  config.ManuallySetConf("IsOpenScoreNotify", 1);
  EXPECT_TRUE(RuntimeData::IsShowNotify());
  Storage::setBool("nf-7", true);
  EXPECT_FALSE(RuntimeData::IsShowNotify());
}

TEST_F(RuntimeDataTest, GatesWithoutAConfigurationAnswerNo) {
  sdk::config::setCurrentConfig(nullptr);
  EXPECT_FALSE(RuntimeData::IsCanShowInterstitial());
  EXPECT_FALSE(RuntimeData::IsCanShowPushBanner());
  EXPECT_FALSE(RuntimeData::GetPushDataFromWeight());
  EXPECT_FALSE(RuntimeData::IsShowNotify());
  EXPECT_FALSE(RuntimeData::GetFirstStepTask());
}

TEST(RuntimeFiller, CopiesIntegersTextsAndListsAndSkipsTheRest) {
  struct Record {
    int count = 0;
    std::string name;
    std::vector<int> levels;
    int flag = 5;
  } record;
  const sdk::config::FieldTable fields = {
      {"count", &record.count}, {"name", &record.name}, {"levels", &record.levels}, {"flag", &record.flag}};
  const Json object = {{"count", 3}, {"name", "n"}, {"levels", {1, 2}}, {"flag", true}, {"other", 1}};
  sdk::config::ParseDataInsertToObj(fields, &object);
  EXPECT_EQ(record.count, 3);
  EXPECT_EQ(record.name, "n");
  EXPECT_EQ(record.levels, (std::vector<int>{1, 2}));
  EXPECT_EQ(record.flag, 5);
  EXPECT_EQ(sdk::config::GetFieldValueForObj(fields, "name"), Json("n"));
  EXPECT_FALSE(sdk::config::GetFieldValueForObj(fields, "missing"));
}

TEST(RuntimeFiller, AMismatchStopsTheCopyAndKeepsWhatCameBefore) {
  sdktest::ErrorRecorder recorder;
  int a = 0, c = 0;
  std::string b;
  const sdk::config::FieldTable fields = {{"a", &a}, {"b", &b}, {"c", &c}};
  const Json object = {{"a", 1}, {"b", 2}, {"c", 3}};
  sdk::config::ParseDataInsertToObj(fields, &object);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 0);
  ASSERT_EQ(recorder.count(10000), 1);
  EXPECT_NE(recorder.errors[0].message.find("Catch:"), std::string::npos);
  sdk::config::ParseDataInsertToObj(fields, nullptr);
  EXPECT_EQ(recorder.count(10000), 2);
}

}  // namespace
