#include "board/rules/Score.h"
#include "tests/board/support/EffectBoardFixture.h"

namespace {

using Cell = board::Cell;

// Two pieces swapped onto each other: first is the dragged one on F, second the other on S. The swap has
// reserved both, as the swap input does.
class ComboEffects : public EffectBoard {
 public:
  static constexpr Cell F{4, 4};
  static constexpr Cell S{5, 4};

  void swapFire(const std::string& firstKey, const std::string& secondKey) {
    build({{F, firstKey}, {S, secondKey}});
    at(F)->info().willBeClearn = true;
    at(S)->info().willBeClearn = true;
    board->triggerSkill(at(F), at(S));
  }

  CellSet ofColour(int colour) const {
    CellSet out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (patternColour({x, y}) == colour) out.insert({x, y});
    return out;
  }
  static CellSet whole() {
    CellSet out;
    for (int x = 0; x < 9; ++x) out = unite(out, column(x));
    return out;
  }
};

// The pairs whose cells do not depend on a draw: what each clears, what it scores, its sound, and the board
// quiet afterwards.
TEST_F(ComboEffects, EveryFixedPairClearsItsShapeScoresAndTheBoardSettles) {
  struct Case {
    const char* name;
    std::string first, second;
    CellSet cleared;
    std::vector<int> scores;
    std::string sound;
  };
  const CellSet cross = unite(column(4), row(4));
  const CellSet thickCross = unite(unite(unite(column(3), column(4)), column(5)), unite(unite(row(3), row(4)), row(5)));
  const std::vector<int> lineLine = {Use_Line_Line, Use_Line_Line};
  const std::vector<int> lineBomb = {Use_Line_Boom, Use_Line_Boom};
  const Case cases[] = {
      {"vertical + horizontal", vertical(F), horizontal(S), cross, lineLine, "单火箭"},
      {"horizontal + horizontal", horizontal(F), horizontal(S), cross, lineLine, "单火箭"},
      {"horizontal + vertical", horizontal(F), vertical(S), cross, lineLine, "单火箭"},
      {"vertical + vertical", vertical(F), vertical(S), cross, lineLine, "单火箭"},
      {"line + bomb", vertical(F), bomb(S), thickCross, lineBomb, "火箭+炸弹"},
      {"bomb + line", bomb(F), horizontal(S), thickCross, lineBomb, "火箭+炸弹"},
      {"bomb + bomb", bomb(F), bomb(S), diamond(F, 3), {Use_Boom_Boom}, "炸弹+炸弹"},
      {"two rainbows", rainbow(), rainbow(), whole(), {}, "彩球+彩球"},
      {"rainbow + plain",
       rainbow(),
       std::to_string(patternColour(S)),
       unite(ofColour(patternColour(S)), {{4, 4}}),
       {},
       "soundskill5cake3"},
      {"plain + rainbow",
       std::to_string(patternColour(F)),
       rainbow(),
       unite(ofColour(patternColour(F)), {{5, 4}}),
       {},
       "soundskill5cake3"},
      {"plain (no match of its own) + vertical line",
       std::to_string(patternColour(F)),
       vertical(S),
       column(5),
       {Use_Line},
       "单火箭"},
      {"bomb + plain", bomb(F), std::to_string(patternColour(S)), diamond(F, 2), {Use_Boom}, "SoundBomb2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    swapFire(c.first, c.second);
    settle();
    EXPECT_EQ(emptied(), c.cleared);
    EXPECT_EQ(awardTypes(), c.scores);
    EXPECT_GE(count(c.sound), 1) << c.sound;
    EXPECT_TRUE(quiet());
  }
  EXPECT_EQ(diamond(F, 3).size(), 25u);
}

TEST_F(ComboEffects, LineAndBombClearTheColumnsFirstAndTheRowsLater) {
  swapFire(vertical(F), bomb(S));
  const float rocket = ConfigSpeed::i()->rocketBoomTime;
  int columnGone = -1, rowGone = -1;
  for (int frame = 1; frame <= 240 && (columnGone < 0 || rowGone < 0); ++frame) {
    game.step();
    if (columnGone < 0 && !at({3, 0})) columnGone = frame;
    if (rowGone < 0 && !at({0, 3})) rowGone = frame;
  }
  ASSERT_GT(columnGone, 0);
  ASSERT_GT(rowGone, 0);
  EXPECT_GE(columnGone, static_cast<int>(rocket * 60)) << "the columns wait rocketBoomTime";
  EXPECT_GE(rowGone - columnGone, 40) << "the rows come 0.7 s after the columns";
  settle();
}

TEST_F(ComboEffects, LineAndBombOnTheLeftEdgeTakeOnlyTheColumnsOnTheBoard) {
  const Cell edgeF{0, 4};
  build({{edgeF, vertical(edgeF)}, {{1, 4}, bomb({1, 4})}});
  at(edgeF)->info().willBeClearn = true;
  at({1, 4})->info().willBeClearn = true;
  board->triggerSkill(at(edgeF), at({1, 4}));
  settle();
  EXPECT_EQ(emptied(), unite(unite(column(0), column(1)), unite(unite(row(3), row(4)), row(5))));
  EXPECT_TRUE(quiet());
}

TEST_F(ComboEffects, TwoRainbowsReachTheBoardInRingsAroundTheDraggedOne) {
  // A bomb in ring 1 (straight below F) and one in ring 3 (two cells off on both axes: a diagonal cell
  // comes one ring later) fire when their rings are reached.
  build({{F, rainbow()}, {S, rainbow()}, {{4, 5}, bomb({4, 5})}, {{6, 6}, bomb({6, 6})}});
  at(F)->info().willBeClearn = true;
  at(S)->info().willBeClearn = true;
  board->triggerSkill(at(F), at(S));
  std::vector<int> bombFrames;
  for (int frame = 1; frame <= 240 && bombFrames.size() < 2; ++frame) {
    const int before = count("SoundBomb2");
    game.step();
    for (int i = before; i < count("SoundBomb2"); ++i) bombFrames.push_back(frame);
  }
  ASSERT_EQ(bombFrames.size(), 2u);
  const int ringStep = static_cast<int>(ConfigSpeed::i()->DoubleRainJiangeTime * 60 + 0.5f);
  EXPECT_NEAR(bombFrames[1] - bombFrames[0], 2 * ringStep, 1);
  settle();
  EXPECT_EQ(emptied(), whole());
}

TEST_F(ComboEffects, KindsThatNeverStandOnTheBoardDoNothing) {
  build({{F, vertical(F)}, {S, bomb(S)}});
  at(S)->info().sKILL = SKILL_ITEM2;
  board->triggerSkill(at(F), at(S));
  settle();
  EXPECT_TRUE(emptied().empty());
}

// A fire with a line, a bomb or a fire flies to targets and lands the partner's effect there.
TEST_F(ComboEffects, AFireCarriesItsPartnersEffectToItsTarget) {
  struct Case {
    const char* name;
    std::string second;
    int flights;
  };
  const Case cases[] = {
      {"fire + vertical", vertical(S), 1},
      {"fire + horizontal", horizontal(S), 1},
      {"fire + bomb", bomb(S), 1},
      {"fire + fire", fireKey(S), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    swapFire(fireKey(F), c.second);
    CellSet targets = reserved();
    targets.erase({4, 4});
    targets.erase({5, 4});
    ASSERT_EQ(static_cast<int>(targets.size()), c.flights) << "each flight reserves its target";
    EXPECT_EQ(GameControll::GameBoomCount(), c.flights);
    framesWhileBlasting();
    settle();
    CellSet gone = emptied();
    EXPECT_TRUE(gone.count({4, 4}) && gone.count({5, 4})) << "both pieces clear";
    EXPECT_EQ(awardTypes(), std::vector<int>{Use_Fire}) << "the carried effect scores nothing of its own";
    for (const auto& [x, y] : targets) {
      CellSet expected = {{x, y}};
      if (c.second == vertical(S)) expected = column(x);
      if (c.second == horizontal(S)) expected = row(y);
      if (c.second == bomb(S)) expected = diamond({x, y}, 2);
      for (const auto& cell : expected) EXPECT_TRUE(gone.count(cell)) << cell.first << "," << cell.second;
    }
    EXPECT_TRUE(quiet());
  }
}

}  // namespace

namespace {

using Cell = board::Cell;

// Rainbow + line, bomb or fire on a sparse board: the partner's colour 2 stands on four cells (the partner
// included), colour 3 pieces stand where the turned specials reach.
class RainbowWithSpecial : public EffectBoard {
 public:
  static constexpr Cell F{4, 4};
  static constexpr Cell S{5, 4};

  void swapFire(const std::string& partnerKey) {
    std::vector<std::pair<Cell, std::string>> keys = {{F, rainbow()}, {S, partnerKey}, {{0, 0}, "2"},
                                                      {{8, 0}, "2"},  {{0, 8}, "2"},   {{1, 0}, "3"},
                                                      {{0, 1}, "3"},  {{7, 1}, "3"},   {{1, 7}, "3"}};
    build(keys, false);
    at(F)->info().willBeClearn = true;
    at(S)->info().willBeClearn = true;
    board->triggerSkill(at(F), at(S));
  }
};

TEST_F(RainbowWithSpecial, EveryPieceOfThePartnersColourBecomesItsKindAndFires) {
  struct Case {
    const char* name;
    std::string partner;
    int fireAwards;
  };
  const Case cases[] = {
      {"rainbow + vertical line", "2002", 0},
      {"rainbow + bomb", "3002", 0},
      {"rainbow + fire", "4002", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    swapFire(c.partner);
    settle(2400);
    for (Cell cell : {F, S, Cell{0, 0}, Cell{8, 0}, Cell{0, 8}})
      EXPECT_EQ(at(cell), nullptr) << cell.x << "," << cell.y;
    EXPECT_EQ(count("soundskill5cake2"), 1);
    EXPECT_EQ(awards(Use_Fire), c.fireAwards) << "each turned fire flies once";
    EXPECT_TRUE(quiet());
  }
}

TEST_F(RainbowWithSpecial, TurnedBombsBlastAroundThemselvesAndEveryOtherOneSounds) {
  swapFire("3002");
  settle(2400);
  // Bottom up, column by column: (0, 8), (0, 0), the partner (5, 4), (8, 0); the first and third sound.
  EXPECT_EQ(count("SoundBomb2"), 2);
  for (Cell cell : {Cell{1, 0}, Cell{0, 1}, Cell{7, 1}, Cell{1, 7}})
    EXPECT_EQ(at(cell), nullptr) << cell.x << "," << cell.y;
  EXPECT_TRUE(quiet());
}

TEST_F(RainbowWithSpecial, TurnedLinesClearTheirRowOrColumn) {
  swapFire("1002");
  settle(2400);
  // (0, 0) turned into a line clears row 0 or column 0: either way (1, 0) or (0, 1) goes with it.
  EXPECT_TRUE(!at({1, 0}) || !at({0, 1}));
  EXPECT_EQ(awards(Use_Line) + awards(Use_Boom), 4) << "each of the four turned lines fires once";
  EXPECT_TRUE(quiet());
}

}  // namespace

namespace {

using Cell = board::Cell;

class EffectsAcrossLevels : public EffectBoard {};

// A level started again while a combination still waits: its delays end with the old level, so nothing
// of the new board is cleared (no clearing sound is heard), and the new board is quiet.
TEST_F(EffectsAcrossLevels, ARestartEndsTheEffectsStillWaiting) {
  struct Case {
    const char* name;
    std::string first, second;
  };
  const Case cases[] = {
      {"line + bomb", "2002", "3003"},
      {"two rainbows", "17", "17"},
      {"rainbow + bomb", "17", "3002"},
      {"rainbow + plain", "17", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(board->StartLevel(1));
    board->isTarget = false;
    game.step();
    gridControll* first = at({4, 4});
    gridControll* second = at({5, 4});
    ASSERT_TRUE(first && second);
    first->reSetGridInfo(c.first);
    if (!c.second.empty()) second->reSetGridInfo(c.second);
    first->info().willBeClearn = second->info().willBeClearn = true;
    board->triggerSkill(first, second);
    game.step(3);
    ASSERT_TRUE(board->StartLevel(1));
    game.trace.clear();
    settle();
    EXPECT_EQ(game.trace.matching("sound "), std::vector<std::string>{}) << "no old effect clears a piece";
    EXPECT_TRUE(emptied().empty());
    EXPECT_TRUE(quiet());
  }
}

}  // namespace

namespace {

class EffectsInALevel : public EffectBoard {};

// Every pair fired in a running level: gravity and refill run meanwhile, and the board ends full and quiet.
TEST_F(EffectsInALevel, EveryPairSettlesWithGravityAndRefill) {
  const std::pair<std::string, std::string> pairs[] = {
      {"2002", "1003"}, {"2002", "3003"}, {"3002", "3003"}, {"17", "17"},     {"17", "2003"},
      {"17", "3003"},   {"17", "4003"},   {"4002", "2003"}, {"4002", "3003"}, {"4002", "4003"},
  };
  for (const auto& [firstKey, secondKey] : pairs) {
    SCOPED_TRACE(firstKey + " + " + secondKey);
    ASSERT_TRUE(board->StartLevel(1));
    board->isTarget = false;
    game.step();
    gridControll* first = at({4, 4});
    gridControll* second = at({5, 4});
    ASSERT_TRUE(first && second);
    first->reSetGridInfo(firstKey);
    second->reSetGridInfo(secondKey);
    first->info().willBeClearn = second->info().willBeClearn = true;
    board->triggerSkill(first, second);
    ASSERT_TRUE(game.runUntilQuiet(3600).has_value()) << "the board settles";
    EXPECT_TRUE(emptied().empty()) << "and is full again";
  }
}

}  // namespace
