/*
 * Tests the reward pool with scripted adapters, so that loads, failures, shows and closes happen
 * exactly when a test calls for them. A pool makes an adapter to load, show() picks a loaded one
 * or leaves the request waiting, and the adapter's notices lead to one answer for the caller. A
 * payment comes after a delay, hence the pass() calls before answers are checked. Daily counters
 * live in RingStorage and outlast a pool, so tests with several rounds have to reset or allow for
 * them.
 */
#include <gtest/gtest.h>

#include "ads/AdTexts.h"
#include "ads/RewardVideo.h"
#include "sdk/events/EventMgr.h"
#include "sdk/net/ProtocolHooks.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "tests/ads/support/AdsFixture.h"
#include "tests/sdk/support/ConfigFixture.h"

namespace {

using adstest::Answers;
using adstest::ScriptedAd;

class RewardPoolTest : public adstest::AdsFixture {
 protected:
  // A pool whose first adapter has loaded with that eCPM.
  void loadedPool(int ecpm = 100) {
    // makePool() already creates the first adapter and starts its load. Finishing that load may
    // add a refill adapter, depending on VideoCfg.
    pool = makePool();
    ASSERT_EQ(adapters->count(), 1u);
    adapters->made(0).finishLoad(ecpm);
  }
  // The newest adapter, which after loadedPool() is the refill if the pool has room for one. It
  // needs at least one adapter to exist.
  ScriptedAd& last() { return adapters->made(adapters->count() - 1); }

  std::unique_ptr<ads::RewardVideo> pool;
  Answers answers;
};

// The show limit is passed at 11 of 10, not at 10. The second click number refuses from 10 clicks
// on, however many shows there were. Below it, 5 clicks are too many for 2 shows but not for 3. A
// first number of 0 turns the click check off.
TEST_F(RewardPoolTest, TheDailyLimitsRefuseWithTheirTextAndAFalseAnswer) {
  const struct {
    const char* name;
    int limit;
    nlohmann::ordered_json clickLimit;
    int shows, clicks;
    bool plays;
  } cases[] = {
      {"10 shown of 10", 10, {0, 0}, 10, 0, true},          {"11 shown of 10", 10, {0, 0}, 11, 0, false},
      {"10 clicks at [3,10]", 60, {3, 10}, 100, 10, false}, {"5 clicks of 2 shows", 60, {3, 10}, 2, 5, false},
      {"5 clicks of 3 shows", 60, {3, 10}, 3, 5, true},     {"[0,10] never by clicks", 60, {0, 10}, 0, 50, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the list makes made(0) mean this round's first adapter.
    adapters->made_.clear();
    toasts.clear();
    answers.values.clear();
    set("DailyVideoLimit", c.limit);
    set("DailyVideoClickLimit", c.clickLimit);
    // The last round's show count is cleared before the pool is built, and this round's counts are
    // set after the load. The refusal under test is therefore that of show(), not of loading.
    RingStorage::day().setInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 0);
    loadedPool();
    RingStorage::day().setInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, c.shows);
    RingStorage::day().setInt(LOCALKEY::ZR_DAILY_CLICK_AD_CT, c.clicks);
    pool->show(std::nullopt, answers.callback());
    EXPECT_EQ(adapters->made(0).shows, c.plays ? 1 : 0);
    if (c.plays) {
      EXPECT_TRUE(answers.values.empty());
    } else {
      EXPECT_EQ(answers.values, std::vector<bool>{false});
      EXPECT_EQ(toastsOf(ads::adText("G_TIPS_30")), 1);
    }
  }
}

TEST_F(RewardPoolTest, AClickPastTheLimitCountsNothingAndQuitsTheAppTwoSecondsLater) {
  int quits = 0;
  sdk::protocolHooks().quit = [&quits] { ++quits; };
  set("DailyVideoClickLimit", nlohmann::ordered_json{3, 10});
  loadedPool();
  RingStorage::day().setInt(LOCALKEY::ZR_DAILY_CLICK_AD_CT, 9);
  RingStorage::day().setInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 9);
  // This click takes the counter from 9 to 10 and is still reported as a click.
  pool->OnAdClicked();
  EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::ZR_DAILY_CLICK_AD_CT), 10);
  EXPECT_EQ(reportsOf("pb_rv_ad_click"), 1);
  // The counter is already at 10, so this one is not counted, reports the forced exit and starts
  // the two-second wait for the quit.
  pool->OnAdClicked();
  EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::ZR_DAILY_CLICK_AD_CT), 10);
  EXPECT_EQ(reportsOf("pb_comm_forcedout"), 1);
  pass(1.5);
  EXPECT_EQ(quits, 0);
  pass(0.6);
  EXPECT_EQ(quits, 1);
}

TEST_F(RewardPoolTest, ARequestInsideTheBusyWindowOnlyReplacesTheCallback) {
  set("VideoCfg", "1,0,0,2");
  loadedPool(100);
  last().finishLoad(200);  // the refill after the first completion
  Answers first, second;
  pool->show(std::nullopt, first.callback());
  // Finds the adapter that was started by its show count, so the test does not depend on which one
  // was picked.
  ScriptedAd& playing = adapters->made(0).shows ? adapters->made(0) : adapters->made(1);
  clock->advance(2);
  pool->show(std::nullopt, second.callback());
  int started = 0;
  for (auto& made : adapters->made_) started += made->shows;
  EXPECT_EQ(started, 1) << "2 s after the start nothing else plays";
  playing.play(true);
  pass(1);
  // The second request took over the callback, so the first caller gets no answer at all, not even
  // false.
  EXPECT_TRUE(first.values.empty());
  EXPECT_EQ(second.values, std::vector<bool>{true});
}

// At 2 s a new request just swaps the callback. At 4 s the busy window is over, so the second
// loaded adapter is started although the first never closed.
TEST_F(RewardPoolTest, FourSecondsAfterTheStartTheChoiceRunsAgain) {
  set("VideoCfg", "1,0,0,2");
  loadedPool(100);
  last().finishLoad(200);
  pool->show(std::nullopt, answers.callback());
  clock->advance(4);
  pool->show(std::nullopt, answers.callback());
  int started = 0;
  for (auto& made : adapters->made_) started += made->shows;
  EXPECT_EQ(started, 2);
}

TEST_F(RewardPoolTest, TheTopEcpmWinsTheFirstOnATieLoadingOnesAreSkippedDeadOnesPruned) {
  // Builds adapters outside the pool's own list, so each block can hand _getTopEcpmVideo() an
  // exact list. That call also edits the list it is given.
  const auto ad = [this](int ecpm, bool loaded, bool timedOut = false) {
    auto made = std::make_shared<ScriptedAd>("unit-a", *pool);
    made->eCPM = ecpm;
    made->loaded = loaded;
    made->timedOut = timedOut;
    return made;
  };
  pool = makePool();
  {
    auto a = ad(500, true), b = ad(500, true);
    ads::RewardVideo::Pool list{a, b};
    EXPECT_EQ(pool->_getTopEcpmVideo(list), a.get());
  }
  {
    auto a = ad(500, true), b = ad(501, true);
    ads::RewardVideo::Pool list{a, b};
    EXPECT_EQ(pool->_getTopEcpmVideo(list), b.get());
  }
  {
    auto loading = ad(900, false), expired = ad(900, false, true), unknown = ad(-1, true);
    ads::RewardVideo::Pool list{loading, expired, nullptr, unknown};
    // The loading adapter has the higher eCPM but cannot play yet, so it is passed over and kept.
    // The timed-out one and the null entry are removed.
    EXPECT_EQ(pool->_getTopEcpmVideo(list), unknown.get()) << "-1 still beats none";
    EXPECT_EQ(list, (ads::RewardVideo::Pool{loading, unknown}));
  }
  {
    auto loading = ad(900, false);
    ads::RewardVideo::Pool list{loading};
    EXPECT_EQ(pool->_getTopEcpmVideo(list), nullptr);
  }
}

// The last number of VideoCfg caps the pool: with 3, each finished load adds an adapter until
// there are three. Of 500 and 501 the second wins, and its eCPM, level and origin are what gets
// stored.
TEST_F(RewardPoolTest, TheShownVideoIsTheTopOneAndItsValuesAreStored) {
  set("VideoCfg", "1,0,0,3");
  loadedPool(500);
  adapters->made(1).eCPM_Lv = "level1";
  adapters->made(1).OriginType = "102";
  adapters->made(1).finishLoad(501);
  ASSERT_EQ(adapters->count(), 3u) << "one more adapter per completion up to 3";
  pool->show(std::nullopt, answers.callback());
  EXPECT_EQ(adapters->made(1).shows, 1);
  EXPECT_EQ(Storage::getInt(LOCALKEY::ECPM, 0), 501);
  EXPECT_EQ(Storage::getString(LOCALKEY::ECPM_LV, ""), "level1");
  EXPECT_EQ(Storage::getString(LOCALKEY::AD_ORIGIN, ""), "102");
  EXPECT_EQ(pool->showingList().size(), 1u);
}

TEST_F(RewardPoolTest, ARequestWithNothingLoadedWaitsAndPlaysWhenTheLoadCompletes) {
  pool = makePool();
  pool->show(std::nullopt, answers.callback());
  EXPECT_EQ(toastsOf(ads::adText("G_TIPS_13", "3")), 1);
  EXPECT_EQ(adapters->made(0).shows, 0);
  EXPECT_TRUE(pool->isAutoShow());
  // The completed load starts the waiting video directly, with no second show() call.
  adapters->made(0).finishLoad();
  EXPECT_EQ(adapters->made(0).shows, 1);
  adapters->made(0).play(true);
  pass(1);
  EXPECT_EQ(answers.values, std::vector<bool>{true});
}

// The delay is 3 s plus 2 s per earlier failure, capped at 60. The 29th failure gives 3 + 2 × 28 =
// 59, and the 30th would give 61, so it becomes 60.
TEST_F(RewardPoolTest, RetriesWaitTwoSecondsMorePerFailureUpToAMinuteAndLoadResetsThem) {
  sdktest::logSdkLines();
  pool = makePool();
  // Reads the delay from the log line that OnError() writes. The log is cleared first so that an
  // older line cannot match, the 7 skips ",retry:", and -1 means no such line was written.
  const auto retryOf = [this] {
    log->clear();
    pool->OnError(nullptr, 3, "No fill.");
    for (const auto& line : log->lines()) {
      const auto at = line.text.find(",retry:");
      if (at != std::string::npos) return std::stoi(line.text.substr(at + 7));
    }
    return -1;
  };
  std::vector<int> delays;
  for (int i = 0; i < 31; ++i) delays.push_back(retryOf());
  EXPECT_EQ(delays[0], 3);
  EXPECT_EQ(delays[1], 5);
  EXPECT_EQ(delays[28], 59);
  EXPECT_EQ(delays[29], 60);
  EXPECT_EQ(delays[30], 60);
  pool->Load(std::nullopt, {});
  EXPECT_EQ(retryOf(), 3);
  // 31 failures from the loop and one after the reset.
  EXPECT_EQ(reportsOf("pb_rv_ad_load_failed"), 32);
  EXPECT_EQ(lastFields("pb_rv_ad_load_failed").at("ErrCode"), "3|No fill.");
}

TEST_F(RewardPoolTest, AFailedLoadIsRetriedAfterItsDelay) {
  pool = makePool();
  adapters->made(0).failLoad();
  // The failed adapter leaves the pool at once. Its replacement is made when the 3 s are over,
  // between 2.8 and 3.1.
  EXPECT_TRUE(pool->pool().empty());
  pass(2.8);
  EXPECT_EQ(adapters->count(), 1u);
  pass(0.3);
  EXPECT_EQ(adapters->count(), 2u);
}

// The first number of VideoRewardCfg is the delay in seconds and a second number of 1 pays even
// without a reward notice. A reward that arrives after the close but within the delay still
// counts.
TEST_F(RewardPoolTest, ThePaymentComesAfterTheDelayAndPaysWhatTheNetworkReported) {
  const struct {
    const char* cfg;
    bool rewarded;
    bool rewardAfterClose;
    bool paid;
  } cases[] = {
      {"2,0", true, false, true},
      {"2,0", false, false, false},
      {"2,1", false, false, true},
      {"2,0", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cfg) + (c.rewarded ? " rewarded" : "") + (c.rewardAfterClose ? " late" : ""));
    adapters->made_.clear();
    toasts.clear();
    answers.values.clear();
    set("VideoRewardCfg", c.cfg);
    loadedPool();
    pool->show(std::nullopt, answers.callback());
    adapters->made(0).play(c.rewarded);
    // play() has already closed the video, so this is the late notice. It must change the outcome
    // of a payment that is already waiting.
    if (c.rewardAfterClose) pool->OnRewarded(nullptr);
    pass(1.9);
    EXPECT_TRUE(answers.values.empty());
    pass(0.2);
    EXPECT_EQ(answers.values, std::vector<bool>{c.paid});
    EXPECT_EQ(toastsOf(ads::adText("G_TIPS_31")), c.paid ? 0 : 1);
  }
}

TEST_F(RewardPoolTest, AShowFailureOfThePlayingVideoAnswersFalseAtOnce) {
  loadedPool();
  pool->show(std::nullopt, answers.callback());
  adapters->made(0).failShow(5012, "busy");
  // No time passes before this check: a failed show skips the payment delay.
  EXPECT_EQ(answers.values, std::vector<bool>{false});
  EXPECT_EQ(toastsOf(ads::adText("G_TIPS_31")), 1);
  EXPECT_EQ(lastFields("pb_rv_ad_show_failed").at("ErrCode"), "5012|busy");
  EXPECT_FALSE(pool->isShowing());
  EXPECT_TRUE(pool->showingList().empty());
}

TEST_F(RewardPoolTest, AWaitingRequestIsAnsweredFalseWhenItsLoadFailsWithNoOtherLoadLeft) {
  pool = makePool();
  pool->show(std::nullopt, answers.callback());
  ASSERT_TRUE(pool->isAutoShow());
  // This was the one load the request was waiting for, so the caller is answered now instead of
  // being kept until a retry.
  adapters->made(0).failLoad();
  EXPECT_EQ(answers.values, std::vector<bool>{false});
  EXPECT_FALSE(pool->isAutoShow());
}

TEST_F(RewardPoolTest, AWaitingRequestKeepsWaitingWhileAnotherLoadRuns) {
  set("VideoCfg", "1,0,0,2");
  pool = makePool();
  pool->show(std::nullopt, answers.callback());  // nothing loaded: a second adapter starts loading
  ASSERT_EQ(adapters->count(), 2u);
  adapters->made(0).failLoad();
  EXPECT_TRUE(answers.values.empty());
  adapters->made(1).finishLoad();
  adapters->made(1).play(true);
  pass(1);
  EXPECT_EQ(answers.values, std::vector<bool>{true});
}

TEST_F(RewardPoolTest, ABackgroundLoadFailureNeverPaysAnEarlyClose) {
  set("VideoCfg", "1,0,0,2");
  loadedPool();
  pool->show(std::nullopt, answers.callback());  // takes adapter 0, refills with adapter 1
  ASSERT_GE(adapters->count(), 2u);
  // The failure belongs to the refill, not to the video on screen. It must neither end the showing
  // state nor count as a reward, so the early close below is answered false.
  adapters->made(1).failLoad();
  EXPECT_TRUE(pool->isShowing()) << "the playing video is still playing";
  adapters->made(0).play(false);
  pass(1);
  EXPECT_EQ(answers.values, std::vector<bool>{false});
}

// At 299 s the lapsed ad is left alone, and at 300 s resuming makes a second adapter. The leave
// time has to be stored before the clock moves.
TEST_F(RewardPoolTest, ResumeReloadsOnlyAfterFiveMinutesAway) {
  for (int away : {299, 300}) {
    SCOPED_TRACE(away);
    adapters->made_.clear();
    loadedPool();
    adapters->made(0).valid = false;  // its ad expired while away
    Storage::setInt(LOCALKEY::LAST_TIME_LEAVE, static_cast<int>(clock->unixSeconds()));
    clock->advance(away);
    EventMgr::ins().send(EVENT_KEY::ON_RESUME);
    EXPECT_EQ(adapters->count(), away >= 300 ? 2u : 1u);
  }
}

// With FromLoaded 1 the load completes at OnAdLoaded() and the later OnCached() must not complete
// it again. With 0 it completes at OnCached().
TEST_F(RewardPoolTest, FromLoadedCompletesALoadExactlyOnceInBothModes) {
  for (int fromLoaded : {0, 1}) {
    SCOPED_TRACE(fromLoaded);
    adapters->made_.clear();
    set("FromLoaded", fromLoaded);
    pool = makePool();
    int completions = 0;
    pool->Load(std::nullopt, [&completions] { ++completions; });
    ScriptedAd& ad = adapters->made(0);
    ad.loaded = true;
    pool->OnAdLoaded(&ad);
    EXPECT_EQ(completions, fromLoaded == 1 ? 1 : 0);
    pool->OnCached(&ad);
    EXPECT_EQ(completions, 1);
    // The day's counter is not reset between rounds, so it reads 1 after mode 0 and 2 after mode
    // 1.
    EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::ZR_DAILY_LOADED_AD_CT), fromLoaded + 1);
  }
}

TEST_F(RewardPoolTest, CountersFollowTheVideosLife) {
  loadedPool(250);
  // The eCPM is added to its total when the ad loads, before any show.
  EXPECT_EQ(Storage::getInt(LOCALKEY::ECPM_COUNT, 0), 250);
  pool->show(std::nullopt, answers.callback());
  adapters->made(0).play(true);
  EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT), 1);
  EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::DAILY_SHOW_REWARDAD_COUNT), 1);
  EXPECT_EQ(RingStorage::day().getInt(LOCALKEY::ZR_DAILY_CLOSE_AD_CT), 1);
  EXPECT_EQ(reportsOf("rv_ad_show"), 1);
  EXPECT_EQ(reportsOf("pb_rv_ad_reward"), 1);
  EXPECT_EQ(reportsOf("pb_rv_ad_close"), 1);
}

TEST_F(RewardPoolTest, VideosOffOrNoUnitStartNoLoad) {
  set("IsOpenVideoAds", 0);
  pool = makePool();
  // With videos off no adapter is made, so no load could ever finish a waiting request. show()
  // therefore has to answer false itself.
  EXPECT_EQ(adapters->count(), 0u);
  pool->show(std::nullopt, answers.callback());
  EXPECT_EQ(answers.values, std::vector<bool>{false});
}

// An empty factory and a network type without an adapter must end alike: the pool stays empty and
// the caller gets one false answer without waiting.
TEST_F(RewardPoolTest, ANetworkThatMakesNoAdapterAnswersAWaitingRequest) {
  const struct {
    const char* name;
    sdk::ports::ADType type;
    bool factoryMakesNone;
  } cases[] = {
      {"no Google adapter", sdk::ports::ADType::ADMob, true},
      {"no MAX adapter", sdk::ports::ADType::Applovin, true},
      {"an unknown network", sdk::ports::ADType(3), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    adapters->made_.clear();
    adapters->makeNone = c.factoryMakesNone;
    answers.values.clear();
    pool = makePool(c.type);
    pool->show(std::nullopt, answers.callback());
    EXPECT_TRUE(pool->pool().empty());
    EXPECT_EQ(answers.values, std::vector<bool>{false});
  }
}

}  // namespace
