/*
 * Follows the game from the main panel into a level and onward: starts, state changes, replay,
 * next level, revive, stored overrides and developer jumps. Tests build their own BoardHarness and
 * read the outcome from the board's fields, the HUD and screens, and the trace, an ordered text
 * record of calls such as sounds, events and sdk reports. The trace is cleared after set-up where
 * only later calls count. Tests with their own level list install it before the harness is built.
 */
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "core/data/LocalData.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/BoardHarness.h"

namespace {

using boardtest::BoardHarness;

TEST(LevelFlow, TheBoardStartsOnTheMainPanelAndALevelStartShowsTheBoardAndHud) {
  BoardHarness game;
  EXPECT_EQ(game.board->m_state, STATE_ONMAIN);
  EXPECT_TRUE(game.screens.mainPanelShown);
  EXPECT_FALSE(game.board->parentTran->activeSelf());

  ASSERT_TRUE(game.board->StartLevel(1));
  EXPECT_EQ(game.board->m_state, STATE_GAME);
  EXPECT_TRUE(game.board->parentTran->activeSelf());
  EXPECT_FALSE(game.screens.mainPanelShown);
  EXPECT_TRUE(game.screens.gamePanelShown);
  EXPECT_EQ(game.hud->levelText, "LV.1");
  EXPECT_EQ(game.hud->shownMoves, 20);
  ASSERT_EQ(game.hud->goals.size(), 2u);
  EXPECT_EQ(game.hud->goals[0].goalId, 1);
  EXPECT_EQ(game.hud->goals[1].totalNum, 15);
  EXPECT_EQ(game.board->targetIndex, 2);
  EXPECT_FALSE(game.board->isTarget) << "the goal pop-up closed";

  // The whole trace is compared, so an added, missing or reordered call fails. A change to the
  // start sequence has to be repeated here.
  std::vector<std::string> expected = {
      "sdk LevelStart 1",     "music BGM",        "event BackGroundUIReStart", "event HongBaoUIClearHongBao",
      "event PlayCatSpine 0", "screen NeedPlane", "screen CanvasGuide 1",      "event checkButtonLock",
      "event CanvasGuideHide"};
  EXPECT_EQ(game.trace.lines(), expected);
}

TEST(LevelFlow, StatesShowAndHideTheBoardAndPanels) {
  struct Case {
    Game_State state;
    bool boardShown, mainShown, hudShown;
  };
  const Case cases[] = {
      {STATE_LVL, false, true, false},
      {STATE_ONMAIN, false, true, false},
      {STATE_GAME, true, false, true},
  };
  for (const Case& c : cases) {
    BoardHarness game;
    // Puts the panels and the board in the opposite of the expected state first; a state change
    // that did nothing would otherwise pass.
    game.screens.mainPanelShown = !c.mainShown;
    game.screens.gamePanelShown = !c.hudShown;
    game.board->parentTran->setActive(!c.boardShown);
    game.board->ChangeGameState(c.state);
    EXPECT_EQ(game.board->m_state, c.state);
    EXPECT_EQ(game.board->parentTran->activeSelf(), c.boardShown) << c.state;
    EXPECT_EQ(game.screens.mainPanelShown, c.mainShown) << c.state;
    EXPECT_EQ(game.screens.gamePanelShown, c.hudShown) << c.state;
  }
}

TEST(LevelFlow, OtherStatesAreOnlyRecordedAndDoNoFrameWork) {
  BoardHarness game;
  ASSERT_TRUE(game.board->StartLevel(2));
  for (Game_State state : {STATE_REFRESHGRID, STATE_READY, STATE_PAUSE}) {
    game.board->ChangeGameState(state);
    EXPECT_EQ(game.board->m_state, state);
    EXPECT_TRUE(game.board->parentTran->activeSelf()) << "the board stays as it was";
    int moves = game.board->moveStep;
    // With no moves left, an end test would have something to find, so isOver staying false shows
    // that the frames did not run it. The count is put back before the next state is tried.
    game.board->moveStep = 0;
    game.step(3);
    EXPECT_FALSE(game.board->isOver) << "no end test runs in state " << state;
    game.board->moveStep = moves;
  }
}

TEST(LevelFlow, ReplayReportsNoStartAndNextLevelDoes) {
  BoardHarness game;
  ASSERT_TRUE(game.board->StartLevel(3));
  // Neither value is what a fresh start gives, so the checks below can tell a reset from a level
  // left as it was.
  game.board->score = 500;
  game.board->moveStep = 2;
  game.trace.clear();

  game.board->replayGame();
  EXPECT_TRUE(game.trace.matching("sdk LevelStart").empty());
  EXPECT_EQ(game.board->mPlayLevelId, 3);
  EXPECT_EQ(game.board->score, 0);
  EXPECT_EQ(game.board->moveStep, game.hud->shownMoves);
  // Compares with the altered 2 and not with the level's own move count, so the test survives a
  // retuned level 3.
  EXPECT_GT(game.board->moveStep, 2);

  game.board->nextGame();
  EXPECT_EQ(game.trace.matching("sdk LevelStart"), std::vector<std::string>{"sdk LevelStart 4"});
  EXPECT_EQ(game.board->mPlayLevelId, 4);
}

TEST(LevelFlow, BoosterAndRevivePricesStartAgainFromTheirFirstStep) {
  BoardHarness game;
  // The price lists must be in place before the start, because the start already writes the first
  // price.
  game.sdk.buyPropsCfg = std::vector<int>{30, 60, 90};
  game.sdk.gameReliveCfg = std::vector<int>{50, 100};
  ASSERT_TRUE(game.board->StartLevel(1));
  EXPECT_TRUE(game.trace.contains("sdk setInt BUYPROPS_DIAMOND_CURRENTCOST 30"));
  game.trace.clear();
  // Replay resets only the booster price; the revive price is absent from its writes. Moving to
  // the next level writes the booster price twice and then the revive price, and the exact lists
  // hold both the number and the order of these writes.
  game.board->replayGame();
  EXPECT_EQ(game.trace.matching("sdk setInt"), std::vector<std::string>{"sdk setInt BUYPROPS_DIAMOND_CURRENTCOST 30"});
  game.trace.clear();
  game.board->nextGame();
  EXPECT_EQ(game.trace.matching("sdk setInt"), (std::vector<std::string>{"sdk setInt BUYPROPS_DIAMOND_CURRENTCOST 30",
                                                                         "sdk setInt BUYPROPS_DIAMOND_CURRENTCOST 30",
                                                                         "sdk setInt RELIFE_DIAMOND_CURRENTCOST 50"}));
}

TEST(LevelFlow, AStartWithoutARowTriesTheNextLevelsAndReportsOnlyTheOneItLandsOn) {
  boardtest::AuthoredLevels levels;
  // Levels 2 and 4 have no row. A start at 2 moves on to 3 and stops there, and level 2 must not
  // show up in the start reports.
  for (int level : {1, 3, 5}) levels.add(level, level, 1, {});
  BoardHarness game;
  game.trace.clear();
  EXPECT_TRUE(game.board->StartLevel(2));
  EXPECT_EQ(game.board->mPlayLevelId, 3);
  EXPECT_EQ(game.board->m_state, STATE_GAME);
  EXPECT_EQ(game.trace.matching("sdk LevelStart"), std::vector<std::string>{"sdk LevelStart 3"});
}

TEST(LevelFlow, ARowWithoutItsLevelFileIsNoStartAndReportsNothing) {
  // The table has rows for levels 1 and 3, both pointing at level file 1, which these assets do
  // not supply. The search from 2 therefore reaches row 3 and fails on its file, leaving
  // mPlayLevelId at 0.
  boardtest::ScopedAssets assets({{"level", boardtest::tableText({{{{"m_Id", "1"}, {"cid", "1"}, {"itid", "0"}},
                                                                   {{"m_Id", "3"}, {"cid", "1"}, {"itid", "0"}}}})}});
  BoardHarness game;
  game.trace.clear();
  EXPECT_FALSE(game.board->StartLevel(2));
  EXPECT_EQ(game.board->m_state, STATE_ONMAIN);
  EXPECT_EQ(game.board->mPlayLevelId, 0);
  EXPECT_TRUE(game.trace.lines().empty());
}

TEST(LevelFlow, AnEmptyLevelListEndsTheSearchAndChangesNothing) {
  // With no rows at all the search for a next level has nothing to land on; it has to give up and
  // return false instead of going on.
  boardtest::ScopedAssets assets({{"level", boardtest::tableText({{}})}});
  BoardHarness game;
  game.trace.clear();
  EXPECT_FALSE(game.board->StartLevel(1));
  EXPECT_EQ(game.board->m_state, STATE_ONMAIN);
  EXPECT_TRUE(game.trace.lines().empty());
}

TEST(LevelFlow, AMissingLevelFileLeavesTheRunningLevelAsItWas) {
  BoardHarness game;
  ASSERT_TRUE(game.board->StartLevel(1));
  game.board->score = 700;
  int moves = game.board->moveStep;
  // The load must fail before it touches the running level: the score of 700, the moves and the
  // cells on the board are all still there.
  EXPECT_FALSE(game.board->redLevel(9999));
  EXPECT_EQ(game.board->currentLevelId, 1);
  EXPECT_EQ(game.board->score, 700);
  EXPECT_EQ(game.board->moveStep, moves);
  EXPECT_NE(game.board->getMapGridData({0, 0}, GRID_CENTER), nullptr);
}

TEST(LevelFlow, ReviveAddsMovesButNeverGoesBelowZero) {
  struct Case {
    int before, step, after;
    bool counted;  // the HUD counts up step by step
  };
  // The sum is held at 0 from below: 3 - 1000 gives 0, not -997. Only a real gain, 0 + 5, is
  // counted up on the HUD; the other results are set at once.
  const Case cases[] = {
      {0, 5, 5, true},
      {3, -1000, 0, false},
      {2, -2, 0, false},
      {0, 0, 0, false},
  };
  for (const Case& c : cases) {
    BoardHarness game;
    ASSERT_TRUE(game.board->StartLevel(1));
    game.board->moveStep = c.before;
    // moveStep was written directly, so the HUD has to be brought to the same number by hand for
    // the count to start from there.
    game.hud->setMoveText(c.before, false);
    game.board->isOver = true;
    game.board->isStop = true;
    game.board->DoRelife(c.step);
    EXPECT_EQ(game.board->moveStep, c.after) << c.before << " " << c.step;
    EXPECT_FALSE(game.board->isOver);
    EXPECT_FALSE(game.board->isStop);
    if (c.counted) {
      EXPECT_EQ(game.hud->shownMoves, c.before) << "counted, not set";
      game.step(60 * 3);
      // One sound per added move: going from 0 to 5 plays it five times.
      EXPECT_EQ(game.trace.matching("sound StepAdd").size(), static_cast<std::size_t>(c.after - c.before));
    }
    EXPECT_EQ(game.hud->shownMoves, c.after);
  }
}

TEST(LevelFlow, StoredMoveAndGoalOverridesApplyByPosition) {
  struct Case {
    int storedMoves;
    std::string storedGoals;
    int moves;
    std::vector<int> counts;
  };
  // Level 1 has 20 moves and two goals of 15.
  const Case cases[] = {
      {0, "", 20, {15, 15}},
      {7, "", 7, {15, 15}},
      {0, "5-0-7", 20, {5, 0}},
      {0, "9", 20, {9, 15}},
  };
  for (const Case& c : cases) {
    BoardHarness game;
    // Written before the start, which reads them; the 1 at the end of the keys is the level.
    // Writing both keys in each case keeps values of the previous one from showing through.
    LocalData::SetInt("serLevelStep1", c.storedMoves);
    LocalData::SetString("serLevelTarget1", c.storedGoals);
    ASSERT_TRUE(game.board->StartLevel(1));
    EXPECT_EQ(game.board->moveStep, c.moves) << c.storedGoals;
    std::vector<int> counts;
    for (const auto& goal : game.hud->goals) counts.push_back(goal.totalNum);
    EXPECT_EQ(counts, c.counts) << c.storedGoals;
  }
}

TEST(LevelFlow, HarnessDumpShowsTheBuiltBoard) {
  BoardHarness game(3);
  ASSERT_TRUE(game.board->StartLevel(1));
  std::string dump = game.dump();
  EXPECT_NE(dump.find('L'), std::string::npos) << dump;
  // A value must come back, meaning that the new board came to rest within the limit of 600.
  ASSERT_TRUE(game.runUntilQuiet(600).has_value());
}

}  // namespace

namespace {

TEST(LevelFlow, DeveloperJumpsStartOnlyPositivePlayLevels) {
  struct Case {
    const char* typed;  // nullptr: a jump by delta instead
    int delta;
    int landsOn;  // 3: stays on the level played
  };
  // All cases begin on level 3. A delta of -2 lands on 1, but -3 would give 0, which is not a play
  // level, so the board stays on 3, as it does for text that is no positive number.
  const Case cases[] = {
      {"5", 0, 5}, {"abc", 0, 3}, {"-1", 0, 3}, {"", 0, 3}, {nullptr, 2, 5}, {nullptr, -2, 1}, {nullptr, -3, 3},
  };
  for (const Case& c : cases) {
    BoardHarness game;
    ASSERT_TRUE(game.board->StartLevel(3));
    if (c.typed) {
      game.board->levelInput = c.typed;
      game.board->jumpTolevel();
    } else {
      game.board->startLevelById(c.delta);
    }
    EXPECT_EQ(game.board->mPlayLevelId, c.landsOn) << (c.typed ? c.typed : "delta") << " " << c.delta;
  }
}

}  // namespace
