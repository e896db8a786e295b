/*
 * Drives ads::Ad against simulated ad services and a clock that the tests advance with pass(),
 * checking rewards, start-up, the delayed pool and the SDK port. ShowRewardVideo is observed
 * through answers, the stored counters, reports and the UPDATE_DAILY_ADCT event. Delays are mostly
 * tested from both sides, with one step that ends just before the moment and one that passes it.
 */
#include <gtest/gtest.h>

#include "ads/Ad.h"
#include "ads/AdHooks.h"
#include "platform/services/SimGoogleAds.h"
#include "platform/services/SimMax.h"
#include "sdk/config/RuntimeData.h"
#include "sdk/events/EventMgr.h"
#include "sdk/ports/Ports.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "tests/ads/support/AdsFixture.h"

namespace {

using adstest::Answers;
using sdk::ports::AD_FROM;

class AdManagerTest : public adstest::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The simulated service gets the fixture's clock, so its time follows the tests too.
    google.core().setClock([this] { return clock->monotonic(); });
    ad = std::make_unique<ads::Ad>(ads::AdNetworks{&google, &maxService}, adapters);
  }
  void TearDown() override {
    // The manager goes first, before the fixture it was built on is torn down.
    ad.reset();
    AdsFixture::TearDown();
  }
  // preLoadAds and its delayed pool.
  void withPool() {
    set("PreLoadVideoDelayTime", 3);
    // preLoadAds only schedules the pool; with a delay of 3, passing 3.1 seconds is enough to have
    // it built.
    ad->preLoadAds();
    pass(3.1);
    ASSERT_NE(ad->pool(), nullptr);
  }

  services::gma::SimGoogleAds google;
  services::max::SimMax maxService;
  std::unique_ptr<ads::Ad> ad;
  Answers answers;
};

// The table covers ads off, no pool and skip mode, which grant without a video, and the two cases
// that must wait for one: a no-skip placement and normal play.
TEST_F(AdManagerTest, TheSkipPathGrantsOneRewardASecondLater) {
  const struct {
    const char* name;
    bool adsOn, pool, skipMode, noSkip;
    bool granted;
  } cases[] = {
      {"ads off", false, true, false, false, true}, {"no pool yet", true, false, false, false, true},
      {"skip mode", true, true, true, false, true}, {"skip mode, no-skip placement", true, true, true, true, false},
      {"a video", true, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager for each case starts without a pool.
    ad = std::make_unique<ads::Ad>(ads::AdNetworks{&google, &maxService}, adapters);
    set("IsOpenAds", 1);
    // The pool is built while IsOpenAds is 1; the case's own switches are set only afterwards.
    if (c.pool) withPool();
    set("IsOpenAds", c.adsOn ? 1 : 0);
    set("IsSkipVideoAds", c.skipMode ? 1 : 0);
    // Cleared after the setup, so that the first report seen below comes from ShowRewardVideo.
    reports.clear();
    answers.values.clear();
    int updates = 0;
    EventMgr::ins().register_(EVENT_KEY::UPDATE_DAILY_ADCT,
                              EventHandler::keyed("test", [&updates](const EventParam*) { ++updates; }), this);
    // The counters carry over between the cases, so the checks compare with the values before the
    // call.
    const int shown = Storage::getInt(LOCALKEY::SHOW_AD_CT, 0);
    const int today = RingStorage::day().getInt(LOCALKEY::DAILY_SHOW_REWARDAD_COUNT, 0);

    ad->ShowRewardVideo(std::nullopt, AD_FROM::GAME_ADD_STEP, answers.callback(), c.noSkip);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().first, "pb_VideoResurrectionUse") << "the placement's report comes first";
    EXPECT_EQ(Storage::getString(LOCALKEY::RWAD_LP, ""), "GAME_ADD_STEP");
    pass(0.9);
    EXPECT_TRUE(answers.values.empty()) << "nothing inside the call or before the second";
    pass(0.2);
    if (c.granted) {
      EXPECT_EQ(answers.values, std::vector<bool>{true});
      EXPECT_EQ(Storage::getInt(LOCALKEY::SHOW_AD_CT, 0), shown + 1);
      EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::DAILY_SHOW_REWARDAD_COUNT, 0), today + 1);
      EXPECT_EQ(updates, 1);
    } else {
      EXPECT_TRUE(answers.values.empty()) << "the request went to the pool and waits for a video";
      EXPECT_EQ(updates, 0);
    }
    // The handler captures the local updates by reference, so it has to go before the iteration
    // ends; the key "test" identifies it.
    EventMgr::ins().unRegister(EVENT_KEY::UPDATE_DAILY_ADCT, EventHandler::keyed("test", {}), this);
  }
}

TEST_F(AdManagerTest, APlacementWithoutReportStoresItsNameOnly) {
  ad->ShowRewardVideo(std::nullopt, AD_FROM::SIGN_TX, nullptr, false);
  EXPECT_EQ(Storage::getString(LOCALKEY::RWAD_LP, ""), "SIGN_TX");
  EXPECT_TRUE(reports.empty());
  pass(1.1);  // no callback: the counters still run
  EXPECT_EQ(Storage::getInt(LOCALKEY::SHOW_AD_CT, 0), 1);
}

TEST_F(AdManagerTest, InitStartsTheServiceOnceAndOnlyForAVerifiedPlayer) {
  ads::adHooks().isVerified = [] { return false; };
  ad->init();
  EXPECT_FALSE(ad->isInit());
  ads::adHooks().isVerified = [] { return true; };
  // Three calls start the service once, and the refused call above did not use that start up.
  for (int i = 0; i < 3; ++i) ad->init();
  EXPECT_EQ(google.initializeCalls(), 1);
  EXPECT_EQ(reportsOf("pb_setup_ads"), 1);

  set("ADType", 1);
  ads::Ad onMax(ads::AdNetworks{&google, &maxService}, adapters);
  onMax.init();
  EXPECT_EQ(reportsOf("pb_setup_ads"), 2) << "the MAX service starts instead";
  EXPECT_EQ(google.initializeCalls(), 1);
}

TEST_F(AdManagerTest, ThePoolComesAfterItsDelayAndAnsweresReadiness) {
  set("PreLoadVideoDelayTime", 3);
  ad->preLoadAds();
  ad->preLoadAds();
  pass(2.5);
  EXPECT_EQ(ad->pool(), nullptr);
  EXPECT_FALSE(ad->IsRewardVideoReady());
  pass(0.6);
  ASSERT_NE(ad->pool(), nullptr);
  EXPECT_EQ(adapters->count(), 1u) << "two calls, one pool";
  EXPECT_FALSE(ad->IsRewardVideoReady());
  // A pool alone is not readiness: that needs a finished load, and IsOpenAds set to 0 overrides it
  // again.
  adapters->made(0).finishLoad();
  EXPECT_TRUE(ad->IsRewardVideoReady());
  set("IsOpenAds", 0);
  EXPECT_FALSE(ad->IsRewardVideoReady());
}

TEST_F(AdManagerTest, InstallPutsTheManagerBehindTheSdkPort) {
  ads::install();
  ASSERT_NE(ads::installedAd(), nullptr);
  EXPECT_EQ(&sdk::ports::ad(), ads::installedAd());
}

}  // namespace
