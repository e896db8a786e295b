/*
 * Checks how the id of a refill piece is chosen: a forced piece when a counted move finds too few
 * of it on the board, otherwise a weighted draw from a drop table. Top refill and spawners share
 * RefillState but differ in when forcing applies, so both run over the same cases. Scripted draws
 * make single picks exact, and a seeded generator shows the spread.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/rules/RefillPick.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

using board::DropTable;
using board::parseDropConfig;
using board::RefillState;

TEST(RefillPick, TopRefillForcesOnePieceAfterACountedMove) {
  // One piece of 30 on the board, two wanted: the next refill is 30 and the one after it is drawn.
  std::map<int, int> counts{{30, 1}};
  // The state keeps a pointer to counts, so the map has to outlive it.
  RefillState state{true, "30", 2, &counts};
  boardtest::ScriptedRandom random({0});
  const DropTable drops = parseDropConfig("2:10");
  EXPECT_EQ(board::pickTopRefillId(state, drops, random), 30);
  // Forcing uses up hadMove. The count is still 1 of 2 wanted, yet the second pick falls through
  // to the draw.
  EXPECT_FALSE(state.hadMove);
  EXPECT_EQ(board::pickTopRefillId(state, drops, random), 2);
}

TEST(RefillPick, WhenTheForcedPieceApplies) {
  struct Case {
    const char* name;
    const char* id;
    int wanted;
    std::optional<int> onBoard;
    bool hadMove;
    bool topForced;
    bool spawnerForced;
  };
  const Case cases[] = {
      {"too few", "30", 2, 1, true, true, true},
      {"enough", "30", 2, 2, true, false, false},
      {"no counted move", "30", 2, 1, false, false, false},
      {"none on the board yet", "30", 2, std::nullopt, true, true, false},
      {"bubble mode", "67", 2, 1, true, false, true},
      {"switched off", "0", 2, 1, true, false, false},
      {"empty", "", 2, 1, true, false, false},
      {"nothing wanted", "30", 0, 0, true, false, false},
  };
  const DropTable drops = parseDropConfig("2:10");
  const std::array<DropTable, 5> tables{drops, drops, drops, drops, drops};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<int, int> counts;
    if (c.onBoard) counts[std::atoi(c.id)] = *c.onBoard;
    boardtest::ScriptedRandom random({0});
    RefillState top{c.hadMove, c.id, c.wanted, &counts};
    // The table can only give 2, so another result means the forced piece was taken.
    EXPECT_EQ(board::pickTopRefillId(top, drops, random) != 2, c.topForced);
    // A fresh state is needed because the top refill may have cleared hadMove.
    RefillState spawner{c.hadMove, c.id, c.wanted, &counts};
    EXPECT_EQ(board::pickSpawnerId(spawner, tables, 1, random) != 2, c.spawnerForced);
  }
}

TEST(RefillPick, SpawnerDrawsFromItsOwnTable) {
  // Table 2: 3 weighs 1 and 4 weighs 3; the draw r in [0, 4) picks the first entry whose running sum is
  // above r.
  std::array<DropTable, 5> tables{parseDropConfig("1:10"), parseDropConfig("3:1;4:3")};
  RefillState state;
  struct Case {
    int dropId;
    int draw;
    int expected;
  };
  // Drop ids start at 1, so id 2 reads tables[1]. Draw 1 is not below the first running sum, 1, so
  // it passes on to 4.
  const Case cases[] = {{2, 0, 3}, {2, 1, 4}, {2, 3, 4}, {1, 9, 1}};
  for (const Case& c : cases) {
    boardtest::ScriptedRandom random({c.draw});
    EXPECT_EQ(board::pickSpawnerId(state, tables, c.dropId, random), c.expected) << c.dropId << " " << c.draw;
  }
  boardtest::ScriptedRandom random({5});
  EXPECT_EQ(board::pickSpawnerId(state, tables, 7, random), 5) << "an unknown table gives any colour";
  EXPECT_EQ(random.asked.back(), (std::pair<int, int>{1, 7}));
}

TEST(RefillPick, SpawnerDropsFollowTheWeights) {
  std::array<DropTable, 5> tables{parseDropConfig("3:1;4:3")};
  RefillState state;
  board::SeededRandom random(7);
  std::map<int, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[board::pickSpawnerId(state, tables, 1, random)];
  EXPECT_EQ(seen.size(), 2u);
  // Weight 3 out of 4 gives 0.75. At 4000 draws the tolerance is more than four standard
  // deviations.
  EXPECT_NEAR(seen[4] / 4000.0, 0.75, 0.03);
}

}  // namespace
