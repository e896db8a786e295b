/*
 * Checks the points for each award type, how repeats within a move raise them, and the limits of
 * the total. ScoreBook holds both the running score and the per-type counts behind the repeat
 * bonus, so clearing the counts starts a new move while the score stays.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "board/rules/Score.h"

namespace {

using board::AddScoreByType;
using board::ScoreBook;

TEST(Score, EachTypeScoresItsBaseFirst) {
  struct Case {
    int type;
    int points;
  };
  // The values -1 and 13 match no type and score 0.
  const Case cases[] = {
      {Normal, 30},         {HC_Line, 60},        {HC_Fire, 60},   {HC_Boom, 100},   {HC_Rainbow, 100},
      {Use_Line, 100},      {Use_Boom, 100},      {Use_Fire, 100}, {Use_Rainbow, 0}, {Use_Line_Boom, 100},
      {Use_Boom_Boom, 100}, {Use_Line_Line, 100}, {BuShu, 3000},   {-1, 0},          {13, 0},
  };
  for (const Case& c : cases) {
    ScoreBook book;
    EXPECT_EQ(AddScoreByType(book, c.type), c.points) << "type " << c.type;
    EXPECT_EQ(book.score, c.points) << "type " << c.type;
  }
}

TEST(Score, RepeatedAwardsInOneMove) {
  struct Case {
    int type;
    std::vector<int> points;  // three awards of the type in one move
  };
  // Normal, HC_Line and Use_Line_Line gain 10 for each earlier award of the same type; the other
  // three stay flat.
  const Case cases[] = {
      {Normal, {30, 40, 50}},           {HC_Line, {60, 70, 80}},          {Use_Line_Line, {100, 110, 120}},
      {Use_Boom_Boom, {100, 100, 100}}, {Use_Line_Boom, {100, 100, 100}}, {BuShu, {3000, 3000, 3000}},
  };
  for (const Case& c : cases) {
    ScoreBook book;
    int total = 0;
    for (int expected : c.points) {
      EXPECT_EQ(AddScoreByType(book, c.type), expected) << "type " << c.type;
      total += expected;
    }
    EXPECT_EQ(book.score, total) << "type " << c.type;
  }
}

TEST(Score, ANewMoveStartsTheCountsAgainAndTypesCountApart) {
  ScoreBook book;
  AddScoreByType(book, Normal);
  EXPECT_EQ(AddScoreByType(book, HC_Boom), 100);
  // The HC_Boom award in between does not raise the count of Normal, so this is 30 + 10.
  EXPECT_EQ(AddScoreByType(book, Normal), 40);
  book.extraScoreTimesList.clear();  // a new move starts the per-type counts again
  EXPECT_EQ(AddScoreByType(book, Normal), 30);
  EXPECT_EQ(book.score, 30 + 100 + 40 + 30);
}

TEST(Score, ARainbowFiringLeavesTheCountsAlone) {
  ScoreBook book;
  AddScoreByType(book, Use_Rainbow);
  // A type outside the list must not touch a count either.
  AddScoreByType(book, 40);
  for (int count : book.extraScoreTimesList) EXPECT_EQ(count, 0);
  EXPECT_EQ(book.score, 0);
}

TEST(Score, TheScoreStaysWithinZeroAndTheIntRange) {
  ScoreBook book{50, {}};
  board::AddScore(book, -80);
  EXPECT_EQ(book.score, 0);
  book.score = INT_MAX - 10;
  board::AddScore(book, 3000);
  EXPECT_EQ(book.score, INT_MAX);
  // INT_MAX + INT_MIN is -1, which is raised to 0.
  board::AddScore(book, INT_MIN);
  EXPECT_EQ(book.score, 0);
}

}  // namespace
