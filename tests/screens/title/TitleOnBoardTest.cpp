// The title over the board harness: its buttons start the player's current level on the board.
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "core/data/UserUtility.h"
#include "platform/engine/Templates.h"
#include "screens/ScreenServices.h"
#include "screens/title/PanelMain.h"
#include "sdk/ports/Ports.h"
#include "tests/board/support/BoardHarness.h"
#include "tests/screens/title/LoginKivu.h"

namespace {

TEST(TitleOnBoard, EveryWayInStartsTheCurrentLevelAFailedLoginToo) {
  boardtest::BoardHarness game;
  // The component types are registered before the template is instantiated, so that the title gets
  // its PanelMain.
  screens::registerScreenComponentTypes();
  LoginKivu kivu;
  sdk::ports::install({.kivu = &kivu});
  UserUtility::Instance()->NowLevel(2);
  engine::SceneObject* title = engine::instantiate("screens/title/PanelMain");
  ASSERT_NE(title, nullptr);
  title->setActive(true);
  game.step(3);
  PanelMain& panel = *title->getComponent<PanelMain>();
  ASSERT_TRUE(panel.isReady());

  struct Case {
    const char* button;
    void (PanelMain::*press)();
  };
  // The first two rows go through the login port, which fails with its default status 1; guest and
  // start go straight to play.
  for (Case c : {Case{"WeChat, failing", &PanelMain::OnWxLogin}, Case{"Apple, failing", &PanelMain::OnAppleLogin},
                 Case{"guest", &PanelMain::OnNormalLogin}, Case{"start", &PanelMain::playGame}}) {
    // The board keeps level 2 from the row before, so mPlayLevelId alone would not prove a new
    // start. With the trace emptied, the single LevelStart belongs to this press.
    game.trace.clear();
    (panel.*c.press)();
    EXPECT_EQ(game.board->mPlayLevelId, 2) << c.button;
    EXPECT_EQ(game.trace.matching("sdk LevelStart 2").size(), 1u) << c.button;
  }
  // One request each for WeChat and Apple: guest and start never ask the port.
  EXPECT_EQ(kivu.logins, 2);
}

}  // namespace
