/*
 * Scripts the simulated network or sets config switches, starts the ad manager, moves time on with
 * pass() or frames(), then checks load requests, presented ads and reported events. A script meant
 * for the first load has to be in place before startAds(), because loading begins there. Some
 * tests raise app state changes on the network directly, while the installed-manager test goes
 * through the engine's pause. The button test looks at no ad at all, just at which marks are
 * active.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdHooks.h"
#include "ads/buttons/AdButtons.h"
#include "ads/google/GGNativeAdCompt.h"
#include "ads/google/GGSplash.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "sdk/config/VoAppConfig.h"
#include "sdk/events/EventMgr.h"
#include "tests/ads/support/NetworkFixture.h"

// The interstitial, banner, app-open and native fronts over the simulated Google network, and the marks of
// video buttons.
namespace {

class FrontsTest : public adstest::NetworkFixture {
 protected:
  std::string interstitialUnit() const { return VoAppConfig::current().InterstitialPosId(); }
};

// A fill rate of 0 makes the load fail. Two minutes later the request count is still 1, so this
// front has no retry timer, and a show then presents nothing.
TEST_F(FrontsTest, AnInterstitialThatFailsToLoadStaysWithoutAdForTheRun) {
  google->core().scenario().units[interstitialUnit()] =
      adstest::scriptWith([](services::AdUnitScript& s) { s.fillRate = 0; });
  startAds();
  ASSERT_NE(ad->interstitialFront(), nullptr);
  pass(120);
  EXPECT_EQ(google->loadRequests(interstitialUnit()), 1);
  EXPECT_FALSE(ad->interstitialFront()->adapter()->holdsAd());
  ad->ShowInterstitial();
  EXPECT_TRUE(presenter.shown().empty());
}

TEST_F(FrontsTest, AnInterstitialThatFailsToShowOrClosesReloads) {
  // A script in nextLoads is taken by one load, so the 5012 show error hits the first ad and the
  // reload after it gets the default, working script.
  google->core().scenario().nextLoads[interstitialUnit()].push_back(
      adstest::scriptWith([](services::AdUnitScript& s) { s.showErrorCode = 5012; }));
  startAds();
  pass(1);
  EXPECT_EQ(google->loadRequests(interstitialUnit()), 1);
  ad->ShowInterstitial();
  pass(0.1);
  EXPECT_EQ(google->loadRequests(interstitialUnit()), 2) << "reloaded after the show failure";
  pass(1);
  ad->ShowInterstitial();
  pass(0.1);
  // Two shows were asked but one ad was presented, the second. The failed one leaves no trace in
  // the presenter.
  EXPECT_EQ(presenter.shown().size(), 1u);
  EXPECT_EQ(google->loadRequests(interstitialUnit()), 3) << "reloaded after the close";
}

TEST_F(FrontsTest, ShowInterstitialBeforeAnyLoadReportsItsShowWithoutEcpm) {
  // The ten-second delay keeps the first ShowInterstitial() ahead of the load's answer.
  google->core().scenario().units[interstitialUnit()] =
      adstest::scriptWith([](services::AdUnitScript& s) { s.loadDelaySeconds = 10; });
  startAds();
  ad->ShowInterstitial();
  EXPECT_TRUE(presenter.shown().empty());
  ASSERT_EQ(reportsOf("rv_ad_show"), 1);
  // Before a load the report carries adType alone. After it, the ecpm fields appear, with -1
  // standing for a value not yet known.
  EXPECT_EQ(lastFields("rv_ad_show"), (std::map<std::string, std::string>{{"adType", "INTERSTITIAL"}}));

  pass(10);
  EXPECT_EQ(lastFields("rv_ad_loaded").at("ecpm"), "-1");
  ad->ShowInterstitial();
  EXPECT_EQ(lastFields("rv_ad_show"),
            (std::map<std::string, std::string>{{"adType", "INTERSTITIAL"}, {"ecpm", "-1"}, {"ecpmLv", "-1"}}));
  EXPECT_EQ(presenter.shown().size(), 1u);
}

// One hour away is 3600 s, inside the limit of 14400 s, so the return to the foreground runs the
// show. Five hours is 18000 s, and the same return runs none.
TEST_F(FrontsTest, AnAppOpenAdRunsShowOnTheForegroundOnlyWithinFourHoursOfItsLoad) {
  set("IsOpenSplashAds", 1);
  const struct {
    double hoursAway;
    int shows;
  } cases[] = {{1, 1}, {5, 0}};
  for (const auto& c : cases) {
    // The previous round's manager is dropped before startAds(), so its app-open adapter cannot
    // also react to this round's state changes.
    ad.reset();
    startAds();
    ads::GGSplash* splash = ad->splashFront()->adapter();
    ASSERT_NE(splash, nullptr);
    pass(1);
    EXPECT_TRUE(ads::GGSplash::isLoaded());
    google->setAppState(services::gma::AppState::Background);
    clock->advance(c.hoursAway * 3600);
    google->setAppState(services::gma::AppState::Foreground);
    pass(0.1);
    EXPECT_EQ(splash->showCalls(), c.shows) << c.hoursAway << " h";
    // Ecpm and eCPM are two separate fields that differ in case alone. Here they hold 1 and -1, so
    // mixing them up changes the result.
    EXPECT_EQ(splash->Ecpm, 1);
    EXPECT_EQ(splash->eCPM, -1) << "the base field stays unknown";
  }
  EXPECT_TRUE(presenter.shown().empty()) << "an app-open Show() presents nothing";
}

TEST_F(FrontsTest, OnAFirstRunThereIsNoAppOpenAdapterAndNativeShowDoesNothing) {
  // The hook is replaced before startAds(), since the missing app-open adapter is settled by the
  // time the manager has started.
  ads::adHooks().isNewUser = [] { return true; };
  set("IsOpenSplashAds", 1);
  set("IsOpenNativeAds", 1);
  startAds();
  EXPECT_EQ(ad->splashFront()->adapter(), nullptr);
  ad->nativeFront()->show();
  ad->nativeFront()->showShort();
  EXPECT_EQ(ad->nativeFront()->normalAdapter(), nullptr);
  EXPECT_EQ(ad->nativeFront()->shortAdapter(), nullptr);
  for (const auto& [id, fields] : reports) EXPECT_FALSE(id == "rv_ad_load" && fields.at("adType") == "SPLASH");
}

// AndNativeAdID overrides the normal slot alone. With "one-id" configured the short slot still
// takes NativeShortPosId(), and an empty setting sends the normal slot back to NativePosId().
TEST_F(FrontsTest, NativeSlotsTakeTheirIdFromAndNativeAdIdOrTheAppConfiguration) {
  set("IsOpenNativeAds", 1);
  const VoAppConfig& app = VoAppConfig::current();
  const struct {
    const char* configured;
    std::string normal;
    std::string shortId;
  } cases[] = {{"one-id", "one-id", app.NativeShortPosId()}, {"", app.NativePosId(), app.NativeShortPosId()}};
  startAds();
  ads::NativeAd& native = *ad->nativeFront();
  // Both rounds use the same front without hiding in between, so a later show() has to pick up the
  // changed id.
  for (const auto& c : cases) {
    set("AndNativeAdID", c.configured);
    native.show();
    native.showShort();
    ASSERT_NE(native.normalAdapter(), nullptr);
    EXPECT_EQ(native.normalAdapter()->AdIdStr, c.normal) << c.configured;
    EXPECT_EQ(native.shortAdapter()->AdIdStr, c.shortId) << c.configured;
  }
  // Type 1 is the short slot, and the normal one must survive it until HideAll().
  native.HideByType(1);
  EXPECT_EQ(native.shortAdapter(), nullptr);
  EXPECT_NE(native.normalAdapter(), nullptr);
  native.HideAll();
  EXPECT_EQ(native.normalAdapter(), nullptr);
}

// The banner has three stages: no front while IsOpenAds is 0, an adapter without a request after
// preLoadAds(), and the first request at show().
TEST_F(FrontsTest, TheBannerSwitchIsReadAloneAndABannerHiddenWhileLoadingIsDestroyed) {
  set("IsOpenAds", 0);
  set("IsOpenBannerAds", 1);
  makeAd();
  ad->preLoadAds();
  EXPECT_EQ(ad->bannerFront(), nullptr) << "ads off: no front at all";
  set("IsOpenAds", 1);
  ad->preLoadAds();
  ASSERT_NE(ad->bannerFront()->adapter(), nullptr);
  EXPECT_EQ(google->loadRequests(VoAppConfig::current().BannerPosId()), 0) << "no load before show";
  ad->bannerFront()->show();
  EXPECT_EQ(google->loadRequests(VoAppConfig::current().BannerPosId()), 1);
  // The load is still running when hide() is called. Its answer arrives during the following
  // second and must neither create a view nor report a loaded ad.
  ad->bannerFront()->hide();
  pass(1);
  EXPECT_FALSE(ad->bannerFront()->adapter()->hasView());
  EXPECT_EQ(reportsOf("rv_ad_loaded"), 0);

  // Shown and left: it loads, and a tap is the front's click.
  ad->bannerFront()->show();
  pass(1);
  EXPECT_EQ(lastFields("rv_ad_loaded").at("adType"), "BANNER");
  ad->bannerFront()->adapter()->view()->tap();
  pass(0.1);
  EXPECT_EQ(lastFields("rv_ad_click"),
            (std::map<std::string, std::string>{{"adType", "BANNER"}, {"ecpm", "-1"}, {"ecpmLv", "-1"}}));
}

class InstalledAdsTest : public adstest::AdsFixture {};

// Pausing alone must not show the ad. The show count rises from 0 to 1 when the app resumes.
TEST_F(InstalledAdsTest, TheAppsPauseAndResumeReachTheAppOpenAdAsBackgroundAndForeground) {
  set("IsOpenSplashAds", 1);
  ads::install();
  ads::Ad& ad = *ads::installedAd();
  ad.preLoadAds();
  pass(2);
  ads::GGSplash* splash = ad.splashFront()->adapter();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(ads::GGSplash::isLoaded());
  engine::setApplicationPaused(true);
  pass(0.1);
  EXPECT_EQ(splash->showCalls(), 0);
  engine::setApplicationPaused(false);
  pass(0.1);
  EXPECT_EQ(splash->showCalls(), 1);
}

TEST_F(InstalledAdsTest, TheNativeCardGrowsIntoViewATenthOfASecondAfterShow) {
  // The template below names GGNativeAdCompt as a component type, so the ad types are registered
  // before it is instantiated.
  ads::registerAdTemplateTypes();
  engine::registerTemplate("Tests/NativeCard", nlohmann::json::parse(R"({
    "name": "Card", "components": [{"type": "RectTransform"}, {"type": "GGNativeAdCompt", "fields": {"Icon": "Icon"}}],
    "children": [{"name": "Icon"}]})"));
  engine::SceneObject* card = engine::instantiate("Tests/NativeCard");
  ASSERT_NE(card, nullptr);
  ads::GGNativeAdCompt* compt = ads::GGNativeAdCompt::Ins();
  ASSERT_NE(compt, nullptr);
  EXPECT_FALSE(card->activeSelf());
  compt->Show();
  int frame = 0;
  // Counts the frames until the card turns active. The cap of 30 ends the loop if it never does,
  // and the activeness is then caught by the scale checks.
  for (; frame < 30 && !card->activeSelf(); ++frame) frames(1);
  EXPECT_GE(frame, 6) << "about a tenth of a second";
  EXPECT_LT(card->transform().localScale().x, 0.5f) << "it starts from nothing";
  float largest = 0;
  // Keeps the peak scale over 30 frames: the ease must pass 1 on the way and still settle on
  // exactly 1.
  for (int i = 0; i < 30; ++i, frames(1)) largest = std::max(largest, card->transform().localScale().x);
  EXPECT_GT(largest, 1.0f) << "the ease overshoots";
  EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.0f);
  compt->Hide();
  EXPECT_FALSE(card->activeSelf());
}

class AdButtonsTest : public adstest::AdsFixture {};

// Video marks need both switches off, and the no-video marks are their opposite. Panel marks
// follow the hide switch alone: with skip 1 and hide 0 the button's video mark is off while the
// panel's stays on.
TEST_F(AdButtonsTest, VideoMarksFollowTheSkipAndHideSwitchesAndEmptySlotsAreSkipped) {
  const struct {
    int skip, hide;
    bool videoMarks, noVideoMarks, panelMarks;
  } cases[] = {
      {1, 0, false, true, true},
      {0, 1, false, true, false},
      {0, 0, true, false, true},
  };
  for (const auto& c : cases) {
    set("IsSkipVideoAds", c.skip);
    set("IsHideVideoIcon", c.hide);
    engine::SceneObject& root = engine::createObject("Button");
    // The object stays inactive while its components get their lists, so the marks are there when
    // it is activated.
    root.setActive(false);
    engine::SceneObject& mark = engine::createObject("VideoMark", &root);
    engine::SceneObject& noMark = engine::createObject("NoVideoMark", &root);
    engine::SceneObject& panelMark = engine::createObject("PanelMark", &root);
    auto& button = root.addComponent<ads::AdButtonStatus>();
    // An empty slot stands before a mark in one list and after it in the other, so skipping it
    // must not end the walk.
    button.adIcons = {{}, &mark};
    button.noAdIcons = {&noMark, {}};
    root.addComponent<ads::VideoIconMgr>().AdIcons = {{}, &panelMark};
    root.setActive(true);
    frames(1);
    EXPECT_EQ(mark.activeSelf(), c.videoMarks) << c.skip << c.hide;
    EXPECT_EQ(noMark.activeSelf(), c.noVideoMarks) << c.skip << c.hide;
    EXPECT_EQ(panelMark.activeSelf(), c.panelMarks) << c.skip << c.hide;

    // A change afterwards shows only when the button hears of it.
    set("IsHideVideoIcon", 1 - c.hide);
    frames(1);
    EXPECT_EQ(mark.activeSelf(), c.videoMarks);
    EventMgr::ins().send("UpdateADIconView");
    // hide has been flipped, so the mark shows if hide was 1 and skip is 0. For {0, 1} it turns
    // on, for {0, 0} it turns off. No frame runs in between: the event takes effect within send().
    EXPECT_EQ(mark.activeSelf(), c.hide == 1 && c.skip == 0);
    engine::destroy(root);
    frames(1);
  }
}

}  // namespace
