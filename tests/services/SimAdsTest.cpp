/*
 * Runs the two simulated ad services against scripts that decide fill, delay, errors, payment and
 * how a show ends. The fixture supplies the clock and the dispatch: a request becomes due on that
 * clock, update() queues its answer, and a drain of the queue runs it. Tests move through these
 * stages with step(), or by hand when they need to look in between. Notices are recorded as short
 * strings, so one comparison checks both their content and their order. The last tests read
 * scripts from JSON and run a service on real engine frames.
 */
#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/AdScenario.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/SimGoogleAds.h"
#include "platform/services/SimMax.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

// The simulated ad networks answer from their scripts, later and on the main thread only.
namespace {

using services::AdKind;
using services::AdUnitScript;
using services::PaidWhen;
using Events = std::vector<std::string>;

// A clock the test moves, and the notices drained by hand.
template <typename Service>
class SimFixture : public ::testing::Test {
 protected:
  // The member initialisers have already run here, so the service exists before it is attached.
  SimFixture() { attach(*service); }
  // Both functions capture the fixture, so the service reads the test's clock at each call and
  // puts its notices into the test's queue.
  void attach(Service& s) {
    s.core().setClock([this] { return now; });
    s.core().setDispatch([this](std::function<void()> notice) { queue.post(std::move(notice)); });
  }
  // Moves the clock, lets the service start what is due, then runs the notices as the next frame would.
  void step(double seconds) {
    // The order matters: update() acts on what is due at the new time, and the drain then runs
    // what it queued. A step of 0 only delivers what is already due or waiting.
    now += seconds;
    service->core().update();
    queue.drain();
  }
  // Replaces the unit's standing script as a whole; nothing is kept from an earlier one.
  void script(const std::string& unit, AdUnitScript s) { service->core().scenario().units[unit] = std::move(s); }

  double now = 0;
  services::MainThreadQueue queue;
  // Declared after the clock and the queue that its functions use, so it is destroyed before them.
  std::unique_ptr<Service> service = std::make_unique<Service>();
  Events events;
};

// --- Google-like ---

using SimGoogleAdsTest = SimFixture<services::gma::SimGoogleAds>;

// Loads a rewarded ad of the unit and shows it once loaded, recording every answer and notice.
std::shared_ptr<services::gma::FullScreenAd> loadAndShow(services::gma::SimGoogleAds& service, const std::string& unit,
                                                         Events& events, const std::function<void(double)>& step) {
  // Keeps the ad alive after the load callback has returned.
  std::shared_ptr<services::gma::FullScreenAd> held;
  service.load(AdKind::Rewarded, unit, [&](auto ad, auto error) {
    if (error) events.push_back("load failed " + std::to_string(error->code) + " " + error->message);
    if (!ad) return;
    events.push_back("loaded " + ad->mediationAdapterClassName().value_or("(none)"));
    held = ad;
    // The handlers are attached inside the load callback, so that a payment reported before the
    // show still finds them.
    ad->onOpened = [&] { events.push_back("opened"); };
    ad->onImpression = [&] { events.push_back("impression"); };
    ad->onClosed = [&] { events.push_back("closed"); };
    ad->onFailedToShow = [&](const services::gma::AdError& e) { events.push_back("failed " + std::to_string(e.code)); };
    ad->onPaid = [&](const services::gma::AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros)); };
  });
  // Long enough for the default load delay, so the answer has come when this returns, unless the
  // script never answers.
  step(10);
  // An ad that failed to load or says it cannot be shown leaves no show entry at all, which tells
  // it apart from a show that fails.
  if (held && held->canShow()) {
    events.push_back("show");
    held->show([&] { events.push_back("reward"); });
    // Delivers the notices that show() queued, without moving the clock.
    step(0);
  }
  return held;
}

TEST_F(SimGoogleAdsTest, ARewardedAdAnswersAfterItsDelayAndShowsInTheProtocolsOrder) {
  AdUnitScript s;
  s.loadDelaySeconds = 2;
  script("unit-a", s);
  std::shared_ptr<services::gma::FullScreenAd> ad;
  service->load(AdKind::Rewarded, "unit-a", [&](auto loaded, auto) { ad = loaded; });
  // Just short of the two-second delay.
  step(1.9);
  EXPECT_FALSE(ad);
  // Does the parts of step() by hand, to look between update() and the drain.
  now += 0.1;
  service->core().update();
  EXPECT_FALSE(ad) << "the answer waits for the drain";
  queue.drain();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->unitId(), "unit-a");
  EXPECT_EQ(service->loadRequests("unit-a"), 1);
}

TEST_F(SimGoogleAdsTest, ScriptsDecideFillValueAndHowTheShowGoes) {
  // Each case edits a script that starts from the defaults, so a row states only what differs.
  struct Case {
    const char* name;
    std::function<void(AdUnitScript&)> edit;
    Events expected;
  };
  const std::string admob = "loaded com.google.ads.mediation.admob.AdMobAdapter";
  // Watched to the end, the order is opened, impression, reward, paid, closed. Closing early drops
  // only the reward: the impression is still paid. Paying before the show moves that entry ahead
  // of it, and a show failure replaces everything after the show.
  const std::vector<Case> cases = {
      {"watched to the end",
       [](AdUnitScript&) {},
       {admob, "show", "opened", "impression", "reward", "paid 25000", "closed"}},
      {"closed early",
       [](AdUnitScript& s) { s.watchToEnd = false; },
       {admob, "show", "opened", "impression", "paid 25000", "closed"}},
      {"paid before the show",
       [](AdUnitScript& s) { s.paid = PaidWhen::BeforeShow; },
       {admob, "paid 25000", "show", "opened", "impression", "reward", "closed"}},
      {"never paid",
       [](AdUnitScript& s) { s.paid = PaidWhen::Never; },
       {admob, "show", "opened", "impression", "reward", "closed"}},
      {"a show failure", [](AdUnitScript& s) { s.showErrorCode = 4015; }, {admob, "show", "failed 4015"}},
      {"cannot show", [](AdUnitScript& s) { s.canShow = false; }, {admob}},
      {"no fill",
       [](AdUnitScript& s) {
         // A fill rate of 0 makes every load fail with the code set here. The row sets no message,
         // so the expected text is the one the service gives by itself.
         s.fillRate = 0;
         s.loadErrorCode = 3;
       },
       {"load failed 3 No fill."}},
      {"no response information",
       [](AdUnitScript& s) { s.mediationClass = ""; },
       {"loaded (none)", "show", "opened", "impression", "reward", "paid 25000", "closed"}},
      {"filled through another network",
       [](AdUnitScript& s) { s.mediationClass = "com.applovin.mediation.Adapter"; },
       {"loaded com.applovin.mediation.Adapter", "show", "opened", "impression", "reward", "paid 25000", "closed"}},
      {"a load that never answers", [](AdUnitScript& s) { s.loadNeverAnswers = true; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdUnitScript s;
    c.edit(s);
    script("unit", s);
    // The cases share one service and one list, so the entries of the case before must go.
    events.clear();
    auto ad = loadAndShow(*service, "unit", events, [this](double seconds) { step(seconds); });
    // A long wait after the show, so that a notice sent twice or late, or an answer from the
    // script that never answers, would appear in the list.
    step(1000);
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(SimGoogleAdsTest, QueuedLoadScriptsComeFirstAndTheFillRateIsSeeded) {
  AdUnitScript failing;
  failing.fillRate = 0;
  failing.loadErrorCode = 2;
  failing.loadErrorMessage = "Network error.";
  // Scripts queued here are used up one per load and come before the standing script: the first
  // load fails with this one, the second fills by default.
  service->core().scenario().nextLoads["unit"] = {failing};
  loadAndShow(*service, "unit", events, [this](double seconds) { step(seconds); });
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "load failed 2 Network error.");
  events.clear();
  loadAndShow(*service, "unit", events, [this](double seconds) { step(seconds); });
  EXPECT_EQ(events.front(), "loaded com.google.ads.mediation.admob.AdMobAdapter");

  // Each call builds a new service from the seed alone, so the pattern depends on nothing left
  // over from an earlier call.
  auto fills = [](std::uint32_t seed) {
    services::AdScenario scenario;
    scenario.seed = seed;
    scenario.defaults.fillRate = 0.5;
    // Without a delay all 200 loads are due at once, and a single update and drain answer them.
    scenario.defaults.loadDelaySeconds = 0;
    services::gma::SimGoogleAds sim(scenario);
    services::MainThreadQueue own;
    sim.core().setDispatch([&](std::function<void()> notice) { own.post(std::move(notice)); });
    std::string pattern;
    for (int i = 0; i < 200; ++i) {
      sim.load(AdKind::Rewarded, "u", [&](auto ad, auto) { pattern += ad ? '1' : '0'; });
    }
    sim.core().update();
    own.drain();
    return pattern;
  };
  std::string first = fills(7);
  EXPECT_EQ(first.size(), 200u);
  EXPECT_EQ(fills(7), first);
  EXPECT_NE(fills(8), first);
  auto filled = std::count(first.begin(), first.end(), '1');
  // A rate of 0.5 gives about 100 fills in 200, with a standard deviation of about 7, so these
  // limits lie more than five deviations out. They reject a rate that is ignored, not an unlucky
  // seed.
  EXPECT_GT(filled, 60);
  EXPECT_LT(filled, 140);
}

TEST_F(SimGoogleAdsTest, NoticesPostedFromThreadsTakeEffectOnlyAtTheDrainOnTheMainThread) {
  service->core().setNoticesFromThreads(true);
  std::thread::id answeredOn;
  service->load(AdKind::Rewarded, "unit", [&](auto, auto) { answeredOn = std::this_thread::get_id(); });
  now += 10;
  service->core().update();  // the answer is posted by the network's thread, waited for here
  // Still the empty id: the network's thread has posted the answer but not run the callback.
  EXPECT_EQ(answeredOn, std::thread::id());
  EXPECT_EQ(queue.pending(), 1u);
  queue.drain();
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(SimGoogleAdsTest, NoticesPostedFromTheNetworksThreadKeepTheirOrder) {
  service->core().setNoticesFromThreads(true);
  Events order;
  // Enough items that posting each from a thread of its own, without waiting, would most likely
  // mix up the order.
  for (int i = 0; i < 200; ++i) service->runOnMainThread([&order, i] { order.push_back(std::to_string(i)); });
  step(0);
  ASSERT_EQ(order.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], std::to_string(i));
}

TEST_F(SimGoogleAdsTest, NothingArrivesAfterTheAdOrTheServiceIsDestroyed) {
  std::shared_ptr<services::gma::FullScreenAd> ad;
  service->load(AdKind::Rewarded, "unit", [&](auto loaded, auto) { ad = loaded; });
  step(10);
  ASSERT_TRUE(ad);
  ad->onOpened = [&] { events.push_back("opened"); };
  ad->onClosed = [&] { events.push_back("closed"); };
  // Shown, then destroyed before the notices reached the main thread.
  ad->show([&] { events.push_back("reward"); });
  // The show has queued its notices, the reward among them. Destroying the ad must silence them
  // all, so a caller may drop an ad without clearing its handlers first.
  ad->destroy();
  queue.drain();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad->canShow());

  bool answered = false;
  service->load(AdKind::Interstitial, "unit", [&](auto, auto) { answered = true; });
  now += 10;
  service->core().update();
  // The answer is already queued when the service goes, so the drain runs a notice whose sender no
  // longer exists. It must not reach the callback.
  service.reset();
  queue.drain();
  EXPECT_FALSE(answered);
  // The test still owns the ad object, which has to notice by itself that its service has gone.
  EXPECT_FALSE(ad->canShow());
  ad->show();  // the service is gone: nothing, no crash
}

TEST_F(SimGoogleAdsTest, InitialisationReportsEachAdapterAndAppStateReachesSubscribers) {
  service->core().scenario().initDelaySeconds = 1;
  service->core().scenario().adapters = {{"adapter.A", true, "Ready"}, {"adapter.B", false, "Timeout"}};
  std::vector<services::AdapterState> states;
  service->initialize([&](const std::vector<services::AdapterState>& s) { states = s; });
  // Half of the one-second start delay; the second half step completes it.
  step(0.5);
  EXPECT_TRUE(states.empty());
  step(0.5);
  ASSERT_EQ(states.size(), 2u);
  // An adapter that failed is still reported, with its own description, and does not hold back the
  // start.
  EXPECT_FALSE(states[1].ready);
  EXPECT_EQ(states[1].description, "Timeout");

  std::vector<services::gma::AppState> seen;
  int subscription = service->subscribeAppState([&](services::gma::AppState s) { seen.push_back(s); });
  service->setAppState(services::gma::AppState::Background);
  service->setAppState(services::gma::AppState::Foreground);
  // A change of app state is a notice like the others and waits for the drain.
  EXPECT_TRUE(seen.empty());
  queue.drain();
  EXPECT_EQ(seen, (std::vector{services::gma::AppState::Background, services::gma::AppState::Foreground}));
  service->setAppState(services::gma::AppState::Background);
  // Unsubscribing while the notice is queued also stops that notice, so the count stays at two.
  service->unsubscribeAppState(subscription);
  queue.drain();
  EXPECT_EQ(seen.size(), 2u);

  bool ran = false;
  // Even when called on the main thread the work is queued, never run inside the call.
  service->runOnMainThread([&] { ran = true; });
  EXPECT_FALSE(ran);
  queue.drain();
  EXPECT_TRUE(ran);
}

TEST_F(SimGoogleAdsTest, ABannerLoadsAndATapOpensIt) {
  auto banner = service->createBanner("banner");
  banner->onLoaded = [&] { events.push_back("loaded"); };
  banner->onPaid = [&](const services::gma::AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros)); };
  banner->onOpened = [&] { events.push_back("opened"); };
  banner->onClosed = [&] { events.push_back("closed"); };
  // A tap before the load leaves no entry, so the list below holds a single opened and closed
  // pair.
  banner->tap();  // not loaded yet: nothing
  banner->load();
  step(10);
  // One tap gives both notices, as if the user went to the ad's page and came back.
  banner->tap();
  queue.drain();
  EXPECT_EQ(events, (Events{"loaded", "paid 25000", "opened", "closed"}));

  auto late = service->createBanner("banner");
  bool loaded = false;
  late->onLoaded = [&] { loaded = true; };
  late->load();
  // Destroyed between the request and its answer, so the load notice must not come.
  late->destroy();
  step(10);
  EXPECT_FALSE(loaded);
}

// --- MAX-like ---

using SimMaxTest = SimFixture<services::max::SimMax>;

// Builds a listener that writes each notice as one short string. It keeps a reference to the list,
// which must therefore outlive the listener's registration.
services::max::RewardedListener recorder(Events& events) {
  services::max::RewardedListener l;
  l.loaded = [&](const std::string& u, const services::max::AdInfo& i) {
    events.push_back("loaded " + u + " " + i.networkName);
  };
  l.loadFailed = [&](const std::string&, const services::max::ErrorInfo& e) {
    events.push_back("load failed " + std::to_string(e.code));
  };
  l.displayFailed = [&](const std::string&, const services::max::ErrorInfo& e, const services::max::AdInfo&) {
    events.push_back("display failed " + std::to_string(e.code));
  };
  l.displayed = [&](const std::string&, const services::max::AdInfo&) { events.push_back("displayed"); };
  l.clicked = [&](const std::string&, const services::max::AdInfo&) { events.push_back("clicked"); };
  l.hidden = [&](const std::string&, const services::max::AdInfo&) { events.push_back("hidden"); };
  l.rewardReceived = [&](const std::string&, const std::string& label, int amount, const services::max::AdInfo&) {
    events.push_back("reward " + label + " " + std::to_string(amount));
  };
  l.revenuePaid = [&](const std::string&, const services::max::AdInfo& i) {
    // Scaled to a whole number so that it prints without floating-point digits: 0.025 becomes
    // 2500.
    events.push_back("revenue " + std::to_string(static_cast<int>(i.revenue * 100000)));
  };
  return l;
}

TEST_F(SimMaxTest, LoadsWaitForTheStartAndAReadyAdIsNotLoadedAgain) {
  engine::LogCapture log;
  service->addRewardedListener(recorder(events));
  service->loadRewarded("rv");
  // A load before the start is dropped with a log line, not kept for later, so the unit has to be
  // asked for again once the service is initialised.
  EXPECT_EQ(service->loadRequests("rv"), 0);
  EXPECT_TRUE(log.containsText("before the service was initialised"));

  service->core().scenario().initDelaySeconds = 2;
  int initialised = 0;
  int id = service->addInitializedListener([&] { ++initialised; });
  service->setSdkKey("key-1");
  service->initialize();
  // A second call during the start must not start again: the listener is told once.
  service->initialize();
  step(1);
  EXPECT_FALSE(service->isInitialized());
  // Completes the two-second start delay.
  step(1);
  EXPECT_TRUE(service->isInitialized());
  EXPECT_EQ(initialised, 1);
  service->removeInitializedListener(id);
  EXPECT_EQ(service->sdkKey(), "key-1");

  service->loadRewarded("rv");
  service->loadRewarded("rv");  // loading: nothing more asked
  step(10);
  EXPECT_TRUE(service->isRewardedReady("rv"));
  service->loadRewarded("rv");  // ready: nothing asked
  // Three calls since the start, one request: a unit that is loading or ready ignores further
  // loads.
  EXPECT_EQ(service->loadRequests("rv"), 1);
  EXPECT_EQ(events, (Events{"loaded rv AppLovin"}));
}

TEST_F(SimMaxTest, ShowsFollowTheirScript) {
  struct Case {
    const char* name;
    std::function<void(AdUnitScript&)> edit;
    Events expected;
  };
  // In "reward reward 1" the first word comes from recorder() and the rest is the reward's label
  // and amount. Clicks come after the display and before the reward, and a script without clicks
  // gives none.
  const std::vector<Case> cases = {
      {"watched with two clicks",
       [](AdUnitScript& s) {
         s.clicks = 2;
         s.revenue = 0.0123;
       },
       {"loaded rv AppLovin", "displayed", "clicked", "clicked", "reward reward 1", "revenue 1230", "hidden"}},
      {"closed early",
       [](AdUnitScript& s) { s.watchToEnd = false; },
       {"loaded rv AppLovin", "displayed", "revenue 2500", "hidden"}},
      {"revenue before the show",
       [](AdUnitScript& s) { s.paid = PaidWhen::BeforeShow; },
       {"loaded rv AppLovin", "revenue 2500", "displayed", "reward reward 1", "hidden"}},
      {"a display failure",
       [](AdUnitScript& s) { s.showErrorCode = 5012; },
       {"loaded rv AppLovin", "display failed 5012"}},
      {"no fill",
       [](AdUnitScript& s) {
         s.fillRate = 0;
         s.loadErrorCode = 204;
       },
       {"load failed 204"}},
      {"another network",
       [](AdUnitScript& s) { s.networkName = "Google AdMob"; },
       {"loaded rv Google AdMob", "displayed", "reward reward 1", "revenue 2500", "hidden"}},
  };
  // Loads are refused until the service has started, so this has to come before the cases.
  service->initialize();
  step(1);
  // One listener serves all cases; a listener per case would record every notice several times.
  int listener = service->addRewardedListener(recorder(events));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdUnitScript s;
    c.edit(s);
    script("rv", s);
    events.clear();
    service->loadRewarded("rv");
    step(10);
    // A load that did not fill leaves nothing to show, so that case ends with its load failure.
    if (service->isRewardedReady("rv")) service->showRewarded("rv");
    // Showing uses up the ad at once, before its notices are drained and even if the display
    // fails, so each case has to load again.
    EXPECT_FALSE(service->isRewardedReady("rv"));
    step(0);
    EXPECT_EQ(events, c.expected);
  }
  // A removed listener hears nothing more, even of notices already on their way.
  service->loadRewarded("rv");
  step(10);
  events.clear();
  service->showRewarded("rv");
  // Removed after the show has queued its notices but before the drain delivers them.
  service->removeRewardedListener(listener);
  step(0);
  EXPECT_TRUE(events.empty());
}

TEST_F(SimMaxTest, InterstitialsUseTheirOwnListeners) {
  service->initialize();
  step(1);
  services::max::InterstitialListener l;
  l.loaded = [&](const std::string&, const services::max::AdInfo&) { events.push_back("loaded"); };
  l.displayed = [&](const std::string&, const services::max::AdInfo&) { events.push_back("displayed"); };
  l.hidden = [&](const std::string&, const services::max::AdInfo&) { events.push_back("hidden"); };
  service->addInterstitialListener(l);
  // Writes to the same list, so an interstitial notice that reached the rewarded listeners would
  // add an entry and break the comparison.
  service->addRewardedListener(recorder(events));
  service->loadInterstitial("iv");
  step(10);
  ASSERT_TRUE(service->isInterstitialReady("iv"));
  // Readiness is kept by kind: a loaded interstitial does not count as a rewarded ad.
  EXPECT_FALSE(service->isRewardedReady("iv"));
  service->showInterstitial("iv");
  step(0);
  EXPECT_EQ(events, (Events{"loaded", "displayed", "hidden"}));
}

// --- the scenario section ---

TEST(AdScenario, ReadsScriptsAndKeepsDefaultsForUnusableMembers) {
  engine::LogCapture log;
  auto scenario = services::readAdScenario(nlohmann::json::parse(R"({
    "seed": 9, "initDelaySeconds": 0.25,
    "adapters": [{"name": "a", "ready": false}, {"ready": true}, "b"],
    "default": {"loadDelaySeconds": 2, "paid": "before"},
    "units": {
      "u1": {"fillRate": 0.25, "paidMicros": 9, "showErrorCode": 4015, "networkName": "Mintegral", "clicks": 1,
             "revenue": 0.0029, "watchToEnd": false, "loadNeverAnswers": true, "mediationClass": ""},
      "u2": {"fillRate": 1.5, "loadDelaySeconds": -1, "paid": "sometimes", "clicks": "2",
             "loadErrorCode": 99999999999, "revenue": "much"},
      "u3": [1, 2]
    }})"));
  EXPECT_EQ(scenario.seed, 9u);
  EXPECT_EQ(scenario.initDelaySeconds, 0.25);
  // Only the first entry is usable. The second has no name and the third is not an object; both
  // are left out with a warning.
  ASSERT_EQ(scenario.adapters.size(), 1u);
  EXPECT_EQ(scenario.adapters[0].name, "a");
  EXPECT_FALSE(scenario.adapters[0].ready);

  const AdUnitScript& u1 = scenario.standing("u1");
  EXPECT_EQ(u1.fillRate, 0.25);
  EXPECT_EQ(u1.loadDelaySeconds, 2);  // from the default script
  EXPECT_EQ(u1.paid, PaidWhen::BeforeShow);
  EXPECT_EQ(u1.paidMicros, 9);
  EXPECT_EQ(u1.showErrorCode, 4015);
  EXPECT_EQ(u1.networkName, "Mintegral");
  // The unit's own revenue wins over its paidMicros of 9.
  EXPECT_EQ(u1.revenueUnits(), 0.0029);
  EXPECT_FALSE(u1.watchToEnd);
  EXPECT_TRUE(u1.loadNeverAnswers);
  EXPECT_EQ(u1.mediationClass, "");

  // Every unusable member of u2 keeps the default's value, with one line each; u3 is served by the default.
  const AdUnitScript& u2 = scenario.standing("u2");
  EXPECT_EQ(u2.fillRate, 1.0);
  // An unusable value falls back to the file's default script, here 2 seconds, and not to the
  // built-in delay.
  EXPECT_EQ(u2.loadDelaySeconds, 2);
  EXPECT_EQ(u2.paid, PaidWhen::BeforeShow);
  EXPECT_EQ(u2.clicks, 0);
  // The number in the file does not fit a 32-bit int, so it is refused rather than cut down.
  EXPECT_EQ(u2.loadErrorCode, 3);
  // Without a usable revenue the amount is 0.025, which is 25000 micros.
  EXPECT_EQ(u2.revenueUnits(), 0.025);
  // Compares addresses: a unit without a usable script gets the default script itself, not a copy.
  EXPECT_EQ(&scenario.standing("u3"), &scenario.defaults);
  // Two adapters, six members of u2, and u3 for not being an object.
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 2 + 6 + 1);
  EXPECT_TRUE(log.containsText("unit u2 \"fillRate\" is not usable (1.5)"));
}

TEST(AdScenario, TheShippedDefaultFillsAndAMissingSectionGivesTheBuiltInOne) {
  engine::LogCapture log;
  auto shipped = services::loadAdScenario(std::string(MATCH3_ASSETS_DIR) + "/config/ad-scenario.json");
  // The shipped file must read without a single complaint, which also makes the count below start
  // from zero.
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(shipped.defaults.fillRate, 1.0);
  EXPECT_FALSE(shipped.defaults.loadNeverAnswers);
  EXPECT_EQ(shipped.defaults.showErrorCode, 0);
  EXPECT_EQ(shipped.adapters.size(), 2u);

  // The same file with a section name it does not contain, so the built-in scenario is used and
  // one warning logged.
  auto missing = services::loadAdScenario(std::string(MATCH3_ASSETS_DIR) + "/config/ad-scenario.json", "other");
  EXPECT_EQ(missing.defaults.fillRate, 1.0);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
}

TEST(SimAdFrames, AnAnswerComesInALaterFrameNeverInsideTheCall) {
  engine::reset();
  services::installMainThreadDrain();
  AdUnitScript instant;
  // Even without a delay the answer must not come inside load(), where a caller may not have
  // stored its own state yet.
  instant.loadDelaySeconds = 0;
  services::AdScenario scenario;
  scenario.defaults = instant;
  auto sim = std::make_unique<services::gma::SimGoogleAds>(scenario);
  // Installed after the drain, so in each frame the drain runs first. The first frame drains an
  // empty queue and then queues the answer; the second delivers it.
  sim->core().installFrameHook("services.simGoogleAds");
  bool answered = false;
  sim->load(AdKind::Rewarded, "u", [&](auto, auto) { answered = true; });
  EXPECT_FALSE(answered);
  engine::stepFrame(1.0f / 60);  // the drain runs before the service starts the answer
  EXPECT_FALSE(answered);
  engine::stepFrame(1.0f / 60);
  EXPECT_TRUE(answered);
  // The service removes its own frame hook when destroyed; left behind, the hook would call into a
  // dead object at the next frame.
  sim.reset();
  EXPECT_FALSE(engine::hasFrameHook(engine::FramePhase::LateUpdate, "services.simGoogleAds"));
  // The drain hook belongs to no object here, so the test has to remove it itself.
  engine::removeFrameHook(engine::FramePhase::LateUpdate, services::kMainThreadDrainHook);
}

}  // namespace
