/*
 * Checks which cells a fired fire piece sends its flights to, what the landings clear and that the
 * board comes to rest afterwards. Targets are reserved as soon as the fire goes off, so a typical
 * test builds a layout, fires, reads the reserved cells and then calls settle to let the flights
 * land. The reading has to come before settle, while the flights are still in the air. The last
 * test needs no board and checks the rotation arithmetic alone.
 */
#include <cmath>

#include "tests/board/support/EffectBoardFixture.h"

namespace {

using Cell = board::Cell;

class FireFlights : public EffectBoard {
 public:
  // Fires two fires swapped onto each other at F and S: three flights.
  void fireTwice(Cell f, Cell s) {
    at(f)->info().willBeClearn = true;
    at(s)->info().willBeClearn = true;
    board->triggerSkill(at(f), at(s));
  }

  // The targets the flights reserved, besides the listed cells.
  CellSet targetsBesides(std::initializer_list<std::pair<int, int>> skip) const {
    // The reserved set also holds the cells of the fires themselves, so callers pass those in skip
    // to be left with the flights' targets.
    CellSet out = reserved();
    for (const auto& cell : skip) out.erase(cell);
    return out;
  }
};

TEST_F(FireFlights, TargetsGoByPriorityFromTheOpenGoals) {
  // A collectible goal piece under a clearable chain (21) and one with a plain piece two cells below it,
  // past an empty tiled cell (11); the rest are plain pieces (1).
  setGoals({{ID_ESCAPE, 2}});
  build({{{2, 2}, "62_18"}, {{6, 2}, "62"}, {{6, 3}, "-1"}, {{0, 8}, fireKey({0, 8})}, {{1, 8}, fireKey({1, 8})}});
  fireTwice({0, 8}, {1, 8});
  const CellSet targets = targetsBesides({{0, 8}, {1, 8}});
  // Three flights with three different targets; the third goes to some plain piece, which is left
  // open because chance picks it.
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_TRUE(targets.count({2, 2})) << "the covered collectible first";
  EXPECT_TRUE(targets.count({6, 4})) << "then the piece below the uncovered one";
  settle();
  EXPECT_EQ(board->model().getMapGridData({2, 2}, GRID_TOP), nullptr) << "the cover took the hit";
  EXPECT_NE(at({2, 2}), nullptr) << "and the collectible under it stays";
  EXPECT_EQ(at({6, 4}), nullptr);
  EXPECT_TRUE(quiet());
}

TEST_F(FireFlights, ACompletedOrMissingGoalLeavesOnlyPlainPriorities) {
  // The same covered collectible as in the test above, but without a setGoals call it earns no
  // goal priority.
  build({{{2, 2}, "62_18"}, {{0, 8}, fireKey({0, 8})}});
  const board::TargetMap map = board->getTianXiaoTarget();
  ASSERT_FALSE(map.empty());
  EXPECT_LT(map.begin()->first, board::kCoveredCollectiblePriority);
}

TEST_F(FireFlights, WithMeadowAsTheGoalFlightsAvoidCellsAlreadyOnMeadow) {
  setGoals({{ID_MEADOW, 10}});
  std::vector<std::pair<Cell, std::string>> keys;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (x != 4 || y != 4) keys.push_back({{x, y}, "51_" + std::to_string(patternColour({x, y}))});
  keys.push_back({{4, 4}, fireKey({4, 4})});
  // The fire's own cell gets the meadow prefix too, so that {7, 7} is the single cell without
  // meadow.
  keys.back().second = "51_" + keys.back().second;
  // The loop has already listed {7, 7} with meadow; this later entry for the same cell replaces
  // it, so it must stay behind the loop.
  keys.push_back({{7, 7}, std::to_string(patternColour({7, 7}))});  // the one bare cell
  build(keys);
  fire({4, 4});
  EXPECT_EQ(targetsBesides({{4, 4}}), (CellSet{{7, 7}}));
  settle();
  EXPECT_TRUE(quiet());
}

TEST_F(FireFlights, TwoFiresWithTwoCandidatesSendTheThirdFlightToATiledCell) {
  std::vector<std::pair<Cell, std::string>> keys;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) keys.push_back({{x, y}, "-1"});
  // These four entries override the empty ones listed above, so they have to follow the loops.
  keys.push_back({{4, 4}, fireKey({4, 4})});
  keys.push_back({{5, 4}, fireKey({5, 4})});
  keys.push_back({{0, 0}, "1"});
  keys.push_back({{8, 8}, "2"});
  build(keys);
  // Drops what the setup traced, so that the sound count at the end covers the flights alone.
  game.trace.clear();
  fireTwice({4, 4}, {5, 4});
  EXPECT_EQ(targetsBesides({{4, 4}, {5, 4}}), (CellSet{{0, 0}, {8, 8}}));
  EXPECT_EQ(GameControll::GameBoomCount(), 3) << "three flights, the last one only bursts";
  settle();
  // 77 cells were drawn empty; the two fires and the two pieces they hit make up the other 4 of 9
  // x 9.
  EXPECT_EQ(emptied().size(), 81u);
  EXPECT_TRUE(quiet());
  EXPECT_EQ(count("sound_skillT_2"), 3) << "every landing closes with the sound";
}

TEST_F(FireFlights, ABoardWithoutTilesOnlyBurstsWhereTheFireStood) {
  std::vector<std::pair<Cell, std::string>> keys;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) keys.push_back({{x, y}, "-1"});
  keys.push_back({{4, 4}, fireKey({4, 4})});
  build(keys);
  // No other piece is left to fly at, and emptying this list takes away the tiled cells a flight
  // would fall back on.
  board->model().gridDiIsNotNullList.clear();
  fire({4, 4});
  EXPECT_EQ(GameControll::GameBoomCount(), 0) << "no flight starts";
  settle();
  EXPECT_EQ(at({4, 4}), nullptr);
  EXPECT_TRUE(quiet());
}

TEST_F(FireFlights, TheSameSeedPicksTheSameTargets) {
  CellSet picked[2];
  for (CellSet& targets : picked) {
    // Reseeding before the build makes both rounds draw the same random numbers from the layout
    // onwards.
    engine::random::seed(99);
    build({{{4, 4}, fireKey({4, 4})}, {{5, 4}, fireKey({5, 4})}});
    fireTwice({4, 4}, {5, 4});
    targets = targetsBesides({{4, 4}, {5, 4}});
    settle();
  }
  // A set merges equal cells, so two flights sharing a target would give 2 here.
  EXPECT_EQ(picked[0].size(), 3u) << "three different plain pieces";
  EXPECT_EQ(picked[0], picked[1]);
}

TEST_F(FireFlights, ATargetGoneDuringTheFlightOnlyBursts) {
  build({{{4, 4}, fireKey({4, 4})}});
  fire({4, 4});
  const CellSet targets = targetsBesides({{4, 4}});
  ASSERT_EQ(targets.size(), 1u);
  const Cell target{targets.begin()->first, targets.begin()->second};
  // The target is destroyed while the flight is under way, so the landing must cope with an empty
  // cell and clear no neighbour instead.
  engine::destroy(at(target)->object());
  settle();
  EXPECT_EQ(emptied(), (CellSet{{4, 4}, {target.x, target.y}}));
  EXPECT_TRUE(quiet());
}

TEST_F(FireFlights, AFireFiredDirectlyNeverFliesToItself) {
  // The win settlement fires specials that nothing has claimed yet.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    // One seed could miss the fire's own cell by luck, so eight are tried; a flight to itself
    // would leave the piece at {1, 1} standing.
    engine::random::seed(seed);
    build({{{4, 4}, fireKey({4, 4})}, {{1, 1}, "1"}}, false);
    // Unlike in fireTwice, willBeClearn is not set first, so nothing marks the fire as taken when
    // its target is chosen.
    board->doSkillElimate(at({4, 4}), nullptr, ELIMATE_NORMAL, true, false);
    settle();
    EXPECT_EQ(at({1, 1}), nullptr) << "seed " << seed;
  }
}

TEST_F(FireFlights, AFlightOutlivingItsBoardLandsOnNothing) {
  build({{{4, 4}, fireKey({4, 4})}});
  fire({4, 4});
  engine::destroy(board->object());
  // The destroyed board must not be reached through the fixture's pointer any more.
  board = nullptr;
  game.step(90);  // the butterfly belongs to the effect pools and ends its flight: nothing is left to land on
  EXPECT_EQ(GameControll::instance(), nullptr);
}

TEST(FireTurning, TheUpAxisPointsAlongTheFlight) {
  engine::reset();
  engine::SceneObject& butterfly = engine::createObject("ButterflySpine");
  const engine::Vec3 from{35, 35, 0};
  for (engine::Vec3 to : {engine::Vec3{35, 200, 0}, engine::Vec3{300, 35, 0}, engine::Vec3{-70, -70, 0},
                          engine::Vec3{35, -10, 0}, engine::Vec3{100, 135, 0}}) {
    // The same object is turned for all five targets, so the rotation must be set outright and not
    // added to the last one. For {100, 135} the offset is (65, 100) with length about 119.3, so up
    // is about (0.545, 0.838).
    GameControll::updateRotateToMovepoint(butterfly, from, to);
    // No target equals from, which would make this length 0 and the divisions below meaningless.
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const engine::Vec3 up = butterfly.transform().up();
    EXPECT_NEAR(up.x, (to.x - from.x) / length, 1e-4f);
    EXPECT_NEAR(up.y, (to.y - from.y) / length, 1e-4f);
  }
  engine::reset();
}

}  // namespace
