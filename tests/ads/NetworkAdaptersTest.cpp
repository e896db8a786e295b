/*
 * Runs the rewarded adapters, and the MAX interstitial, against scripted networks. Tests of a lone
 * adapter pass it a RecordingFront and compare the list of notices; the end-to-end ones go through
 * ShowRewardVideo() and check the caller's answer, the reports and the stored counters. A Google
 * adapter starts loading when constructed, so its script must be set first. A MAX adapter waits
 * for Load() and for the network's init notice.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ads/AdHooks.h"
#include "ads/AdTexts.h"
#include "ads/google/GGRewardVideo.h"
#include "ads/max/MaxRewardVideo.h"
#include "sdk/net/ProtocolHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "tests/ads/support/NetworkFixture.h"

// The Google and MAX rewarded adapters over the simulated networks, alone and under the ad manager.
namespace {

using adstest::Answers;
using adstest::RecordingFront;
using sdk::ports::AD_FROM;

class GoogleRewardedTest : public adstest::NetworkFixture {};

TEST_F(GoogleRewardedTest, ARewardedVideoEndToEndPaysOneSecondAfterItsClose) {
  startAds();
  ASSERT_NE(ad->pool(), nullptr);
  pass(1);  // the first load answers
  ASSERT_TRUE(ad->IsRewardVideoReady());
  Answers answers;
  ad->ShowRewardVideo(std::nullopt, AD_FROM::SIGN_TX, answers.callback(), false);
  ASSERT_EQ(presenter.shown().size(), 1u);
  // The ad closes almost at once, so 0.9 s is still inside the payment delay and 1.1 s in total is
  // past it.
  pass(0.9);
  EXPECT_TRUE(answers.values.empty()) << "paid only a second after the close";
  pass(0.2);
  EXPECT_EQ(answers.values, std::vector<bool>{true});

  EXPECT_TRUE(reportedInOrder({"pb_setup_ads", "rv_ad_load", "pb_rv_ad_load", "rv_ad_loaded", "pb_rv_ad_loaded",
                               "rv_ad_show", "pb_rv_ad_show", "rv_ad_reward", "pb_rv_ad_reward", "pb_rv_ad_close"}));
  EXPECT_EQ(reportsOf("pb_rv_ad_revenue"), 1);
  // The stored value is the micro-units divided by 10: 25,000 becomes 2500. The MAX path reaches
  // the same scale from a revenue in whole units.
  EXPECT_EQ(lastFields("rv_ad_revenue").at("ecpm"), "2500") << "25,000 micro-units";
  EXPECT_EQ(Storage::getInt(LOCALKEY::ECPM, 0), 2500);
  EXPECT_EQ(Storage::getString(LOCALKEY::AD_ORIGIN, ""), "102");
  for (const char* key : {LOCALKEY::SHOW_AD_CT, LOCALKEY::SHOW_REWARDAD_COUNT, LOCALKEY::CLOSE_AD_CT}) {
    EXPECT_EQ(Storage::getInt(key, 0), 1) << key;
  }
  EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT), 1);
  // The first fill, the refill when the video was taken, and the load after the payment.
  EXPECT_EQ(Storage::getInt(LOCALKEY::REQ_AD_CT, 0), google->loadRequests("unit-a"));
  // The exact number of loads is left open. What must hold is that the request counter equals what
  // the network received.
  EXPECT_GE(google->loadRequests("unit-a"), 2);
}

// The adapter starts with origin "-1" and gets its real one from the load's response. An empty
// class name leaves it at "-1".
TEST_F(GoogleRewardedTest, OriginComesFromTheMediationClassOfTheResponse) {
  const struct {
    const char* mediationClass;
    const char* origin;
  } cases[] = {{"com.google.ads.mediation.applovin.AppLovinMediationAdapter", "101"},
               {"com.google.ads.mediation.admob.AdMobAdapter", "102"},
               {"", "-1"}};
  for (const auto& c : cases) {
    google->core().scenario().defaults.mediationClass = c.mediationClass;
    RecordingFront front;
    ads::GGRewardVideo adapter("unit-a", *google, front);
    EXPECT_EQ(adapter.OriginType, "-1");
    pass(1);
    EXPECT_EQ(adapter.OriginType, c.origin) << c.mediationClass;
    EXPECT_EQ(front.notices, (std::vector<std::string>{"loaded", "cached"}));
  }
}

// Show() during a load is remembered and carried out when the load completes. FromLoaded 0 and 1
// must give the same five notices, so the setting cannot cause a second show.
TEST_F(GoogleRewardedTest, AShowAskedDuringTheLoadStartsWhenTheLoadCompletesInBothModes) {
  for (int fromLoaded : {0, 1}) {
    set("FromLoaded", fromLoaded);
    RecordingFront front;
    // The presenter keeps its list across both rounds, so the check is for one more than before.
    const std::size_t shownBefore = presenter.shown().size();
    ads::GGRewardVideo adapter("unit-a", *google, front);
    adapter.Show();
    EXPECT_TRUE(adapter.isShowInLoaded());
    EXPECT_EQ(presenter.shown().size(), shownBefore) << "nothing while it loads";
    pass(1);
    EXPECT_TRUE(adapter.IsLoaded() || front.notices.back() == "closed");
    EXPECT_EQ(presenter.shown().size(), shownBefore + 1) << "FromLoaded " << fromLoaded;
    EXPECT_EQ(front.notices, (std::vector<std::string>{"loaded", "cached", "shown", "rewarded", "closed"}));
  }
}

TEST_F(GoogleRewardedTest, ALoadFailureOrATimedOutLoadIsNotLoaded) {
  // The failing script is queued before the adapter exists, because the constructor already sends
  // the request.
  google->core().scenario().nextLoads["unit-a"].push_back(adstest::scriptWith([](services::AdUnitScript& s) {
    s.fillRate = 0;
    s.loadErrorCode = 3;
  }));
  RecordingFront front;
  ads::GGRewardVideo failed("unit-a", *google, front);
  pass(1);
  EXPECT_EQ(front.notices, std::vector<std::string>{"error 3"});
  EXPECT_FALSE(failed.GetIsLoaded());

  google->core().scenario().nextLoads["unit-a"].push_back(
      adstest::scriptWith([](services::AdUnitScript& s) { s.loadNeverAnswers = true; }));
  ads::GGRewardVideo silent("unit-a", *google, front);
  // The load is timed out once more than 60 s have gone by: not at 60, but at 61. Moving the clock
  // alone is enough, as the age is worked out when asked.
  clock->advance(60);
  EXPECT_FALSE(silent.GetIsLoadTimeOut());
  clock->advance(1);
  EXPECT_TRUE(silent.GetIsLoadTimeOut());
}

// A refused show answers false within 0.1 s, without the one-second wait of a payment. ErrCode
// joins the code and the message with a bar.
TEST_F(GoogleRewardedTest, AnAdTheNetworkCannotShowAnswersItsCallerFalse) {
  google->core().scenario().defaults.canShow = false;
  startAds();
  pass(1);
  Answers answers;
  ad->ShowRewardVideo(std::nullopt, AD_FROM::SIGN_TX, answers.callback(), false);
  pass(0.1);
  EXPECT_EQ(answers.values, std::vector<bool>{false});
  EXPECT_EQ(lastFields("pb_rv_ad_show_failed").at("ErrCode"), "4016|The ad cannot be shown.");
  EXPECT_TRUE(presenter.shown().empty());
  EXPECT_EQ(toastsOf(ads::adText("G_TIPS_31")), 1);
}

TEST_F(GoogleRewardedTest, ThePaidEventIsDroppedWhileThereIsNoFacade) {
  // Paying before the show lets the revenue event arrive without presenting an ad.
  google->core().scenario().defaults.paid = services::PaidWhen::BeforeShow;
  ads::adHooks().facadeExists = [] { return false; };
  RecordingFront front;
  ads::GGRewardVideo adapter("unit-a", *google, front);
  pass(1);
  EXPECT_EQ(adapter.eCPM, -1);
  EXPECT_EQ(reportsOf("rv_ad_revenue"), 0);

  ads::adHooks().facadeExists = [] { return true; };
  // The first adapter's event is gone for good, so a new adapter is needed to see one accepted.
  ads::GGRewardVideo second("unit-a", *google, front);
  pass(1);
  EXPECT_EQ(second.eCPM, 2500);
  EXPECT_EQ(second.eCPM_Lv, lastFields("rv_ad_revenue").at("ecpmLv"));
}

class MaxRewardedTest : public adstest::NetworkFixture {
 protected:
  // Selects MAX and its unit after the base set-up but before a test calls startAds(), which reads
  // them.
  void SetUp() override {
    NetworkFixture::SetUp();
    set("ADType", 1);
    set("MaxRewardADId", "max-unit");
  }
};

TEST_F(MaxRewardedTest, ARewardedVideoEndToEndWithEveryNoticeFromTheNetworksThread) {
  // Notices now come from a thread of the network's own, yet the answers and reports must come out
  // as if they had come from the main one.
  maxNoticesOnItsThread();
  max->core().scenario().defaults.loadDelaySeconds = 2;
  startAds();
  ASSERT_NE(ad->pool(), nullptr);
  EXPECT_FALSE(ad->IsRewardVideoReady()) << "loading";
  pass(2.1);
  ASSERT_TRUE(ad->IsRewardVideoReady());
  Answers answers;
  ad->ShowRewardVideo(std::nullopt, AD_FROM::GAME_ADD_STEP, answers.callback(), false);
  pass(0.9);
  EXPECT_TRUE(answers.values.empty());
  pass(0.2);
  EXPECT_EQ(answers.values, std::vector<bool>{true});

  EXPECT_TRUE(reportedInOrder({"pb_setup_ads", "pb_VideoResurrectionUse", "rv_ad_show", "pb_rv_ad_show", "rv_ad_reward",
                               "pb_rv_ad_reward", "rv_ad_revenue", "pb_rv_ad_close"}));
  // Two chains are checked because the order of the load reports against pb_setup_ads is not
  // fixed. They share rv_ad_show, which ties loading to showing.
  EXPECT_TRUE(reportedInOrder({"rv_ad_load", "pb_rv_ad_load", "rv_ad_loaded", "pb_rv_ad_loaded", "rv_ad_show"}));
  EXPECT_EQ(lastFields("rv_ad_revenue").at("ecpm"), "2500");
  EXPECT_EQ(Storage::getString(LOCALKEY::AD_ORIGIN, ""), "101") << "network name AppLovin";
  EXPECT_EQ(Storage::getInt(LOCALKEY::SHOW_REWARDAD_COUNT, 0), 1);
  EXPECT_EQ(Storage::getInt(LOCALKEY::CLOSE_AD_CT, 0), 1);
  // The list of thread ids is filled from the network's thread, so it is read under its mutex.
  std::lock_guard lock(maxNoticeThreadsMutex);
  ASSERT_FALSE(maxNoticeThreads.empty());
  for (std::thread::id id : maxNoticeThreads) EXPECT_NE(id, std::this_thread::get_id());
}

// Load() without a unit reuses the one given before. Both calls made before init collapse into a
// single request, and the counter goes up when that is sent, not when Load() is called.
TEST_F(MaxRewardedTest, ALoadBeforeInitIsSentOnceAfterTheInitNoticeAndALoadWhileReadyAsksNothing) {
  RecordingFront front;
  ads::MaxRewardVideo adapter(*max);
  adapter.setFront(front);
  adapter.Load("max-unit");
  adapter.Load();
  pass(1);
  EXPECT_EQ(max->loadRequests("max-unit"), 0);
  max->initialize();
  pass(0.1);
  EXPECT_EQ(max->loadRequests("max-unit"), 1);
  EXPECT_EQ(Storage::getInt(LOCALKEY::REQ_AD_CT, 0), 1);
  pass(1);
  EXPECT_EQ(front.notices, (std::vector<std::string>{"loaded", "cached"}));

  // An ad is ready now, so this call changes neither the request count, the stored counter nor the
  // reports.
  adapter.Load();
  pass(1);
  EXPECT_EQ(max->loadRequests("max-unit"), 1);
  EXPECT_EQ(Storage::getInt(LOCALKEY::REQ_AD_CT, 0), 1);
  EXPECT_EQ(reportsOf("rv_ad_load"), 1);
}

TEST_F(MaxRewardedTest, AShowWhileNoAdIsReadyStartsAtTheNextLoadedNoticeInBothModes) {
  max->initialize();
  pass(0.1);
  for (int fromLoaded : {0, 1}) {
    set("FromLoaded", fromLoaded);
    RecordingFront front;
    ads::MaxRewardVideo adapter(*max);
    adapter.setFront(front);
    // Each mode loads a unit of its own, max-unit-0 and then max-unit-1, so an ad of the first
    // round cannot serve the second.
    adapter.Load("max-unit-" + std::to_string(fromLoaded));
    adapter.Show();
    EXPECT_TRUE(adapter.isShowInLoaded());
    pass(1);
    EXPECT_FALSE(adapter.isShowInLoaded()) << "FromLoaded " << fromLoaded;
    EXPECT_EQ(front.notices, (std::vector<std::string>{"loaded", "cached", "shown", "rewarded", "closed"}));
  }
}

// The eCPM is the revenue times 100,000: 0.0123 gives 1230. It is both kept in the adapter and
// stored, here before any show.
TEST_F(MaxRewardedTest, RevenueSetsTheEcpmAndTheUnitOfTheImpression) {
  max->initialize();
  pass(0.1);
  max->core().scenario().defaults.revenue = 0.0123;
  max->core().scenario().defaults.paid = services::PaidWhen::BeforeShow;
  RecordingFront front;
  ads::MaxRewardVideo adapter(*max);
  adapter.setFront(front);
  adapter.Load("max-unit");
  pass(1);
  EXPECT_EQ(adapter.eCPM, 1230);
  EXPECT_EQ(Storage::getInt(LOCALKEY::ECPM, 0), 1230);
  EXPECT_EQ(adapter.ResId, "max-unit");
}

TEST_F(MaxRewardedTest, AClickPastTheClickLimitQuitsTheApp) {
  int quits = 0;
  sdk::protocolHooks().quit = [&quits] { ++quits; };
  set("DailyVideoClickLimit", nlohmann::ordered_json{3, 10});
  // Nine clicks are one short of the limit of 10, so the video is still allowed to play. Its first
  // click makes 10, and the second is not counted but starts the forced exit.
  RingStorage::day().setInt(LOCALKEY::ZR_DAILY_CLICK_AD_CT, 9);
  RingStorage::day().setInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 9);
  max->core().scenario().defaults.clicks = 2;  // the first reaches the limit, the second is past it
  startAds();
  pass(1);
  Answers answers;
  ad->ShowRewardVideo(std::nullopt, AD_FROM::SIGN_TX, answers.callback(), false);
  pass(0.1);
  EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::ZR_DAILY_CLICK_AD_CT), 10);
  EXPECT_EQ(reportsOf("pb_comm_forcedout"), 1);
  pass(2);
  EXPECT_EQ(quits, 1);
}

// Load() attaches the callbacks at once while the request waits for init. After the close they are
// detached, so isSetCallback() goes from true to false over one ad's life.
TEST_F(MaxRewardedTest, TheMaxInterstitialLoadsAfterInitAndDetachesAfterItsClose) {
  set("MaxInterstitialADId", "max-interstitial");
  RecordingFront front;
  ads::MaxInterstitial interstitial(*max, front);
  interstitial.Load();
  EXPECT_TRUE(interstitial.isSetCallback());
  pass(1);
  EXPECT_EQ(max->loadRequests("max-interstitial"), 0);
  max->initialize();
  pass(0.1);
  EXPECT_EQ(max->loadRequests("max-interstitial"), 1);
  pass(1);
  EXPECT_EQ(interstitial.OriginType, "101");
  interstitial.Show();
  pass(0.1);
  // Unlike the rewarded adapter, the interstitial sends no "cached" notice.
  EXPECT_EQ(front.notices, (std::vector<std::string>{"loaded", "shown", "closed"}));
  EXPECT_TRUE(interstitial.isClosed());
  EXPECT_FALSE(interstitial.isSetCallback());
}

}  // namespace
