// Every shipped level builds headless, no start board already holds a line of three, and every start
// board offers a swap.
#include <gtest/gtest.h>

#include "board/data/gameConstData.h"
#include "board/data/levelInfo.h"
#include "board/model/BoardBuilder.h"
#include "board/rules/HintSearch.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

using board::Cell;

// The first line of three equal matchable centre pieces, as text; empty when there is none.
std::string firstLineOfThree(const board::BoardModel& model) {
  // Gives 0 for an empty centre and for a piece that is not a base one, so neither can be part of
  // a line.
  auto idAt = [&](Cell c) {
    const OccupantState* o = model.getMapGridData(c, GRID_CENTER);
    return o && o->isBaseGrid() ? o->m_Id : 0;
  };
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      int id = idAt({x, y});
      // Without this skip, three empty centres in a row would compare equal as 0 and count as a
      // line.
      if (!id) continue;
      // Looking only right and down is enough, because the scan reaches a run's leftmost or
      // topmost cell too. From x = 8 this asks for columns 9 and 10, so the lookup has to cope
      // with cells off the board.
      if (id == idAt({x + 1, y}) && id == idAt({x + 2, y}))
        return "row at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      if (id == idAt({x, y + 1}) && id == idAt({x, y + 2}))
        return "column at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  return {};
}

TEST(AuthoredBoards, EveryLevelBuildsWithoutAStartLineOfThreeAndWithAMove) {
  boardtest::ScopedRealAssets assets;
  boardtest::LogCapture log;
  std::vector<levelInfo> rows = levelInfo::GetAllInfo(1);
  // An empty level list would let the loop below pass without checking a board.
  ASSERT_FALSE(rows.empty());
  for (const levelInfo& row : rows) {
    const levelBean* level = gameConstData::getLevelData(row.cid);
    ASSERT_NE(level, nullptr) << row.cid;
    board::DropTable drops = board::parseDropConfig(level->LevelDB.dropconfig1);
    // Fixed seeds make a failure repeatable from the level and seed in its message. The model and
    // random source are new for each seed, so no board depends on the one before.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      board::BoardModel model;
      board::SeededRandom random(seed);
      board::BoardBuilder builder(model, drops, random);
      board::BoardExtent extent = builder.initBylevelId(level->LevelDB.MapValue);
      EXPECT_GT(extent.width(), 0) << "level " << row.cid;
      EXPECT_EQ(firstLineOfThree(model), "") << "level " << row.cid << " seed " << seed;
      EXPECT_TRUE(board::firstPossibleSwap(model)) << "level " << row.cid << " seed " << seed << " starts stuck";
      for (Cell cell : model.gridDiIsNotNullList) EXPECT_TRUE(model.hasTile(cell));
    }
  }
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
