/*
 * Fires special pieces on a test board and compares what they claim, clear, score, play and lay as
 * meadow with expected cell sets. A test follows a fixed order: build places the keyed pieces,
 * fire sets one of them off, and settle runs frames until the effects are over. What is read
 * between fire and settle is the claim, while the pieces still stand on the board; what is read
 * after settle is the outcome. The blast counter links both halves, since an effect holds it while
 * it plays and has to give it back.
 */
#include "board/rules/Score.h"
#include "tests/board/support/EffectBoardFixture.h"

namespace {

using Cell = board::Cell;

class SpecialEffects : public EffectBoard {};

// Each single special fired (cleared with its fire-on-clear flag, as a match, a hammer or the settlement
// clears it): what it clears, what it scores, its effect's sound and special-use goal event, and the blast
// counter it holds until its effect has ended. The rainbow and the fire stand on a sparse board so that
// their draws have one answer.
TEST_F(SpecialEffects, EverySingleSpecialClearsItsShapeScoresAndGivesTheCountersBack) {
  struct Case {
    const char* name;
    std::vector<std::pair<Cell, std::string>> keys;
    // True fills the rest of the board, so the empty cells at the end are the cleared ones. False
    // leaves the other cells empty from the start, and the expected set has to take those in as
    // well.
    bool pattern;
    CellSet cleared;
    // Expected awards in order; an empty list means that none may be given, as for the rainbow.
    std::vector<int> scores;
    std::string sound;
    std::vector<int> goalEvents;
  };
  const Cell mid{4, 4};
  const Case cases[] = {
      {"vertical line", {{mid, vertical(mid)}}, true, column(4), {Use_Line}, "单火箭", {74}},
      {"horizontal line scores as a bomb", {{mid, horizontal(mid)}}, true, row(4), {Use_Boom}, "单火箭", {74}},
      {"line on the edge", {{{0, 8}, horizontal({0, 8})}}, true, row(8), {Use_Boom}, "单火箭", {74}},
      {"bomb", {{mid, bomb(mid)}}, true, diamond(mid, 2), {Use_Boom}, "SoundBomb2", {75}},
      {"bomb in a corner", {{{0, 0}, bomb({0, 0})}}, true, diamond({0, 0}, 2), {Use_Boom}, "SoundBomb2", {75}},
      {"rainbow (one colour on the board)",
       {{mid, rainbow()}, {{0, 0}, "2"}, {{8, 8}, "2"}, {{4, 0}, "2"}},
       false,
       {{4, 4}, {0, 0}, {8, 8}, {4, 0}},
       {},
       "soundskill5cake3",
       {}},
      {"fire (one piece to fly to)",
       {{mid, fireKey(mid)}, {{7, 1}, "3"}},
       false,
       {{4, 4}, {7, 1}},
       {Use_Fire},
       "sound_skillT_2",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.keys, c.pattern);
    // The cases share one fixture, so events from building or from the case before must not get
    // into this comparison.
    goalEvents.clear();
    // The special has to be the first key of a case, because that cell is the one fired.
    fire(c.keys.front().first);
    // Read before a frame has run, so the goal events have to be sent during the firing itself.
    EXPECT_EQ(goalEvents, c.goalEvents);
    EXPECT_GT(GameControll::GameBoomCount(), 0) << "the effect holds the blast counter while it plays";
    settle();
    // For the rainbow that makes its four cleared cells plus the 77 that never held a piece.
    EXPECT_EQ(emptied(), c.pattern ? c.cleared : unite(c.cleared, emptyOf(c.keys)));
    EXPECT_EQ(awardTypes(), c.scores);
    EXPECT_EQ(count(c.sound), 1);
    EXPECT_TRUE(quiet());
  }
  // This checks the helper behind the expected sets. Up to 2 steps along rows and columns give
  // rows of 1, 3, 5, 3 and 1 cells, 13 together; in the corner 3 + 2 + 1 = 6 of them lie on the
  // board.
  EXPECT_EQ(diamond({0, 0}, 2).size(), 6u);
  EXPECT_EQ(diamond({4, 4}, 2).size(), 13u);
}

TEST_F(SpecialEffects, AHorizontalLineAndABombInOneMoveShareTheirRepeatBonus) {
  build({{{4, 1}, horizontal({4, 1})}, {{4, 6}, bomb({4, 6})}});
  fire({4, 1});
  fire({4, 6});
  settle();
  // The horizontal line is awarded as Use_Boom, just like the bomb, so the two count as one kind
  // and the second award is 10 higher.
  const std::vector<std::string> awards = game.trace.matching("score ");
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(awards[0], "score 6 +100");
  EXPECT_EQ(awards[1], "score 6 +110") << "the bomb is the second award of its kind this move";
}

TEST_F(SpecialEffects, AnEffectEndingAfterTheLevelStoppedLeavesTheBoardAlone) {
  const Cell mid{4, 4};
  build({{mid, bomb(mid)}});
  fire(mid);
  // Set after the bomb has gone off and before a frame runs, so its blast is still pending when
  // the level stops. The other 12 cells of the diamond must stay, yet the counters must still come
  // back to rest.
  board->isStop = true;
  settle();
  EXPECT_EQ(emptied(), (CellSet{{4, 4}})) << "only the bomb itself, cleared before the stop";
  EXPECT_TRUE(quiet());
}

TEST_F(SpecialEffects, EachLineClaimsItsShapeBeforeItClears) {
  const Cell mid{4, 4};
  for (const auto& [key, claimed] : {std::pair{vertical(mid), column(4)}, std::pair{horizontal(mid), row(4)},
                                     std::pair{bomb(mid), diamond(mid, 2)}}) {
    build({{mid, key}});
    fire(mid);
    // Compared before a frame has run: the claim has to cover the full shape, the special's own
    // cell included, while the pieces still stand there.
    EXPECT_EQ(reserved(), claimed) << key;
    settle();
  }
}

TEST_F(SpecialEffects, ALineGivesOneClearingSoundAndSilencesTheOtherPlainPieces) {
  const Cell mid{4, 4};
  build({{mid, vertical(mid)}, {{4, 1}, bomb({4, 1})}});
  fire(mid);
  int sounding = 0;
  // The pieces can be dereferenced because none has left the board yet. Two of the nine cells hold
  // specials, which leaves seven plain pieces to look at.
  for (int y = 0; y < 9; ++y)
    if (at({4, y})->info().sKILL == SKILL_NORMAL && at({4, y})->getPlaySound()) ++sounding;
  EXPECT_EQ(sounding, 1) << "one plain piece of the line keeps its sound";
  EXPECT_TRUE(at({4, 1})->getPlaySound()) << "a special in the line keeps its own sound";
  settle();
}

TEST_F(SpecialEffects, ABombSilencesThePlainPiecesOfItsBlast) {
  const Cell mid{4, 4};
  build({{mid, bomb(mid)}, {{4, 3}, horizontal({4, 3})}});
  fire(mid);
  // These two cells are 1 and 2 steps from the bomb, so the inside and the rim of the diamond are
  // both covered. {4, 3} is in the blast too but holds a special, which keeps its sound.
  EXPECT_FALSE(at({3, 4})->getPlaySound());
  EXPECT_FALSE(at({4, 6})->getPlaySound());
  EXPECT_TRUE(at({4, 3})->getPlaySound());
  EXPECT_EQ(GameControll::GameBoomCount(), 1);
  settle();
  EXPECT_EQ(GameControll::GameBoomCount(), 0);
}

TEST_F(SpecialEffects, ARainbowWithoutPartnerTakesEveryPieceOfOneColourOnTheBoard) {
  const Cell mid{4, 4};
  build({{mid, rainbow()}});
  fire(mid);
  CellSet claimed = reserved();
  ASSERT_TRUE(claimed.count({4, 4})) << "the rainbow reserves itself";
  // The rainbow's own id is no colour, so its cell leaves the set before the first claimed cell
  // tells which colour was drawn.
  claimed.erase({4, 4});
  ASSERT_FALSE(claimed.empty());
  const int colour = at({claimed.begin()->first, claimed.begin()->second})->info().m_Id;
  // The board is scanned before settle, while the claimed pieces can still be read; afterwards
  // their cells would be null.
  CellSet ofColour;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (at({x, y})->info().m_Id == colour) ofColour.insert({x, y});
  EXPECT_EQ(claimed, ofColour);
  EXPECT_EQ(count("soundskill5cake3"), 1);
  EXPECT_GT(GameControll::GameBoomCount(), 0);
  settle();
  EXPECT_EQ(GameControll::GameBoomCount(), 0);
  EXPECT_EQ(GameControll::GameClearningCount(), 0);
}

TEST_F(SpecialEffects, ARainbowWithNoBaseColourLeftTakesNothingAndStillEnds) {
  std::vector<std::pair<Cell, std::string>> keys;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) keys.push_back({{x, y}, "-1"});
  // {2, 2} already has an entry from the loop, so the rainbow must come later in the list to take
  // the cell.
  keys.push_back({{2, 2}, rainbow()});
  build(keys);
  fire({2, 2});
  EXPECT_EQ(reserved(), (CellSet{{2, 2}}));
  // At 60 frames a second 0.9 s makes 54 frames; the bounds leave room for the frames in which the
  // wait starts and ends.
  const int frames = framesWhileBlasting();
  EXPECT_GE(frames, 53) << "the rainbow waits its 0.9 s";
  EXPECT_LE(frames, 56);
  settle();
  EXPECT_EQ(at({2, 2}), nullptr) << "and then clears itself";
  EXPECT_TRUE(quiet());
}

TEST_F(SpecialEffects, AFireSendsOneFlightThatHoldsTheCounterUntilItLands) {
  const Cell mid{4, 4};
  build({{mid, fireKey(mid)}});
  fire(mid);
  // The target is drawn from a full board, so its cell is not known beforehand. The claim is kept
  // here and compared with the emptied cells after the landing.
  CellSet claimed = reserved();
  ASSERT_EQ(claimed.size(), 2u) << "the fire clears at once and its flight's target is reserved";
  EXPECT_TRUE(claimed.count({4, 4}));
  EXPECT_EQ(GameControll::GameBoomCount(), 1);
  // 1.2 s make 72 frames, with similar slack on both sides.
  const int frames = framesWhileBlasting();
  EXPECT_GE(frames, 71) << "a flight takes 1.2 s";
  EXPECT_LE(frames, 75);
  settle();
  EXPECT_EQ(emptied(), claimed);
  EXPECT_TRUE(quiet());
}

}  // namespace

namespace {

using Cell = board::Cell;

class SpecialChains : public EffectBoard {};

// A special in the path of another fires in turn when its own clearing delay has passed.
TEST_F(SpecialChains, SpecialsHitByAnEffectFireInTurn) {
  struct Case {
    const char* name;
    std::vector<std::pair<Cell, std::string>> keys;
    Cell fired;
    CellSet cleared;
  };
  // Each expected set joins the shapes of the specials that are reached. {5, 5} is one column and
  // one row from the bomb, so 2 steps away and just inside its diamond. In the last case row 0
  // reaches {6, 0}, whose column reaches {6, 8}, whose row is then cleared as well.
  const Case cases[] = {
      {"bomb in a column",
       {{{4, 4}, vertical({4, 4})}, {{4, 1}, bomb({4, 1})}},
       {4, 4},
       unite(column(4), diamond({4, 1}, 2))},
      {"row across a column",
       {{{4, 4}, vertical({4, 4})}, {{4, 7}, horizontal({4, 7})}},
       {4, 4},
       unite(column(4), row(7))},
      {"column from a bomb",
       {{{4, 4}, bomb({4, 4})}, {{5, 5}, vertical({5, 5})}},
       {4, 4},
       unite(diamond({4, 4}, 2), column(5))},
      {"three in a chain",
       {{{0, 0}, horizontal({0, 0})}, {{6, 0}, vertical({6, 0})}, {{6, 8}, horizontal({6, 8})}},
       {0, 0},
       unite(unite(row(0), column(6)), row(8))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.keys);
    fire(c.fired);
    settle();
    EXPECT_EQ(emptied(), c.cleared);
    EXPECT_TRUE(quiet());
  }
}

TEST_F(SpecialChains, ASpecialFurtherAlongTheLineFiresLater) {
  build({{{4, 4}, vertical({4, 4})}, {{4, 5}, bomb({4, 5})}, {{4, 0}, horizontal({4, 0})}});
  fire({4, 4});
  // The watched cells lie outside column 4, so the first line cannot empty them: {3, 5} is next to
  // the bomb and {0, 0} is at the end of row 0. If one is still filled after 120 frames, its -1
  // fails the assertions below.
  int bombFired = -1;
  int lineFired = -1;
  for (int frame = 1; frame <= 120 && (bombFired < 0 || lineFired < 0); ++frame) {
    game.step();
    if (bombFired < 0 && !at({3, 5})) bombFired = frame;
    if (lineFired < 0 && !at({0, 0})) lineFired = frame;
  }
  ASSERT_GT(bombFired, 0);
  ASSERT_GT(lineFired, 0);
  EXPECT_LT(bombFired, lineFired) << "distance 1 fires before distance 4";
  settle();
}

}  // namespace

namespace {

using Cell = board::Cell;

class EffectMeadow : public EffectBoard {
 public:
  // Reads the bottom layer, so the result does not depend on whether a piece still stands above
  // the floor.
  CellSet meadowCells() const {
    CellSet out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (const OccupantState* floor = board->model().getMapGridData({x, y}, GRID_BUTTOM);
            floor && floor->m_Id == ID_MEADOW)
          out.insert({x, y});
    return out;
  }
};

// Effects lay meadow on what they clear while meadow is an open goal, or when meadow is among the cells.
TEST_F(EffectMeadow, EffectsLayMeadowOnTheCellsTheyClear) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> goals;
    std::vector<std::pair<Cell, std::string>> extra;
    std::string special;
    CellSet meadow;
  };
  const Cell mid{4, 4};
  // The fourth case has no goal, but {7, 4} already carries meadow and lies in the line's row,
  // which is enough for the whole row to get it. Its key joins two keys with "_" so that the cell
  // keeps its pattern colour. The last case has neither a meadow goal nor a meadow cell and
  // expects none.
  const Case cases[] = {
      {"horizontal line, meadow a goal", {{ID_MEADOW, 20}}, {}, horizontal(mid), row(4)},
      {"vertical line, meadow a goal", {{ID_MEADOW, 20}}, {}, vertical(mid), column(4)},
      {"bomb, meadow a goal", {{ID_MEADOW, 20}}, {}, bomb(mid), diamond(mid, 2)},
      {"horizontal line over one meadow cell",
       {},
       {{{7, 4}, "51_" + std::to_string(patternColour({7, 4}))}},
       horizontal(mid),
       row(4)},
      {"horizontal line, no meadow anywhere", {{ID1, 5}}, {}, horizontal(mid), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setGoals(c.goals);
    std::vector<std::pair<Cell, std::string>> keys = c.extra;
    keys.push_back({mid, c.special});
    build(keys);
    fire(mid);
    settle();
    EXPECT_EQ(meadowCells(), c.meadow);
  }
}

class Lightning : public EffectBoard {
 public:
  // Counts the entries that still refer to an object, because the length of the list alone does
  // not tell how many are shown.
  int lightningObjects() const {
    int shown = 0;
    for (const auto& line : board->RainBowThunderList)
      if (line) ++shown;
    return shown;
  }
};

TEST_F(Lightning, TheFirstStrokeToEndRemovesEveryLightningObject) {
  build({{{4, 4}, rainbow()}});
  gridControll* rainbowPiece = at({4, 4});
  // Two strokes to different targets, the second one starting later.
  board->rainBoomLianxian(rainbowPiece, {0, 0}, 0.0f, 1.0f, {}, false);
  board->rainBoomLianxian(rainbowPiece, {8, 8}, 0.1f, 1.5f, {}, false);
  // Seven frames are just over 0.1 s, so the delayed second stroke has started too.
  for (int frame = 0; frame < 7; ++frame) game.step();
  EXPECT_EQ(lightningObjects(), 2) << "both strokes show their lightning";
  while (at({0, 0}) && at({0, 0})->isNormal()) game.step();
  // The loop above stops in the first frame in which {0, 0} is claimed or gone, which is the
  // moment the first stroke ends.
  EXPECT_EQ(lightningObjects(), 0) << "the first stroke to end takes both";
  EXPECT_TRUE(at({8, 8})->isNormal()) << "while the second target is not cleared yet";
  settle();
  // The rainbow is not in the set: a stroke clears its target and leaves its source standing.
  EXPECT_EQ(emptied(), (CellSet{{0, 0}, {8, 8}}));
  EXPECT_TRUE(quiet());
}

// Given a callback, the stroke calls it once on arrival and does not clear the piece itself; with
// an empty one, as in the test above, it clears the target.
TEST_F(Lightning, AStrokeWithACallbackLeavesItsTargetToIt) {
  build({{{4, 4}, rainbow()}});
  int arrived = 0;
  board->rainBoomLianxian(
      at({4, 4}), {2, 2}, 0.0f, 0.9f, [&arrived] { ++arrived; }, false);
  settle();
  EXPECT_EQ(arrived, 1);
  EXPECT_NE(at({2, 2}), nullptr);
  EXPECT_TRUE(quiet());
}

TEST_F(Lightning, AStrokeStretchesItsLineToTheTarget) {
  build({{{4, 4}, rainbow()}});
  board->launchRainBowThunder(at({4, 4}), at({4, 0}));
  ASSERT_EQ(lightningObjects(), 1);
  engine::SceneObject* line = board->RainBowThunderList.front().get();
  // The target is four rows away, so the expected scale is 280 / 184, about 1.52.
  EXPECT_NEAR(line->transform().localScale().y, 4 * 70 / 184.0f, 1e-4f);
  EXPECT_NEAR(line->transform().up().y, 1.0f, 1e-4f) << "pointing at the target above";
  board->stopRainBowThunder();
  // The objects go when a frame ends, so one has to run before the count can drop.
  game.step();
  EXPECT_EQ(lightningObjects(), 0);
}

}  // namespace
