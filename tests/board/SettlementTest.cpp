/*
 * Plays the end of a won level. The authored levels have no goals, so settlement begins once the
 * board is quiet: remaining moves are launched at plain pieces, each landing scores 3000 and makes
 * its piece a special, the specials fire, and isStop marks the result. A level has to be added
 * before StartLevel() can load it. Tests poll the HUD's move counter to catch the moment between a
 * launch and its landing, then skip, replay or let the run finish.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/BoardHarness.h"

namespace {

using boardtest::AuthoredLevels;
using boardtest::BoardHarness;

// A level without goals (won as soon as the board is quiet) whose board holds only the given bottom row.
void addBottomRowLevel(AuthoredLevels& levels, int moves, const std::vector<std::string>& bottomRow) {
  // Eight filler rows of nine entries put bottomRow at y = 8, so it should have nine entries too.
  std::vector<std::vector<std::string>> rows(8, std::vector<std::string>(9, "-2"));
  rows.push_back(bottomRow);
  levels.add(1, 901, 1,
             {{"MapValue", AuthoredLevels::mapOf(rows)},
              {"Movement", std::to_string(moves)},
              {"ConditionTargetFoodID0", "-1"},
              {"ConditionTargetFoodID1", "-1"},
              {"ConditionTargetFoodID2", "-1"}});
}

int convertedMoves(const BoardHarness& game) {
  // A landed conversion writes this line once, so the number of matches is the number of moves
  // turned into points.
  return static_cast<int>(game.trace.matching("score 12 +3000").size());
}

TEST(Settlement, MoreMovesThanPlainPiecesConvertsEachPieceOnceAndCountsTheHudDown) {
  AuthoredLevels levels;
  // Five moves against three pieces, standing at columns 0, 4 and 8 where they form no line.
  addBottomRowLevel(levels, 5, {"1", "-2", "-2", "-2", "2", "-2", "-2", "-2", "3"});
  BoardHarness game(4);
  ASSERT_TRUE(game.board->StartLevel(1));
  ASSERT_EQ(game.board->getBaseRandomList().size(), 3u);

  // Starts with the current value, so back() is valid in the first frame and later entries are
  // changes.
  std::vector<int> shownMoves{game.hud->shownMoves};
  ASSERT_TRUE(game.runUntil(
      [&] {
        if (game.hud->shownMoves != shownMoves.back()) shownMoves.push_back(game.hud->shownMoves);
        return game.board->isStop;
      },
      1800));
  // Three launches take the counter from 5 to 2; the last two moves find no plain piece left and
  // are not spent.
  EXPECT_EQ(shownMoves, (std::vector<int>{5, 4, 3, 2}));
  EXPECT_EQ(convertedMoves(game), 3);
  EXPECT_EQ(game.trace.matching("floating score 3000").size(), 3u);
  // Three conversions give 3 * 3000 = 9000; firing the new specials may add to that, hence a lower
  // bound.
  EXPECT_GE(game.board->score, 9000);
  EXPECT_EQ(game.trace.matching("sound 胜利飞音效").size(), 1u) << "every third flight sounds, the first included";
  EXPECT_TRUE(game.trace.contains("music 胜利BGM"));
  EXPECT_TRUE(game.trace.contains("sound partytime"));
  EXPECT_TRUE(game.trace.contains("event PlayCatSpine 3"));
  EXPECT_FALSE(game.hud->jumpShown) << "the skip button goes once the specials are fired";
  EXPECT_TRUE(game.board->getSkillGridGreaterAll(SKILL_NORMAL).empty()) << "every converted piece was fired";
  EXPECT_EQ(game.trace.matching("sdk LevelPass"), std::vector<std::string>{"sdk LevelPass 1"});
  // The win screen is opened shortly after isStop goes up, so it needs these extra frames.
  game.step(2);
  EXPECT_EQ(game.trace.matching("screen PanelWin").size(), 1u);
  EXPECT_TRUE(game.runUntilQuiet(600).has_value());
}

TEST(Settlement, ASkipAfterTheFirstLaunchScoresTheMovesLeftAndDropsTheFlightInTheAir) {
  AuthoredLevels levels;
  addBottomRowLevel(levels, 5, {"1", "-2", "-2", "-2", "2", "-2", "-2", "-2", "3"});
  BoardHarness game(4);
  ASSERT_TRUE(game.board->StartLevel(1));
  // The counter drops at launch and the points come at landing, so 4 shown means that one flight
  // is under way and nothing is scored yet.
  ASSERT_TRUE(game.runUntil([&] { return game.hud->shownMoves == 4; }, 600));
  EXPECT_TRUE(game.hud->jumpShown);
  EXPECT_EQ(convertedMoves(game), 0) << "the first flight is still in the air";

  game.board->JumpSettlement();
  EXPECT_EQ(convertedMoves(game), 4) << "the four moves the counter showed, at once";
  EXPECT_TRUE(game.trace.matching("floating score").empty());
  EXPECT_EQ(game.hud->shownMoves, 0);
  ASSERT_TRUE(game.runUntil([&] { return game.board->isStop; }, 600));
  // Leaves time for the dropped flight to land if its timer were still running, which would make a
  // fifth conversion.
  game.step(60);
  EXPECT_EQ(convertedMoves(game), 4) << "the flight in the air scores nothing";
  EXPECT_TRUE(game.board->getSkillGridGreaterAll(SKILL_NORMAL).empty()) << "and its piece stays plain";
  EXPECT_EQ(game.board->getBaseRandomList().size(), 3u);
  // An exact total works here because no special was made, so none fired: 4 * 3000 = 12000 and
  // nothing else.
  EXPECT_EQ(game.board->score, 4 * 3000);
  EXPECT_EQ(game.trace.matching("sdk LevelPass").size(), 1u);
}

TEST(Settlement, NoMovesLeftGoesStraightToTheSpecialsAndTheResult) {
  AuthoredLevels levels;
  addBottomRowLevel(levels, 1, {"1", "-2", "-2", "-2", "2", "-2", "-2", "-2", "3"});
  BoardHarness game(4);
  ASSERT_TRUE(game.board->StartLevel(1));
  game.board->moveStep = 0;  // a level record must give at least one move
  ASSERT_TRUE(game.runUntil([&] { return game.board->isStop; }, 600));
  EXPECT_EQ(convertedMoves(game), 0);
  EXPECT_EQ(game.trace.matching("sdk"),
            (std::vector<std::string>{"sdk LevelStart 1", "sdk LevelPass 1", "sdk LevelReward 0"}));
  // The count is shared by the whole process, so a hold kept after the result would leave later
  // boards looking busy.
  EXPECT_EQ(GameControll::GameClearningCount(), 0) << "the settlement's hold is given back";
}

TEST(Settlement, ALevelReplacedMidSettlementKeepsNoneOfItsTimers) {
  AuthoredLevels levels;
  addBottomRowLevel(levels, 5, {"1", "-2", "-2", "-2", "2", "-2", "-2", "-2", "3"});
  BoardHarness game(4);
  ASSERT_TRUE(game.board->StartLevel(1));
  ASSERT_TRUE(game.runUntil([&] { return game.hud->shownMoves == 4; }, 600));
  // Replaced with a flight in the air, the moment when a timer of the old settlement could still
  // reach into the new attempt.
  game.board->replayGame();
  EXPECT_FALSE(game.board->settlementObj);
  EXPECT_TRUE(game.board->AllItem.empty());
  EXPECT_FALSE(game.board->isSettlement) << "a fresh attempt";
  // Drops the first attempt's lines, so the conversions counted below belong to the replay; a
  // surviving old flight would make them 4.
  game.trace.clear();
  ASSERT_TRUE(game.runUntil([&] { return game.board->isStop; }, 1800)) << "which is won again";
  EXPECT_EQ(convertedMoves(game), 3) << "only the new settlement's launches";
  EXPECT_GE(game.board->score, 9000);
}

}  // namespace

namespace {

TEST(Settlement, SpecialsLeftOnTheBoardFireOneAtATimeRowClearingFirst) {
  AuthoredLevels levels;
  std::vector<std::vector<std::string>> rows(9, std::vector<std::string>(9, "-2"));
  rows[8][0] = "2002";  // column-clearing at (0, 8): first in board order
  rows[0][8] = "1001";  // row-clearing at (8, 0); neither line crosses the other
  levels.add(1, 902, 1,
             {{"MapValue", AuthoredLevels::mapOf(rows)},
              {"Movement", "1"},
              {"ConditionTargetFoodID0", "-1"},
              {"ConditionTargetFoodID1", "-1"},
              {"ConditionTargetFoodID2", "-1"}});
  BoardHarness game(4);
  ASSERT_TRUE(game.board->StartLevel(1));
  // Without moves nothing is converted, which leaves the two drawn specials as the source of the
  // score lines.
  game.board->moveStep = 0;  // a level record must give at least one move
  ASSERT_EQ(game.board->getSkillGridGreaterAll(SKILL_NORMAL).size(), 2u);
  // The column special comes first in board order yet must score second, so firing them in plain
  // scan order would fail the comparison.
  ASSERT_TRUE(game.runUntil([&] { return game.board->isStop; }, 1800));
  // A row-clearing special scores as a bomb's use (6), a column-clearing one as a line's (5).
  EXPECT_EQ(game.trace.matching("score"), (std::vector<std::string>{"score 6 +100", "score 5 +100"}));
  EXPECT_TRUE(game.board->getSkillGridGreaterAll(SKILL_NORMAL).empty());
}

}  // namespace
