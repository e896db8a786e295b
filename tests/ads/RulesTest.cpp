/*
 * Checks the ad layer's rules against tables of inputs and expected answers, with the boundary
 * rows fixing which side of a limit counts as reached. The plain TEST cases call free functions
 * and need no configuration or stored counters. The fixture at the end sets a configuration and
 * the day's counters, then asks CommFun, which has to agree with the limit and level rules tested
 * before it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ads/rules/AdValues.h"
#include "ads/rules/OriginType.h"
#include "ads/rules/PoolConfig.h"
#include "sdk/CommFun.h"
#include "sdk/rules/AdLimits.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "tests/ads/support/AdsFixture.h"

namespace {

using sdk::ports::AD_FROM;

// Case is ignored and the name may sit anywhere in the text. "admob+applovin" holds two known
// names and answers 102, so the 102 row has to be tried before the 101 row. No match, an empty
// name and no name answer "-1".
TEST(OriginTypeTest, FirstMatchingRowOfTheLowerCasedNameWins) {
  const struct {
    std::optional<std::string> name;
    const char* code;
  } cases[] = {
      {"com.google.ads.mediation.AppLovinMediationAdapter", "101"},
      {"APPLOVIN", "101"},
      {"admob+applovin", "102"},
      {"com.google.ads.mediation.admob.AdMobAdapter", "102"},
      {"AdColony", "107"},
      {"Mintegral", "106"},
      {"UnityAds", "103"},
      {"Facebook", "104"},
      {"meta", "104"},
      {"Pangle", "105"},
      {"IronSource", "108"},
      {"Liftoff", "109"},
      {"somebody else", "-1"},
      {"", "-1"},
      {std::nullopt, "-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.value_or("(none)"));
    EXPECT_EQ(ads::originCodeOf(c.name), c.code);
  }
}

TEST(PlacementTest, WheelTypesAndTheFivePlacementReports) {
  const std::pair<int, AD_FROM> wheels[] = {{0, AD_FROM::ZP_START},  {1, AD_FROM::ZP_START},  {2, AD_FROM::ZP_START2},
                                            {3, AD_FROM::ZP_START3}, {4, AD_FROM::ZP_START4}, {5, AD_FROM::ZP_START5},
                                            {6, AD_FROM::ZP_START},  {-1, AD_FROM::ZP_START}};
  for (const auto& [type, from] : wheels) EXPECT_EQ(ads::wheelPlacement(type), from) << "wheel type " << type;

  int reported = 0;
  // Sweeping raw numbers catches a report gained or lost by a placement that is not checked by
  // name below, since the count would no longer be 5.
  for (int value = 10000; value <= 10031; ++value) reported += ads::placementReport(AD_FROM(value)) ? 1 : 0;
  EXPECT_EQ(reported, 5);
  EXPECT_EQ(ads::placementReport(AD_FROM::GAME_ADD_STEP), "pb_VideoResurrectionUse");
  EXPECT_EQ(ads::placementReport(AD_FROM::DRESS_SHOP_GET), "pb_VideoDressShopGet");
  EXPECT_FALSE(ads::placementReport(AD_FROM::SIGN_TX));
}

TEST(RetryDelayTest, TwoMoreSecondsPerFailureUpToAMinute) {
  // The delay is 3 + 2 * failures, capped at 60: 28 failures give 59, while 29 would give 61 and
  // is held at 60. A negative count answers like 0.
  const std::pair<int, int> cases[] = {{0, 3}, {1, 5}, {5, 13}, {28, 59}, {29, 60}, {500, 60}, {-3, 3}};
  for (const auto& [before, delay] : cases) EXPECT_EQ(ads::retryDelaySeconds(before), delay) << before;
}

TEST(PoolConfigTest, ReadersKeepTheDefaultsForMissingOrMalformedValues) {
  // A missing position keeps its default, as in "4", and a fifth number is ignored. A bad position
  // costs more: "1,x,0,3" loses its valid 3 as well and ends as 1,0,0,1. Empty positions, negative
  // numbers and numbers too large for an int are bad.
  const struct {
    const char* text;
    ads::VideoCfg video;
    bool malformed;
  } videos[] = {
      {"", {1, 0, 0, 1}, false},      {"2,3,5,10", {2, 3, 5, 10}, false}, {" 1 , 0 ,0, 3", {1, 0, 0, 3}, false},
      {"4", {4, 0, 0, 1}, false},     {"1,2,3,4,5", {1, 2, 3, 4}, false}, {"1,x,0,3", {1, 0, 0, 1}, true},
      {"1,,0,3", {1, 0, 0, 1}, true}, {"1,0,0,-3", {1, 0, 0, 1}, true},   {"1,0,0,99999999999", {1, 0, 0, 1}, true},
  };
  for (const auto& c : videos) {
    SCOPED_TRACE(c.text);
    std::string why;
    const ads::VideoCfg read = ads::readVideoCfg(c.text, &why);
    EXPECT_EQ(read.loadTaskCount, c.video.loadTaskCount);
    EXPECT_EQ(read.loadTargetAmount, c.video.loadTargetAmount);
    EXPECT_EQ(read.loadGapTime, c.video.loadGapTime);
    EXPECT_EQ(read.loadMaxCount, c.video.loadMaxCount);
    EXPECT_EQ(!why.empty(), c.malformed);
  }
  const struct {
    const char* text;
    int delay;
    bool forced;
  } rewards[] = {{"", 1, false},    {"2,0", 2, false}, {"2,1", 2, true},
                 {"0,2", 0, false}, {"3", 3, false},   {"a,1", 1, false}};
  for (const auto& c : rewards) {
    SCOPED_TRACE(c.text);
    const ads::VideoRewardCfg read = ads::readVideoRewardCfg(c.text);
    EXPECT_EQ(read.rewardDelayTime, c.delay);
    EXPECT_EQ(read.forcedReward, c.forced);
  }
}

TEST(AdLimitsTest, ShowAndClickLimits) {
  // The count has to exceed the limit, so ten shows against a limit of ten still leave room for an
  // eleventh.
  EXPECT_FALSE(sdk::rules::videoLimitReached(10, 10));
  EXPECT_TRUE(sdk::rules::videoLimitReached(11, 10));
  EXPECT_FALSE(sdk::rules::videoLimitReached(0, 0)) << "absent, the limit lets one video a day through";
  EXPECT_TRUE(sdk::rules::videoLimitReached(1, 0));

  // Clicks at or above l2 reach the limit whatever the shows. Between l1 and l2 the clicks per
  // show decide: 5 clicks on 2 shows (2.5) reach it and 5 on 3 (about 1.67) do not. Three clicks
  // are not above an l1 of 3, so having no shows does not matter there. A zero l1 or l2 switches
  // the limit off. The last row holds the largest int, where doubling a count in int would
  // overflow.
  const struct {
    sdk::rules::ClickLimit limit;
    int clicks, shows;
    bool reached;
  } clicks[] = {
      {{3, 10}, 10, 100, true}, {{3, 10}, 5, 2, true},
      {{3, 10}, 5, 3, false},   {{3, 10}, 3, 0, false},
      {{0, 10}, 50, 0, false},  {{3, 0}, 50, 0, false},
      {{10, 30}, 31, 40, true}, {{10, 30}, 11, 5, true},
      {{10, 30}, 11, 6, false}, {{1, 2147483647}, 2147483647, 2147483647, true},
  };
  for (const auto& c : clicks) {
    EXPECT_EQ(sdk::rules::clickLimitReached(c.limit, c.clicks, c.shows), c.reached)
        << c.limit.l1 << "," << c.limit.l2 << " clicks " << c.clicks << " shows " << c.shows;
  }
}

TEST(AdLimitsTest, ClickLimitReaderTakesTwoWholeNumbers) {
  using Json = nlohmann::ordered_json;
  const struct {
    Json value;
    std::optional<std::pair<int, int>> read;
  } cases[] = {
      {Json::parse("[3, 10]"), std::pair{3, 10}},
      {Json::parse("[\"3\", \" 10 \"]"), std::pair{3, 10}},
      {Json::parse("[3, 10, 99]"), std::pair{3, 10}},
      {Json::parse("[3]"), std::nullopt},
      {Json::parse("\"3,10\""), std::nullopt},
      {Json::parse("[3, \"ten\"]"), std::nullopt},
      {Json::parse("[3, 1.5]"), std::nullopt},
      {Json::parse("[3, 99999999999]"), std::nullopt},
      {Json::parse("{}"), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    const auto read = sdk::rules::readClickLimit(c.value);
    // This has to be fatal, because the block below dereferences c.read whenever a limit was read.
    ASSERT_EQ(read.has_value(), c.read.has_value());
    if (read) {
      EXPECT_EQ(std::pair(read->l1, read->l2), *c.read);
    }
  }
}

TEST(AdLimitsTest, EcpmLevelIsThePositionOfTheFirstThresholdReached) {
  const std::vector<std::string> map{"500", "300", "100"};
  // The eCPM is weighed by pro percent, and meeting a threshold exactly is enough: 250 at 200%
  // counts as 500 and gives level1, 200 at 50% counts as 100 and gives level3, 199 at 50% stays
  // below 100. "level-1" means a known eCPM under the whole map, while "-1" means no eCPM or no
  // map.
  const struct {
    int ecpm, pro;
    std::optional<std::vector<std::string>> thresholds;
    const char* text;
  } cases[] = {
      {350, 100, map, "level2"},
      {50, 100, map, "level-1"},
      {500, 100, map, "level1"},
      {250, 200, map, "level1"},
      {199, 50, map, "level-1"},
      {200, 50, map, "level3"},
      {-1, 100, map, "-1"},
      {350, 100, std::nullopt, "-1"},
      {350, 100, std::vector<std::string>{"x", "300"}, "level1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sdk::rules::ecpmLevelText(c.ecpm, c.pro, c.thresholds), c.text) << c.ecpm << " at " << c.pro << "%";
  }
}

// The rules as the pool calls them: today's counters and the configuration.
TEST(AdValuesTest, EcpmFromGooglePaidMicrosAndMaxRevenue) {
  // Micros are divided by 10 and cut toward zero, so 9 gives 0 and -19 gives -1. A tenth of 2^40
  // is about 1.1e11, which is clamped to INT32_MAX instead of wrapping.
  const struct {
    std::int64_t micros;
    std::int32_t ecpm;
  } google[] = {{25'000, 2500}, {9, 0}, {-19, -1}, {std::int64_t{1} << 40, INT32_MAX}};
  for (const auto& c : google) EXPECT_EQ(ads::ecpmOfMicros(c.micros), c.ecpm) << c.micros;
  // Revenues whose product with 100000 is exact in a double (0.0029 would truncate to 289).
  const struct {
    // Both conversions share one scale: a revenue of 0.025 and 25000 micros each give 2500. NaN
    // becomes -1, which the level rule answers with "-1".
    double revenue;
    std::int32_t ecpm;
  } max[] = {{0.025, 2500}, {0.0123, 1230}, {0.0000099, 0}, {1e9, INT32_MAX}, {std::nan(""), -1}};
  for (const auto& c : max) EXPECT_EQ(ads::ecpmOfRevenue(c.revenue), c.ecpm) << c.revenue;
}

TEST(AdValuesTest, NativeUnitOfASlotFallsBackToTheAppConfiguration) {
  // Slot 0 reads the part before the comma and slot 1 the part after it. An empty part falls back
  // just like a missing one.
  const struct {
    const char* configured;
    int slot;
    const char* id;
  } cases[] = {
      {"n1,s1", 0, "n1"},    {"n1,s1", 1, "s1"},   {"only", 0, "only"},      {"only", 1, "app-short"},
      {"", 0, "app-normal"}, {"", 1, "app-short"}, {",s1", 0, "app-normal"}, {"n1,", 1, "app-short"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ads::nativeUnitId(c.configured, c.slot, "app-normal", "app-short"), c.id)
        << c.configured << " slot " << c.slot;
  }
}

class CommFunLimitsTest : public adstest::AdsFixture {};

TEST_F(CommFunLimitsTest, ReadTodaysCountersAndTheConfiguration) {
  set("DailyVideoLimit", 10);
  set("DailyVideoClickLimit", nlohmann::ordered_json::parse("[3, 10]"));
  RingStorage::day().setInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 10);
  EXPECT_FALSE(CommFun::IsVideoLimit());
  RingStorage::day().setInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 11);
  EXPECT_TRUE(CommFun::IsVideoLimit());

  // The shows have to drop for this check: 5 clicks lie between 3 and 10, so the clicks per show
  // decide. On 2 shows that is 2.5 and reaches the limit; on the 11 shows set above it would not.
  RingStorage::day().setInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 2);
  RingStorage::day().setInt(LOCALKEY::ZR_DAILY_CLICK_AD_CT, 5);
  EXPECT_TRUE(CommFun::IsVideoClickLimit());
  set("DailyVideoClickLimit", nlohmann::ordered_json::parse("[3, \"ten\"]"));
  EXPECT_FALSE(CommFun::IsVideoClickLimit()) << "a malformed limit is no limit";
  EXPECT_TRUE(log->containsText("DailyVideoClickLimit a member is no whole number"));

  set("ecpmPro", 100);
  set("ecpmLvMap", "500,300,100");
  EXPECT_EQ(CommFun::GetEcpmLv(350), "level2");
  EXPECT_EQ(CommFun::GetEcpmLv("350", false), "2");
  EXPECT_EQ(CommFun::GetEcpmLv(-1), "-1");
}

}  // namespace
