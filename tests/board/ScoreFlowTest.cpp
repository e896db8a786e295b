/*
 * Follows points from an award to the board's score, the HUD text and the trace, then to the stars
 * and the combo banner. AddScoreByType() works out the points from the award type and from what
 * the move has already scored, and useMoves() starts that count again. Score and text change at
 * once, but the stars trail behind because they depend on a bar that needs frames to move. The
 * banner depends on comboNum and waits until no piece is moving.
 */
#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "board/rules/Score.h"
#include "tests/board/support/BoardHarness.h"

namespace {

using boardtest::BoardHarness;

TEST(ScoreFlow, AwardsRiseWithinAMoveAndStartAgainAtTheNext) {
  struct Case {
    const char* name;
    std::vector<int> firstMove, secondMove;  // award types
    std::vector<int> firstPoints, secondPoints;
  };
  // A repeated Normal award grows by 10 within a move: 30, 40, 50, then 30 again after useMoves().
  // Mixed kinds keep their own count, so Normal, HC_Line, Normal, HC_Line gives 30, 60, 40, 70.
  const Case cases[] = {
      {"plain groups", {Normal, Normal, Normal}, {Normal}, {30, 40, 50}, {30}},
      {"bomb with bomb is flat", {Use_Boom_Boom, Use_Boom_Boom}, {Use_Boom_Boom}, {100, 100}, {100}},
      {"a rainbow firing scores nothing", {Use_Rainbow, Normal, Use_Rainbow}, {}, {0, 30, 0}, {}},
      {"kinds count apart", {Normal, HC_Line, Normal, HC_Line}, {HC_Line}, {30, 60, 40, 70}, {60}},
      {"a converted move", {BuShu, BuShu}, {}, {3000, 3000}, {}},
  };
  for (const Case& c : cases) {
    BoardHarness game;
    ASSERT_TRUE(game.board->StartLevel(1));
    std::vector<int> first, second;
    for (int type : c.firstMove) first.push_back(game.board->AddScoreByType(type));
    game.board->useMoves();
    for (int type : c.secondMove) second.push_back(game.board->AddScoreByType(type));
    EXPECT_EQ(first, c.firstPoints) << c.name;
    EXPECT_EQ(second, c.secondPoints) << c.name;
    // The total runs across both moves, since useMoves() restarts the award steps and not the
    // score: the plain groups add up to 120 + 30 = 150.
    int total = 0;
    for (int p : c.firstPoints) total += p;
    for (int p : c.secondPoints) total += p;
    EXPECT_EQ(game.board->score, total) << c.name;
    EXPECT_EQ(game.hud->scoreText, std::to_string(total)) << c.name;
  }
}

TEST(ScoreFlow, TheTraceRecordsOnlyAwardsThatScoredAndTheFloatingScoreShowsThem) {
  BoardHarness game;
  ASSERT_TRUE(game.board->StartLevel(1));
  // Starting a level writes trace lines of its own, which would break the exact comparison below.
  game.trace.clear();
  game.board->AddScoreByType(Use_Rainbow, {1, 2, 0});
  game.board->AddScoreByType(Use_Line, {1, 2, 0});
  // Given without a position, so it leaves a score line and no floating score; the rainbow above
  // is worth 0 and leaves neither.
  game.board->AddScoreByType(Normal);
  EXPECT_EQ(game.trace.lines(), (std::vector<std::string>{"score 5 +100", "floating score 100", "score 0 +30"}));
}

TEST(ScoreFlow, TheScoreNeverGoesBelowZero) {
  BoardHarness game;
  ASSERT_TRUE(game.board->StartLevel(1));
  game.board->AddScore(50);
  // 50 - 80 would be -30; the score stops at 0, and the HUD shows the same.
  game.board->AddScore(-80);
  EXPECT_EQ(game.board->score, 0);
  EXPECT_EQ(game.hud->scoreText, "0");
}

TEST(ScoreFlow, AMoveSpendsOneAndArmsTheMoveRulesButAlwaysReportsTheSwitch) {
  BoardHarness game;
  ASSERT_TRUE(game.board->StartLevel(1));
  // Set by hand so that the reset to 0 below has something to reset.
  game.board->comboNum = 4;
  game.board->AddScoreByType(Normal);
  game.board->useMoves();
  EXPECT_EQ(game.board->moveStep, 19);
  EXPECT_EQ(game.hud->shownMoves, 19);
  EXPECT_TRUE(game.board->hadMove);
  EXPECT_TRUE(game.board->isNeedCreateYuni);
  EXPECT_FALSE(game.board->bubbleSoar);
  EXPECT_EQ(game.board->comboNum, 0);
  EXPECT_TRUE(game.board->extraScoreTimesList.empty());

  // With no move left the counter must not fall to -1 and hadMove must stay down, yet the combo is
  // still cleared and the switch is reported a second time.
  game.board->moveStep = 0;
  game.board->hadMove = false;
  game.board->comboNum = 3;
  game.board->useMoves();
  EXPECT_EQ(game.board->moveStep, 0);
  EXPECT_FALSE(game.board->hadMove) << "no move left to spend";
  EXPECT_EQ(game.board->comboNum, 0);
  EXPECT_EQ(game.sdk.switchReports, 2);
}

TEST(ScoreFlow, StarsFollowTheBarAndAMarkMustBePassed) {
  struct Case {
    int score;
    int stars;
  };
  // Level 1's thresholds: 1000, 2500, 4000.
  const Case cases[] = {{999, 0}, {1000, 0}, {1100, 1}, {2500, 1}, {2600, 2}, {4000, 2}, {5000, 3}};
  for (const Case& c : cases) {
    BoardHarness game;
    ASSERT_TRUE(game.board->StartLevel(1));
    ASSERT_EQ(game.board->starScoreList, (std::vector<int>{1000, 2500, 4000}));
    game.board->AddScore(c.score);
    EXPECT_EQ(game.board->gameStar, 0) << "the bar has not moved yet";
    // Gives the bar time to reach its target. A score equal to a mark is not enough: 1000 ends
    // with no star and 1100 with one.
    game.step(900);
    EXPECT_EQ(game.board->gameStar, c.stars) << c.score;
    EXPECT_EQ(game.hud->shownStars, c.stars) << c.score;
    EXPECT_LE(game.hud->fill, game.hud->progressTarget);
  }
}

TEST(ScoreFlow, ThresholdsReadAsZeroGiveAFullBarNotANumberError) {
  BoardHarness game;
  ASSERT_TRUE(game.board->StartLevel(1));
  // With each mark at zero there is no span to divide the score by; 10 points still pass the three
  // marks and fill the bar.
  game.board->starScoreList = {0, 0, 0};
  game.board->AddScore(10);
  game.step(600);
  EXPECT_EQ(game.board->gameStar, 3);
  EXPECT_GT(game.hud->fill, 0.46f);
}

TEST(ScoreFlow, TheComboBannerNamesTheCascadeAndGoesBackToItsPool) {
  struct Case {
    int groups;
    const char* banner;  // nullptr: none
  };
  const Case cases[] = {{2, nullptr}, {3, "juicy"}, {5, "delicious"}, {9, "fantastic"}};
  for (const Case& c : cases) {
    BoardHarness game;
    ASSERT_TRUE(game.board->StartLevel(1));
    game.trace.clear();
    game.board->PlayComboSpine(c.groups, true);
    if (!c.banner) {
      EXPECT_TRUE(game.trace.lines().empty()) << c.groups;
      EXPECT_FALSE(game.board->currComboSpine);
      continue;
    }
    EXPECT_EQ(game.trace.lines(), (std::vector<std::string>{std::string("sound ") + c.banner, "event PlayCatSpine 1"}));
    ASSERT_TRUE(game.board->currComboSpine);
    EXPECT_TRUE(game.board->currComboSpine->activeSelf());
    // A second handle, because the board lets go of its own when the banner ends; this one shows
    // that the object still exists and is merely inactive.
    engine::Handle<engine::SceneObject> banner = game.board->currComboSpine;
    ASSERT_TRUE(game.runUntil([&] { return !game.board->currComboSpine; }, 180)) << "the banner ends";
    EXPECT_TRUE(banner) << "kept in its pool";
    EXPECT_FALSE(banner->activeSelf());
  }
}

TEST(ScoreFlow, TheLoopShowsTheBannerOnceTheBoardIsQuietAfterAMove) {
  BoardHarness game;
  ASSERT_TRUE(game.board->StartLevel(1));
  game.board->comboNum = 4;
  // Stands in for a piece in motion. The count is shared through a static call, so it has to be
  // given back, and the banner appears in the frame after that.
  GameControll::GameMovingCount(1);
  game.step(3);
  EXPECT_EQ(game.board->comboNum, 4) << "waits for the quiet board";
  EXPECT_FALSE(game.trace.contains("sound yummy"));
  GameControll::GameMovingCount(-1);
  game.step();
  EXPECT_EQ(game.board->comboNum, 0);
  EXPECT_TRUE(game.trace.contains("sound yummy"));
}

}  // namespace
