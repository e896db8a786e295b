// The level-1 tutorial over the board harness: the guide state, the hints, the end on the first valid swap.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/GameControll.h"
#include "core/util/UtilityEnv.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "platform/motion/MotionComponents.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/ui/Screen.h"
#include "screens/ScreenServices.h"
#include "screens/guide/CanvasGuide.h"
#include "sdk/QuorbisSDK.h"
#include "sdk/SdkWiring.h"
#include "sdk/report/Report.h"
#include "tests/board/support/BoardDrawing.h"
#include "tests/board/support/BoardHarness.h"
#include "tests/fakes/TempFolder.h"

namespace {

// Each test starts on level 1 with a small drawn board and the tutorial already open. The SDK runs
// offline and passes every report id to an observer that fills `reports`, while the harness trace
// records the board's request for the tutorial screen. The board only asks for that screen, so
// SetUp creates the guide itself. The tests then step frames and swap pieces, reading the result
// from the guide, the board's state and the collected reports.
class CanvasGuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screens::registerScreenComponentTypes();
    // The SDK's facade, offline, with its reports recorded.
    utilityEnv().persistentDataPath = folder.path().string();
    const std::string data = folder.path().string();
    // The hook is stored beyond SetUp, so the folder path is captured by value and not by
    // reference to the local.
    QuorbisSDK::hooks().analyticsSink = [data](const std::string& service) {
      auto sink = std::make_unique<services::FileAnalyticsSink>(service, std::filesystem::path(data));
      sink->setAnswerOnOwnThread(false);
      return std::unique_ptr<services::AnalyticsSink>(std::move(sink));
    };
    registerSdkComponentTypes();
    engine::createObject("QuorbisSDK").addComponent<QuorbisSDKComponent>();
    ASSERT_NE(QuorbisSDK::report(), nullptr);
    // Set before the guide is shown, so that its start report is already recorded when the first
    // test counts it.
    QuorbisSDK::report()->observer = [this](const std::string& id, const auto&) { reports.push_back(id); };

    ASSERT_TRUE(game.board->StartLevel(1));
    game.board->tipTime = game.board->tipTimeLoop = 1000;  // the board's own idle hints stay out of the way
    // A known board: swapping (2,0) with (3,0) lines up three; (0,1) with (1,1) matches nothing.
    game.board->initBylevelId(boardtest::mapOf({"1121", "3456"}));
    // The new board has to settle before the trace is read.
    game.runUntilQuiet();
    ASSERT_EQ(game.trace.matching("screen CanvasGuide").size(), 1u) << "the board asked for no tutorial";
    guide = CanvasGuide::show(1);
    ASSERT_NE(guide, nullptr);
    game.step();
  }
  // The hook is static and would otherwise go on making sinks for this test's folder in later
  // tests.
  void TearDown() override { QuorbisSDK::hooks().analyticsSink = {}; }

  int count(const std::string& id) const { return static_cast<int>(std::count(reports.begin(), reports.end(), id)); }
  std::string catAnimation() const { return guide->SpineCat->player().currentAnimation(); }

  fakes::TempFolder folder;
  boardtest::BoardHarness game;
  CanvasGuide* guide = nullptr;
  std::vector<std::string> reports;
};

TEST_F(CanvasGuideTest, TheTutorialHoldsTheGuideStateAndHintsUntilTheFirstValidSwap) {
  // The overlay destroys itself during this test. The raw `guide` pointer cannot show that, but
  // the handle can.
  engine::Handle<CanvasGuide> alive(guide);
  EXPECT_EQ(count("pb_gk_guide_start"), 1);
  EXPECT_EQ(game.board->m_state, STATE_GUIDE);
  EXPECT_EQ(catAnimation(), "chu");
  game.step(60);
  EXPECT_EQ(catAnimation(), "shuohua") << "the mascot speaks after entering";
  // Hints may already have been asked while the mascot entered, so the checks compare against this
  // count and not against zero.
  const int hintsBefore = guide->hintsAsked();
  game.step(95);  // 1.6 s: one more hint on the 1.5 s loop
  EXPECT_EQ(guide->hintsAsked(), hintsBefore + 1);

  // Row 1 goes from 3456 to 4356, which holds no three equal pieces.
  game.swap({0, 1}, {1, 1});
  game.runUntilQuiet();
  EXPECT_FALSE(guide->isEnded()) << "a swap that matches nothing ended the tutorial";
  EXPECT_EQ(game.board->m_state, STATE_GUIDE);

  // Row 0 goes from 1121 to 1112, so the cells 0 to 2 match and the tutorial ends.
  game.swap({2, 0}, {3, 0});
  EXPECT_TRUE(guide->isEnded());
  EXPECT_EQ(game.board->m_state, STATE_GAME);
  EXPECT_EQ(count("pb_gk_guide_pass"), 1);
  EXPECT_EQ(catAnimation(), "likai");
  const int hintsAtEnd = guide->hintsAsked();
  // 50 frames are about 0.83 s, so the overlay still exists and `guide` may be read. After the
  // next 20 frames the total is about 1.17 s and only the handle may be used.
  game.step(50);
  EXPECT_EQ(guide->hintsAsked(), hintsAtEnd) << "a hint was asked after the end";
  EXPECT_FALSE(guide->SpineCat->object().activeSelf()) << "the mascot stays after leaving";
  game.step(20);  // one second after the end the overlay is gone
  EXPECT_FALSE(alive.alive());
  game.runUntilQuiet();
  EXPECT_EQ(count("pb_gk_guide_pass"), 1) << "a later hide event reported the pass again";
}

TEST_F(CanvasGuideTest, TheTipKeepsItsSizeOnTallScreensAndShrinksOnShortOnes) {
  struct Case {
    int width, height;
    float scale;
  };
  for (Case c : {Case{1080, 1920, 1.0f}, Case{1080, 1800, 0.8f}}) {
    // The size is set before the guide is made, and the frame after that lets the new guide start
    // before its scale is read.
    ui::setScreenSize(c.width, c.height);
    engine::SceneObject* made = engine::instantiate(CanvasGuide::kTemplate);
    ASSERT_NE(made, nullptr);
    game.step();
    EXPECT_EQ(made->getComponent<CanvasGuide>()->Tips->transform().localScale().x, c.scale) << c.height;
  }
}

}  // namespace
