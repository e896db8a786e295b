/*
 * Plays the dialogs around a lost level against a DialogScene that supplies the board, wallet, ad
 * layer and recorded toasts and reports. The usual path is lossConfig into a scene, playLevel to
 * reach level 10, then lose to end it and obtain the revive dialog, whose button methods are
 * called directly. Results are read from the board's moves, the wallet, stored prices and the
 * dialogs still present. Time moves only through the scene's frames and run, so closing,
 * countdowns and hand-overs need those calls before they can be checked.
 */
#include <gtest/gtest.h>

#include "core/events/DispathMethod.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "screens/boot/LayerControl.h"
#include "screens/dialogs/CanvasDead.h"
#include "screens/dialogs/DialogSupport.h"
#include "screens/dialogs/DialogTypes.h"
#include "sdk/lang/Language.h"
#include "sdk/storage/Storage.h"
#include "tests/screens/dialogs/DialogScene.h"

namespace {

using dialogtest::DialogScene;
using screens::CanvasBuyProps;
using screens::CanvasDead;
using screens::CanvasFail;

// GameReliveCfg reads as first price, increase and cap: the stored revive price goes 200, 300,
// 400, 500 and stays at 500. BuyPropsCfg begins the same way, 300 and then 500 after one purchase.
// The expected labels and balances below are worked out from these strings, so changing one means
// recalculating them.
nlohmann::ordered_json lossConfig() {
  return {{"DurTime", 1}, {"GameReliveCfg", "200,100,500"}, {"BuyPropsCfg", "300,200,900"}};
}

// Level 10 started, its intro gone.
void playLevel(DialogScene& scene) {
  // ASSERT_TRUE returns from this helper only, which is why the helper has to be void.
  ASSERT_TRUE(scene.game->board->StartLevel(10));
  scene.run(2);
}

// The revive dialog of a lost level.
CanvasDead& lose(DialogScene& scene) {
  // The false argument ends the level as lost, which brings up the revive dialog.
  scene.game->board->GameOver(false);
  CanvasDead* dead = scene.dialog<CanvasDead>();
  EXPECT_NE(dead, nullptr);
  // Lets the new dialog go through a frame before a test reads its labels or presses its buttons.
  scene.frames(1);
  return *dead;
}

// The label must begin with a number, because std::stoi throws on other text.
int shownCount(const CanvasDead& dead) {
  return std::stoi(dead.labelCount->text());
}

// Four revives in a row run the price into its cap. The label shows the price divided by 100, so
// 200 reads "x2", and what is stored after a payment is the price of the next revive: paying 200
// stores 300, while paying 500 stores 500 again.
TEST(ReviveDialog, DiamondPriceRisesByItsIncreaseUpToTheCap) {
  DialogScene scene(lossConfig());
  playLevel(scene);
  scene.wallet.diamonds = 10000;
  std::vector<int> stored;
  std::vector<std::string> labels;
  for (int revive = 0; revive < 4; ++revive) {
    CanvasDead& dead = lose(scene);
    labels.push_back(dead.diamondText->text());
    // Read anew in each round, since the previous revive has already added its five moves.
    const int moves = scene.game->board->moveStep;
    dead.videoReliveDiamond();
    // The wallet could easily pay twice, so only the dialog's own guard can make this second press
    // do nothing.
    dead.videoReliveDiamond();
    EXPECT_EQ(scene.game->board->moveStep, moves + 5) << "a double press revives once";
    // The default of -1 keeps a missing key from passing as a price.
    stored.push_back(Storage::getInt("RELIFE_DIAMOND_CURRENTCOST", -1));
    // Gives the closed dialog time to go, so that the next lose finds the new one and not this
    // one.
    scene.run(0.5f);
    EXPECT_EQ(scene.dialog<CanvasDead>(), nullptr);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"x2", "x3", "x4", "x5"}));
  EXPECT_EQ(stored, (std::vector<int>{300, 400, 500, 500}));
  EXPECT_EQ(scene.wallet.diamonds, 10000 - 200 - 300 - 400 - 500) << "each press charged once";
}

TEST(ReviveDialog, RefusedPaymentsToastAndLeaveTheDialogAsItWas) {
  DialogScene scene(lossConfig());
  playLevel(scene);
  CanvasDead& dead = lose(scene);
  // One short of the gold price of 50000, so the refusal is tested right at its edge.
  scene.wallet.golds = 49999;
  const int moves = scene.game->board->moveStep;
  dead.videoReliveGold();
  dead.videoReliveDiamond();
  EXPECT_EQ(scene.toasts, (std::vector<std::string>{Language::G_TOAST_TIPS2(), Language::G_TOAST_TIPS2()}));
  EXPECT_EQ(scene.wallet.golds, 49999);
  EXPECT_EQ(scene.game->board->moveStep, moves);
  EXPECT_FALSE(dead.closing);
  // Exactly the price is enough. The same dialog is used again, which shows that the two refusals
  // did not lock its buttons.
  scene.wallet.golds = 50000;
  dead.videoReliveGold();
  EXPECT_EQ(scene.wallet.golds, 0);
  EXPECT_EQ(scene.game->board->moveStep, moves + 5);
}

TEST(ReviveDialog, ARefusedDiamondRevivePointsToTheShopWhenItIsOpen) {
  for (bool shopOpen : {false, true}) {
    nlohmann::ordered_json config = lossConfig();
    config["IsOpenShop"] = shopOpen;
    // The configuration is handed over when the scene is built, so each switch value gets a scene
    // of its own.
    DialogScene scene(config);
    playLevel(scene);
    lose(scene).videoReliveDiamond();
    EXPECT_EQ(scene.reports("pb_shop_new_icon"), shopOpen ? 1 : 0);
    EXPECT_EQ(scene.reports("pb_ShopNewPanel_open"), shopOpen ? 1 : 0);
    EXPECT_NE(scene.dialog<CanvasDead>(), nullptr) << "the dialog stays";
  }
}

// The first tick shows 6 and the sixth shows 1; the seventh opens the fail dialog. That makes
// seven seconds in all, one more than the highest number shown.
TEST(ReviveDialog, CountsDownFromSixThenHandsOverToOneFailDialog) {
  DialogScene scene(lossConfig());
  playLevel(scene);
  CanvasDead& dead = lose(scene);
  std::vector<int> shown;
  for (int tick = 0; tick < 6; ++tick) {
    scene.run(1);
    shown.push_back(shownCount(dead));
  }
  EXPECT_EQ(shown, (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(scene.dialog<CanvasFail>(), nullptr);
  scene.run(1);
  EXPECT_NE(scene.dialog<CanvasFail>(), nullptr) << "the seventh tick";
  // Both ways of handing over are tried again after the countdown has already done it; neither may
  // open a second fail dialog.
  dead.closeBtn();
  dead.countDown();
  scene.run(1);
  // Counts the objects, because a lookup that yields a single dialog could not reveal a duplicate.
  EXPECT_EQ(engine::findObjectsOfType<CanvasFail>().size(), 1u);
  EXPECT_EQ(scene.dialog<CanvasDead>(), nullptr);
}

TEST(ReviveDialog, CountdownHoldsWhileItsVideoRunsAndALateSuccessIsIgnored) {
  DialogScene scene(lossConfig());
  playLevel(scene);
  CanvasDead& dead = lose(scene);
  // Two ticks bring the label to 5, the value that has to stand still from here on.
  scene.run(2);
  dead.videoRelive();
  ASSERT_EQ(scene.ad.pending.size(), 1u);
  EXPECT_EQ(scene.ad.pending.front().from, sdk::ports::AD_FROM::GAME_ADD_STEP);
  EXPECT_FALSE(scene.ad.pending.front().isNotSkip);
  // Eight seconds is more than the five ticks left before the hand-over, so a countdown that kept
  // running would have opened the fail dialog.
  scene.run(8);
  EXPECT_EQ(shownCount(dead), 5) << "no tick while the video runs";
  EXPECT_EQ(scene.dialog<CanvasFail>(), nullptr);
  const int moves = scene.game->board->moveStep;
  dead.closeBtn();
  EXPECT_TRUE(dead.closing) << "close still hands over";
  // The video is answered only after closeBtn has handed over, so its success must neither add
  // moves nor disturb the single fail dialog.
  scene.ad.answer(true);
  scene.run(0.5f);
  EXPECT_EQ(scene.game->board->moveStep, moves) << "the success came after the hand-over";
  EXPECT_EQ(engine::findObjectsOfType<CanvasFail>().size(), 1u);
}

TEST(ReviveDialog, VideoSuccessRevivesWithFiveMoves) {
  DialogScene scene(lossConfig());
  playLevel(scene);
  CanvasDead& dead = lose(scene);
  const int moves = scene.game->board->moveStep;
  dead.videoRelive();
  scene.ad.answer(false);
  EXPECT_FALSE(dead.closing);
  // A failed video leaves the dialog usable: this press has to queue a new request, because the
  // first one was removed when it was answered.
  dead.videoRelive();
  scene.ad.answer(true);
  EXPECT_EQ(scene.game->board->moveStep, moves + 5);
  EXPECT_FALSE(scene.game->board->isStop) << "play goes on";
  scene.run(1);
  EXPECT_EQ(scene.dialog<CanvasDead>(), nullptr);
  EXPECT_EQ(scene.dialog<CanvasFail>(), nullptr);
}

TEST(FailDialog, ShowsWhatIsStillMissingAndReplays) {
  DialogScene scene(lossConfig());
  playLevel(scene);
  ASSERT_EQ(scene.game->hud->goals.size(), 1u);
  // Differs from the level's starting goal of 15, so the label proves which of the two numbers the
  // dialog shows.
  scene.game->hud->goals[0].tempGoalNum = 4;
  lose(scene).closeBtn();
  scene.frames(2);
  CanvasFail* fail = scene.dialog<CanvasFail>();
  ASSERT_NE(fail, nullptr);
  engine::SceneObject* number = fail->parentTran->find("goalItem/Num");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->getComponent<ui::Text>()->text(), "4") << "the remaining count, not the starting 15";
  fail->restartBtn();
  // A second button on the dialog that is already leaving; the restart must stand.
  fail->closeBtn();
  scene.run(0.5f);
  EXPECT_EQ(scene.dialog<CanvasFail>(), nullptr);
  EXPECT_EQ(scene.game->hud->goals[0].tempGoalNum, 15) << "the level started again";
}

TEST(BoosterPurchaseDialog, GrantsTheOpeningButtonsTypeAtARisingPriceThatAReplayResets) {
  DialogScene scene(lossConfig());
  playLevel(scene);
  std::vector<int> granted;
  // The handler expects the event to carry exactly an int, as any_cast throws for another type.
  // Collecting the values in a list exposes a repeated grant as well as a wrong type.
  DispathMethod::registerEvent("refreshItemStateAdd", DispathMethod::MethodDelgate::keyed("test", [&](std::any type) {
                                 granted.push_back(std::any_cast<int>(type));
                               }));
  scene.wallet.diamonds = 2000;
  CanvasBuyProps* buy = screens::dialogs::openCanvasBuyProps(4);
  ASSERT_NE(buy, nullptr);
  scene.frames(1);
  EXPECT_EQ(buy->diamondText->text(), "x3");
  buy->PayInDiamond();
  // The 1700 diamonds left would cover the next price of 500, so an unchanged balance shows that
  // the press was ignored, not that funds ran out.
  buy->PayInDiamond();
  EXPECT_EQ(granted, std::vector<int>{4}) << "the bomb the button asked for, once";
  EXPECT_EQ(scene.wallet.diamonds, 1700);
  EXPECT_EQ(Storage::getInt("BUYPROPS_DIAMOND_CURRENTCOST", 0), 500);
  scene.run(0.5f);
  buy = screens::dialogs::openCanvasBuyProps(2);
  scene.frames(1);
  EXPECT_EQ(buy->diamondText->text(), "x5");
  // Closing without paying leaves the raised price of 500 in storage; it is the replay that puts
  // it back to 300.
  buy->closeBtn();
  scene.game->board->replayGame();
  EXPECT_EQ(Storage::getInt("BUYPROPS_DIAMOND_CURRENTCOST", 0), 300);
}

// Type 1 adds moves where the other purchase test receives an event. The video and the 50000 gold
// each add five, hence ten over the starting count.
TEST(BoosterPurchaseDialog, VideoAndGoldGiveFiveMoves) {
  DialogScene scene(lossConfig());
  playLevel(scene);
  const int moves = scene.game->board->moveStep;
  CanvasBuyProps* buy = screens::dialogs::openCanvasBuyProps(1);
  scene.frames(1);
  buy->videoToGet();
  scene.ad.answer(true);
  EXPECT_EQ(scene.game->board->moveStep, moves + 5);
  scene.run(0.5f);
  scene.wallet.golds = 60000;
  buy = screens::dialogs::openCanvasBuyProps(1);
  scene.frames(1);
  buy->PayInGold();
  buy->PayInGold();
  EXPECT_EQ(scene.wallet.golds, 10000);
  EXPECT_EQ(scene.game->board->moveStep, moves + 10);
}

TEST(UnusedLossDialogs, NoMovesBannerHandsOverAndTheOlderLossDialogReplaysOrLeaves) {
  DialogScene scene(lossConfig());
  playLevel(scene);
  engine::SceneObject* banner = screens::dialogs::instantiateDialog("PanelNoMoves", LayerControl::OnlyUi);
  ASSERT_NE(banner, nullptr);
  banner->getComponent<screens::PanelNoMoves>()->showNoMove();
  // The banner's steps add up to 2.1 s. At 2.05 s the next panel must not exist yet, and at 2.25 s
  // it must.
  scene.run(2.05f);
  EXPECT_EQ(scene.onlyUi->find("Panelresurrection(Clone)"), nullptr);
  scene.run(0.2f);
  EXPECT_NE(scene.onlyUi->find("Panelresurrection(Clone)"), nullptr) << "0.2 + 0.1 + 1 + 0.3 + 0.5 s";
  EXPECT_EQ(scene.dialog<screens::PanelNoMoves>(), nullptr);

  struct Case {
    bool replay;
    Game_State state;
  };
  for (const Case& c : {Case{true, STATE_GAME}, Case{false, STATE_LVL}}) {
    // Starting the level again gives both cases the same ground, whatever state the previous one
    // ended in.
    ASSERT_TRUE(scene.game->board->StartLevel(10));
    scene.run(2);
    scene.game->hud->goals[0].tempGoalNum = 6;
    screens::PanelLose* lose = screens::dialogs::openDialog<screens::PanelLose>("PanelLose", LayerControl::NewUI);
    ASSERT_NE(lose, nullptr);
    scene.frames(1);
    EXPECT_EQ(lose->parentTran->find("goalItem/Num")->getComponent<ui::Text>()->text(), "6");
    if (c.replay) {
      lose->replayGame();
    } else {
      lose->OnCloseClick();
    }
    // Pressed after the dialog has been left. In the second case a replay that still worked would
    // turn STATE_LVL back into play.
    lose->replayGame();
    scene.frames(1);
    EXPECT_EQ(scene.dialog<screens::PanelLose>(), nullptr);
    EXPECT_EQ(scene.game->board->m_state, c.state);
  }
}

}  // namespace
