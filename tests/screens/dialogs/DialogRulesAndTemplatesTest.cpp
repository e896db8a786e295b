/*
 * Checks the arithmetic and parsing behind the dialogs as plain functions, then builds the dialog
 * templates and watches the log. The rule tests need no scene. The template test registers the
 * component types first and resets the engine on both sides, because instantiating works on global
 * engine state.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/World.h"
#include "screens/ScreenServices.h"
#include "screens/dialogs/DialogRules.h"
#include "screens/dialogs/DialogTypes.h"

namespace {

using namespace screens::dialogs;

// The list is split at "_" into entries and each entry at "," into key and count. Keys stay text,
// so "12.2" survives whole, and the order of the list is kept.
TEST(DialogRules, GoalListsKeepOnlyWellFormedGoals) {
  struct Case {
    const char* list;
    std::vector<std::pair<std::string, int>> goals;
  };
  const Case cases[] = {
      {"1,15_5,15", {{"1", 15}, {"5", 15}}},
      {"_3,9", {{"3", 9}}},                           // a skipped first slot
      {"0,4_,6_7", {}},                               // key "0", an empty key, no count
      {"12.2,5_8,2,1_9,x", {{"12.2", 5}, {"9", 0}}},  // three parts are left out; a bad count reads 0
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, int>> got;
    for (const GoalEntry& goal : parseGoals(c.list)) got.emplace_back(goal.key, goal.count);
    EXPECT_EQ(got, c.goals) << c.list;
  }
}

TEST(DialogRules, RemainingCountsComeFromTheLastHudEntryOfTheGoal) {
  // Goal 12 appears twice, with 7 and then 2, and the later entry decides.
  const std::vector<PanelGame::GoalItem> hud{{12, false, 7}, {5, false, 3}, {12, false, 2}};
  EXPECT_EQ(goalIdOf("12.2"), 12);
  // The key "12.2" is reduced to id 12 before the HUD is searched.
  EXPECT_EQ(remainingCount({"12.2", 20}, hud), 2);
  EXPECT_EQ(remainingCount({"5", 15}, hud), 3);
  EXPECT_EQ(remainingCount({"9", 4}, hud), 4) << "no HUD entry: the record's count";
}

TEST(DialogRules, PricesShowWholeUnitsAndRiseToTheirCap) {
  EXPECT_EQ(priceLabel(200), "x2");
  // The label divides by 100 and drops the rest: 299 gives 2 and 99 gives 0.
  EXPECT_EQ(priceLabel(299), "x2");
  EXPECT_EQ(priceLabel(99), "x0");
  EXPECT_EQ(priceLabel(50000), "x500");

  struct Case {
    std::optional<std::vector<int>> config;
    std::int64_t stored;
    std::int64_t price, raised;
    bool configured;
  };
  // Start price, step and cap. A stored -1 means nothing is stored and gives the start price 200.
  // From 400 the next price is 500, and there it stays. A configuration with a single value never
  // rises, and without one the stored price is ignored.
  const std::vector<int> relive{200, 100, 500};
  for (const Case& c :
       {Case{relive, -1, 200, 300, true}, Case{relive, 400, 400, 500, true}, Case{relive, 500, 500, 500, true},
        Case{std::nullopt, 400, 0, 0, false}, Case{std::vector<int>{300}, -1, 300, 300, true}}) {
    const DiamondPrice price = revivePrice(c.config, c.stored);
    EXPECT_EQ(price.configured, c.configured);
    EXPECT_EQ(price.price, c.price) << "stored " << c.stored;
    if (c.configured) {
      EXPECT_EQ(raisedPrice(price), c.raised);
    }
  }
  EXPECT_EQ(boosterPrice(relive, 700).price, 700) << "the booster's stored price is taken as it is";
}

TEST(DialogRules, PopScaleAndWinPayment) {
  EXPECT_FLOAT_EQ(popScale(1), 0.2f);
  EXPECT_FLOAT_EQ(popScale(2), 0.1f);
  EXPECT_FLOAT_EQ(popScale(3), 0);
  EXPECT_FLOAT_EQ(popScale(0), 0);
  // The payment is 100 times the reward shown, and doubling applies on top: 150 * 100 * 2 = 30000.
  EXPECT_EQ(winPayment(150, false), 15000);
  EXPECT_EQ(winPayment(150, true), 30000);
}

// Every dialog template builds with all its references and button operations found: a broken path or an
// unknown operation logs a line and silently drops a button.
TEST(DialogTemplates, EveryTemplateBuildsCleanly) {
  engine::reset();
  screens::registerScreenComponentTypes();
  registerDialogTypes();
  for (const char* name : {"NeedPlane", "PanelWin", "CanvasDead", "CanvasFail", "CanvasBuyProps", "PanelPause",
                           "PanelNoMoves", "PanelLose", "Panelresurrection"}) {
    // A new capture per template, so a logged line counts against the template that caused it.
    engine::LogCapture log;
    engine::SceneObject* made = engine::instantiate(std::string("screens/dialogs/") + name);
    EXPECT_NE(made, nullptr) << name;
    EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0) << name;
    // Removed at once so that the next template is built without this one beside it.
    if (made) engine::destroyImmediate(*made);
  }
  engine::reset();
}

}  // namespace
