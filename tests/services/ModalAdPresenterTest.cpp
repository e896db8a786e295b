/*
 * Drives the ad presenter through real frames and taps on an offscreen screen. While an ad is open
 * it takes the taps and sets the time scale to zero, yet its own countdown goes on in unscaled
 * time. Each presentation ends through one callback that tells whether it was watched to its end,
 * and the simulated ad service pays its reward from that answer.
 */
#include "platform/services/ModalAdPresenter.h"

#include "platform/engine/Time.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/SimGoogleAds.h"
#include "platform/ui/Button.h"
#include "tests/ui/support/OffscreenUiFixture.h"

#include <optional>

// The windowed ad over a game screen: a button of the game lies beneath it.
namespace {

using services::PresentationEnd;

class ModalAdPresenterTest : public ui::OffscreenUiTest {
 protected:
  void SetUp() override {
    OffscreenUiTest::SetUp();
    engine::SceneObject& below = box("GameButton", {0, 0}, {300, 200});
    below.addComponent<ui::Image>();
    below.addComponent<ui::Button>().onClick.add([this] { ++gameClicks; });
    // Neither 0 nor the usual 1, so the tests can tell that closing the ad restores the earlier
    // scale rather than simply setting it to 1.
    engine::time::setTimeScale(0.5f);
  }
  void present(double seconds) {
    presenter.present({"unit", services::AdKind::Rewarded, seconds, true},
                      [this](PresentationEnd end) { ended.push_back(end); });
  }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // The close button sits 60 units in from the top right corner.
  static void tapClose() { tap({660, 1220}); }

  services::ModalAdPresenter presenter;
  std::vector<PresentationEnd> ended;
  int gameClicks = 0;
};

TEST_F(ModalAdPresenterTest, CoversEverythingStopsTimeAndClosedEarlyEndsWithoutTheReward) {
  present(3);
  frame();
  EXPECT_TRUE(presenter.showing());
  EXPECT_EQ(engine::time::timeScale(), 0.0f);
  tap(screen({0, 0}));
  EXPECT_EQ(gameClicks, 0) << "the tap went through the ad";

  media::Image image = draw();
  // The game button reaches only 100 units from the centre, so this point lies outside it and
  // shows the ad's dark cover.
  media::Color centre = at(image, {0, -200});
  EXPECT_LT(centre.r + centre.g + centre.b, 120);

  frames(60);  // one second of unscaled time, although the game's time stands still
  EXPECT_TRUE(ended.empty());
  // One second into a three-second ad, so this counts as closing early.
  tapClose();
  EXPECT_EQ(ended, (std::vector{PresentationEnd::ClosedEarly}));
  EXPECT_EQ(engine::time::timeScale(), 0.5f);
  // The result and the time scale are checked straight after the tap, but showing() only after one
  // more frame.
  frame();
  EXPECT_FALSE(presenter.showing());
  tap(screen({0, 0}));
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(ModalAdPresenterTest, RunToItsEndItEndsWatchedAndASecondAdMeanwhileIsClosedAtOnce) {
  present(1);
  std::optional<PresentationEnd> second;
  presenter.present({"other", services::AdKind::Interstitial, 5, true}, [&](PresentationEnd end) { second = end; });
  // The refused ad gets its answer inside present(), without a frame in between, and the open one
  // goes on undisturbed.
  EXPECT_EQ(second, PresentationEnd::ClosedEarly);
  frames(30);
  EXPECT_TRUE(ended.empty());
  // With the 30 frames before, this makes 61, just past the one second the ad lasts.
  frames(31);
  EXPECT_EQ(ended, (std::vector{PresentationEnd::WatchedToEnd}));
  EXPECT_EQ(engine::time::timeScale(), 0.5f);
  tapClose();  // gone: nothing more
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(ModalAdPresenterTest, ASimulatedVideoPaysOnlyWhenRunToItsEnd) {
  for (bool watch : {false, true}) {
    SCOPED_TRACE(watch ? "watched" : "closed early");
    services::MainThreadQueue queue;
    services::gma::SimGoogleAds ads;
    double now = 0;
    ads.core().setClock([&] { return now; });
    ads.core().setDispatch([&](std::function<void()> notice) { queue.post(std::move(notice)); });
    ads.core().setPresenter(&presenter);
    std::shared_ptr<services::gma::FullScreenAd> ad;
    ads.load(services::AdKind::Rewarded, "unit", [&](auto loaded, auto) { ad = loaded; });
    // Moves the hand-set clock past the load delay; update() then queues the answer and the drain
    // delivers it.
    now = 10;
    ads.core().update();
    queue.drain();
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    ad->onClosed = [&] { events.push_back("closed"); };
    ad->show([&] { events.push_back("reward"); });
    if (watch) {
      // Fifteen seconds at 60 frames a second, and two frames to spare.
      frames(15 * 60 + 2);
    } else {
      frames(10);
      tapClose();
    }
    // The presenter's end only queues the ad's notices, so they need this drain to arrive.
    queue.drain();
    // The reward comes before the closing notice, so a game may decide in onClosed whether it was
    // earned.
    const std::vector<std::string> expected =
        watch ? std::vector<std::string>{"reward", "closed"} : std::vector<std::string>{"closed"};
    EXPECT_EQ(events, expected);
    // Gives the shared presenter a frame to finish closing before the next round presents on it.
    frame();
  }
}

TEST_F(ModalAdPresenterTest, AResetWhileItIsOpenEndsItClosedEarly) {
  present(5);
  // The caller still hears an end, so it is not left waiting for an ad that the reset took away.
  engine::reset();
  EXPECT_EQ(ended, (std::vector{PresentationEnd::ClosedEarly}));
}

}  // namespace
