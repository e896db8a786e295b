/*
 * Pins down what happens when two pieces are swapped for a combined effect. The pair is first
 * classified by the kinds of both pieces; further tests then check which pieces a rainbow
 * combination reaches, in what order or at what distance, and when each converted piece goes off.
 * Random choices come from a scripted source, so both the result and the requested range can be
 * checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/rules/ComboArea.h"
#include "tests/board/support/SpecialBoardFixture.h"

namespace {

using board::Cell;
using board::PairEffect;

TEST(PairEffectTest, EveryPairOfKinds) {
  const SKILL_TYPE kinds[] = {SKILL_NORMAL, SKILL_VLINE, SKILL_HLINE, SKILL_BOOM, SKILL_RAINBOW, SKILL_FIRE};
  using P = PairEffect;
  // Rows: first's kind, columns: second's kind, in the order of kinds.
  const P expected[6][6] = {
      {P::None, P::PlainWithSpecial, P::PlainWithSpecial, P::PlainWithSpecial, P::RainbowWithColour,
       P::PlainWithSpecial},
      {P::PlainWithSpecial, P::LineLine, P::LineLine, P::LineBomb, P::RainbowWithSpecial, P::FireCarrying},
      {P::PlainWithSpecial, P::LineLine, P::LineLine, P::LineBomb, P::RainbowWithSpecial, P::FireCarrying},
      {P::PlainWithSpecial, P::LineBomb, P::LineBomb, P::BombBomb, P::RainbowWithSpecial, P::FireCarrying},
      {P::RainbowWithColour, P::RainbowWithSpecial, P::RainbowWithSpecial, P::RainbowWithSpecial, P::TwoRainbows,
       P::RainbowWithSpecial},
      {P::PlainWithSpecial, P::FireCarrying, P::FireCarrying, P::FireCarrying, P::RainbowWithSpecial, P::FireCarrying},
  };
  // Both orders of a pair are run, so the table also demands symmetry: a line with a bomb and a
  // bomb with a line both give LineBomb.
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) {
      SCOPED_TRACE(testing::Message() << "first " << kinds[a] << ", second " << kinds[b]);
      EXPECT_EQ(board::pairEffect(kinds[a], kinds[b]), expected[a][b]);
    }
}

TEST(PairEffectTest, KindsThatNeverStandOnTheBoardDoNothing) {
  for (SKILL_TYPE odd : {SKILL_ITEM1, SKILL_ITEM2, SKILL_ITEM3, SKILL_ITEM4}) {
    EXPECT_EQ(board::pairEffect(odd, SKILL_BOOM), PairEffect::None);
    EXPECT_EQ(board::pairEffect(SKILL_RAINBOW, odd), PairEffect::None);
  }
}

using ComboAreaTest = SpecialBoardTest;

TEST_F(ComboAreaTest, TwoRainbowsTakeEveryNormalPieceByRing) {
  fill();
  // The swapped rainbows are reserved by the swap and stay out of the list.
  model.getMapGridData({4, 4}, GRID_CENTER)->willBeClearn = true;
  model.getMapGridData({5, 4}, GRID_CENTER)->willBeClearn = true;
  auto area = board::doubleRainbowArea(model, {4, 4});
  // The 9 by 9 board has 81 cells, and the two reserved ones are left out.
  EXPECT_EQ(area.pieces.size(), 79u);
  // farthest is not an upper bound for distance: the corner (0, 0) below carries 5.
  EXPECT_EQ(area.farthest, 4);
  auto ringOf = [&](Cell cell) {
    for (const auto& e : area.pieces)
      if (e.piece->m_pos == cell) return e.distance;
    return -1;
  };
  struct Case {
    Cell cell;
    int ring;
  };
  // The values fit the larger axis offset from (4, 4), plus one on an exact diagonal: (6, 5) lies
  // 2 and 1 away and gets 2, while (6, 6) lies 2 and 2 away and gets 3. The reserved (5, 4) is not
  // listed, hence -1.
  for (const Case c : {Case{{6, 6}, 3}, Case{{6, 5}, 2}, Case{{4, 5}, 1}, Case{{5, 5}, 2}, Case{{0, 0}, 5},
                       Case{{8, 4}, 4}, Case{{5, 4}, -1}}) {
    SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
    EXPECT_EQ(ringOf(c.cell), c.ring);
  }
}

TEST_F(ComboAreaTest, RainbowWithSpecialTurnsEveryPieceOfThePartnersColourBottomUp) {
  draw({"1x2", "21.", "1.1"});
  // Columns run from the left and each one from the bottom up: column 0 gives rows 2 and 0, as its
  // row 1 holds colour 2.
  std::vector<Cell> cells;
  for (OccupantState* piece : board::rainbowSpecialPieces(model, 1)) cells.push_back(piece->m_pos);
  // The reserved piece at (1, 0) is taken too.
  EXPECT_EQ(cells, (std::vector<Cell>{{0, 2}, {0, 0}, {1, 1}, {1, 0}, {2, 2}}));
  EXPECT_TRUE(board::rainbowSpecialPieces(model, 6).empty());
}

TEST(RainbowSpecialFireTest, BombsAreSpreadAndEveryOtherOneSounds) {
  const float j = 0.1f;
  struct Case {
    SKILL_TYPE kind;
    int index;
    float delay;
    bool sound;
  };
  // With j at 0.1 the bombs get 0.8, 0.83, 0.86 and 0.89, so each fires 0.03 after the one before.
  // Other kinds lack the added term and get shorter delays as the index grows: 0.8 at index 0, 0.6
  // at index 2.
  const Case cases[] = {
      {SKILL_BOOM, 0, 0.9f - j, true},
      {SKILL_BOOM, 1, 0.9f - 2 * j + (j + 0.03f), false},
      {SKILL_BOOM, 2, 0.9f - 3 * j + 2 * (j + 0.03f), true},
      {SKILL_BOOM, 3, 0.9f - 4 * j + 3 * (j + 0.03f), false},
      {SKILL_VLINE, 0, 0.9f - j, false},
      {SKILL_FIRE, 2, 0.9f - 3 * j, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", piece " << c.index);
    auto fire = board::rainbowSpecialFire(c.kind, c.index, j);
    EXPECT_FLOAT_EQ(fire.delay, c.delay);
    EXPECT_EQ(fire.sound, c.sound);
  }
}

TEST(RainbowSpecialFireTest, LineKindIsDrawnFromOneOrTwo) {
  boardtest::ScriptedRandom random({1, 2});
  EXPECT_EQ(board::drawLineKind(random), SKILL_VLINE);
  EXPECT_EQ(board::drawLineKind(random), SKILL_HLINE);
  // The upper bound is exclusive, so 1 and 3 allow just 1 and 2.
  EXPECT_EQ(random.asked[0], (std::pair<int, int>{1, 3}));
}

}  // namespace
