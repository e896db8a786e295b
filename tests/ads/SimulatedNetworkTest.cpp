/*
 * Runs the reward pool against the simulated Google network, from the load request to the answer
 * its caller gets. The first test posts the network's notices from a thread into a queue and shows
 * that the pool changes state only when that queue is drained. The windowed test puts a modal
 * video over a real canvas and button, and checks input, drawing, game time and payment for an
 * early close and a full run. Both go through SimRewardAdapters, which turn the network's
 * callbacks into the notices the pool listens to.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdTexts.h"
#include "ads/RewardVideo.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/media/Renderer.h"
#include "platform/media/Sdl.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ModalAdPresenter.h"
#include "platform/services/SimGoogleAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayer.h"
#include "platform/ui/UiRenderer.h"
#include "tests/ads/support/AdsFixture.h"
#include "tests/ads/support/SimRewardAd.h"

// The pool over the simulated Google-like network, through a small adapter double.
namespace {

using adstest::Answers;

class SimulatedNetworkPoolTest : public adstest::AdsFixture {};

TEST_F(SimulatedNetworkPoolTest, ANoticePostedFromAThreadTakesEffectOnlyAfterTheNextDrain) {
  {
    services::gma::SimGoogleAds google;
    services::MainThreadQueue queue;
    double now = 0;
    google.core().setClock([&now] { return now; });
    google.core().setDispatch([&queue](std::function<void()> notice) { queue.post(std::move(notice)); });
    google.core().setNoticesFromThreads(true);
    // Constructing the pool already sends the first load request, so the clock and the dispatch
    // have to be set on the network before this line.
    ads::RewardVideo pool(sdk::ports::ADType::ADMob, std::make_shared<adstest::SimRewardAdapters>(google));
    ASSERT_EQ(google.loadRequests("unit-a"), 1);

    now = 5;
    google.core().update();  // the answer is posted by a thread of its own, joined here
    EXPECT_FALSE(pool.IsReady()) << "no notice inside the thread's post";
    queue.drain();
    EXPECT_TRUE(pool.IsReady());

    // A show's notices, still from the network's thread, arrive in their order.
    Answers answers;
    pool.show(std::nullopt, answers.callback());  // the scripted presenter plays it to its end at once
    google.core().update();
    EXPECT_EQ(reportsOf("pb_rv_ad_show"), 0);
    queue.drain();
    EXPECT_EQ(reportsOf("pb_rv_ad_show"), 1);
    EXPECT_EQ(reportsOf("pb_rv_ad_reward"), 1);
    // The notices alone do not answer the caller. The reward is paid after a delay, so a second of
    // frames has to pass first.
    pass(1);
    EXPECT_EQ(answers.values, std::vector<bool>{true});
  }
}

// The windowed game's video over a game screen with a button beneath it, drawn offscreen.
class WindowedVideoTest : public adstest::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    ui::uninstallUi();
    ui::setScreenSize(720, 1280);
    ui::installUi();
    engine::SceneObject& canvasObject = engine::createObject("Canvas");
    ui::Canvas& canvas = canvasObject.addComponent<ui::Canvas>();
    canvas.scaler() = {720, 1280, 0};
    canvas.fitScreen();
    engine::SceneObject& below = engine::createObject("GameButton", &canvasObject);
    below.addComponent<ui::RectTransform>().setSizeDelta({300, 200});
    below.addComponent<ui::Image>();
    below.addComponent<ui::Button>().onClick.add([this] { ++gameClicks; });
    renderer = media::Renderer::offscreen(720, 1280);
    ASSERT_NE(renderer, nullptr);
    uiRenderer = std::make_unique<ui::UiRenderer>(*renderer);
    services::installMainThreadDrain();
    google = std::make_unique<services::gma::SimGoogleAds>();
    google->core().setPresenter(&presenter);
    google->core().installFrameHook("test.simGoogleAds");
    // A scale other than the usual 1 lets the test tell a restored value from one merely reset to
    // 1.
    engine::time::setTimeScale(0.5f);
  }
  void TearDown() override {
    // The order follows the references: the pool's adapters use the network, and the UI renderer
    // draws through the renderer, so the user goes before what it uses.
    pool.reset();
    google.reset();
    uiRenderer.reset();
    renderer.reset();
    engine::removeFrameHook(engine::FramePhase::LateUpdate, services::kMainThreadDrainHook);
    AdsFixture::TearDown();
    ui::uninstallUi();
  }
  static void tap(ui::Vec2 at) {
    ui::EventSystem::pointerDown(at);
    ui::EventSystem::pointerUp(at);
    frames(1);
  }

  // Declared first so that it is built before the renderer and destroyed after it.
  media::SdlVideo video{true};
  std::unique_ptr<media::Renderer> renderer;
  std::unique_ptr<ui::UiRenderer> uiRenderer;
  services::ModalAdPresenter presenter;
  std::unique_ptr<services::gma::SimGoogleAds> google;
  std::unique_ptr<ads::RewardVideo> pool;
  int gameClicks = 0;
};

TEST_F(WindowedVideoTest, TheVideoCoversTheGameStopsTimeAndPaysOnlyWhenRunToItsEnd) {
  for (bool watch : {false, true}) {
    SCOPED_TRACE(watch ? "watched to the end" : "closed early");
    // The new pool is built, and asks for its ad, before the assignment destroys the one from the
    // previous round.
    pool = std::make_unique<ads::RewardVideo>(sdk::ports::ADType::ADMob,
                                              std::make_shared<adstest::SimRewardAdapters>(*google));
    frames(60);
    ASSERT_TRUE(pool->IsReady());
    Answers answers;
    pool->show(std::nullopt, answers.callback());
    frames(2);
    ASSERT_TRUE(presenter.showing());
    EXPECT_EQ(engine::time::timeScale(), 0.0f);
    // The count carries over between rounds, as the last tap of the first round adds one, so the
    // checks compare with this starting value.
    const int clicksBefore = gameClicks;
    tap({360, 640});
    EXPECT_EQ(gameClicks, clicksBefore) << "the tap went through the video";
    uiRenderer->drawFrame();
    const media::Image image = renderer->capture();
    // The captured image counts rows from the top and the UI counts from the bottom, so height 440
    // becomes row 839. That is below the button, which spans 540 to 740.
    const media::Color centre = image.at(360, 1280 - 1 - 440);
    EXPECT_LT(centre.r + centre.g + centre.b, 120) << "the video covers the screen";

    if (watch) {
      // That is 15 seconds at 60 frames a second and a few frames to spare. The video has to
      // advance while the time scale is 0, so it cannot run on game time.
      frames(15 * 60 + 5);
    } else {
      frames(30);
      tap({660, 1220});  // the close button
    }
    frames(2);
    EXPECT_FALSE(presenter.showing());
    EXPECT_EQ(engine::time::timeScale(), 0.5f);
    // 125 frames are about 2.08 real seconds, or 1.04 seconds of game time at scale 0.5, just past
    // the one-second delay.
    frames(2 * 60 + 5);  // the payment's second of game time at half speed
    EXPECT_EQ(answers.values, std::vector<bool>{watch});
    EXPECT_EQ(toastsOf(ads::adText("G_TIPS_31")), 1) << "one early close in all";
    tap({360, 640});
    EXPECT_EQ(gameClicks, clicksBefore + 1) << "the game takes taps again";
  }
}

}  // namespace
