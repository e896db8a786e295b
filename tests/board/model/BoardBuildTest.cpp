/*
 * Builds whole boards from map texts and checks the model that results. BoardBuilder writes
 * occupants, tiles, frames and registries into the BoardModel it was given, drawing random pieces
 * from the drop table through the given random source. The tests call initBylevelId with a small
 * map and then read the model back by cell and layer; some go on with CreateTerrain or place a
 * single piece on the finished board. Random results are made checkable by a scripted source or by
 * two sources with the same seed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/data/MapValue.h"
#include "board/model/BoardBuilder.h"
#include "board/model/FrameRules.h"
#include "tests/board/support/BoardTestCatalogue.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

using board::BoardModel;
using board::Cell;

// A map with the given cells and "-2" everywhere else.
std::string mapOf(std::initializer_list<std::pair<Cell, std::string>> cells) {
  std::vector<std::string> items(81, "-2");
  // Items run row by row: cell (1, 0) is item 1 and cell (0, 1) is item 9, the order the map
  // parser reads.
  for (const auto& [cell, text] : cells) items[static_cast<std::size_t>(cell.y * 9 + cell.x)] = text;
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out;
}

// Members are set up in the order they are declared. The catalogue asset comes first, and the
// builder last because it is handed the model, the drop table and the random source.
class BoardBuild : public ::testing::Test {
 protected:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};
  BoardModel model;
  board::DropTable drops = board::parseDropConfig("1:25;2:25;3:25;4:25");
  board::SeededRandom random{7};
  board::BoardBuilder builder{model, drops, random};

  // Gives 0 for an empty centre, so a comparison with an expected id fails cleanly instead of
  // reading through null.
  int centreId(Cell cell) {
    const OccupantState* o = model.getMapGridData(cell, GRID_CENTER);
    return o ? o->m_Id : 0;
  }
};

TEST_F(BoardBuild, CellMarkersAndTheirTiles) {
  builder.initBylevelId(mapOf({{{0, 0}, "3_-2"},
                               {{1, 0}, "-3"},
                               {{2, 0}, "-1"},
                               {{3, 0}, "0_20"},
                               {{4, 0}, "20_0"},
                               {{5, 0}, "-1_20"},
                               {{6, 0}, "2_18"}}));
  struct Case {
    Cell cell;
    bool tile;
    int centre;  // element id on the centre layer, 0 for none, -1 for any colour
    int bottom;  // element id on the bottom layer, 0 for none
  };
  // "0_20" and "20_0" must give the same cell, since the element's layer and not its place in the
  // text decides where it goes. The marker -1 gives a tile with an empty centre, while -2 and -3
  // stand on the centre as occupants without a tile. Cell (8, 8) shows the filler "-2".
  const Case cases[] = {
      {{0, 0}, false, -2, 0}, {{1, 0}, false, -3, 0}, {{2, 0}, true, 0, 0},   {{3, 0}, true, -1, 20},
      {{4, 0}, true, -1, 20}, {{5, 0}, true, 0, 20},  {{8, 8}, false, -2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model.hasTile(c.cell), c.tile) << c.cell.x;
    const OccupantState* centre = model.getMapGridData(c.cell, GRID_CENTER);
    if (c.centre == 0) {
      EXPECT_EQ(centre, nullptr) << c.cell.x;
    } else if (c.centre == -1) {
      ASSERT_NE(centre, nullptr) << c.cell.x;
      // The key 0 draws a colour from the seeded source, so only its kind is checked, not its id.
      EXPECT_TRUE(centre->isIdBaseGrid()) << c.cell.x;
    } else {
      ASSERT_NE(centre, nullptr) << c.cell.x;
      EXPECT_EQ(centre->m_Id, c.centre) << c.cell.x;
    }
    const OccupantState* bottom = model.getMapGridData(c.cell, GRID_BUTTOM);
    EXPECT_EQ(bottom ? bottom->m_Id : 0, c.bottom) << c.cell.x;
  }
  EXPECT_EQ(model.getMapGridData({6, 0}, GRID_TOP)->m_Id, 18);
  // Element 20 stands in three cells, at x = 3, 4 and 5.
  EXPECT_EQ(model.registries.currentBoardCountDic[20], 3);
  // Asked with count because operator[] would itself insert the id.
  EXPECT_EQ(model.registries.currentBoardCountDic.count(-2), 0u) << "cell markers are not counted";
}

TEST_F(BoardBuild, TilesAlternateAndTheExtentCoversThem) {
  board::BoardExtent extent =
      builder.initBylevelId(mapOf({{{1, 0}, "1"}, {{1, 1}, "2"}, {{2, 1}, "-1"}, {{3, 4}, "-1"}}));
  // The frames are read through pointers below, so the test stops here if a tile is not there.
  ASSERT_TRUE(model.hasTile({1, 0}) && model.hasTile({1, 1}));
  // A tile is light when x + y is odd: (1, 0) sums to 1 and (2, 1) to 3, while (1, 1) sums to 2
  // and is dark.
  EXPECT_TRUE(model.getGridFrame({1, 0})->light);
  EXPECT_FALSE(model.getGridFrame({1, 1})->light);
  EXPECT_TRUE(model.getGridFrame({2, 1})->light);
  // The bounds are inclusive, so the width is 3 - 1 + 1 = 3 and the height 4 - 0 + 1 = 5. Tiles
  // without a piece count too: (3, 4) sets the right and bottom bounds.
  EXPECT_EQ(extent.left, 1);
  EXPECT_EQ(extent.right, 3);
  EXPECT_EQ(extent.top, 0);
  EXPECT_EQ(extent.bottom, 4);
  EXPECT_EQ(extent.width(), 3);
  EXPECT_EQ(extent.height(), 5);
}

TEST_F(BoardBuild, IsolatedTileShowsFourEdgesAndFourOuterCorners) {
  builder.initBylevelId(mapOf({{{4, 4}, "1"}}));
  std::bitset<16> expected;
  // Bits follow frameListIndex: 1, 3, 5 and 7 are the edges up, down, left and right; 8, 10, 12
  // and 14 are the outer corners left-down, left-up, right-down and right-up.
  for (int i : {1, 3, 5, 7, 8, 10, 12, 14}) expected.set(static_cast<std::size_t>(i));
  EXPECT_EQ(model.getGridFrame({4, 4})->frames, expected);
}

TEST_F(BoardBuild, StartRepairReplacesRandomPiecesThatWouldMatch) {
  // (0,0) is placed first and cannot see the two 1s to its right yet; the repair changes it.
  boardtest::ScriptedRandom always0({0});
  // Shares the fixture's model and drop table but draws 0 each time, which picks the first drop
  // id, 1, and so forces the line of three.
  board::BoardBuilder scripted(model, drops, always0);
  scripted.initBylevelId(mapOf({{{0, 0}, "0"}, {{1, 0}, "1"}, {{2, 0}, "1"}}));
  EXPECT_EQ(centreId({0, 0}), 2) << "the first drop id not tried yet";
  // After the repair the piece no longer counts as a random one.
  EXPECT_FALSE(model.getMapGridData({0, 0}, GRID_CENTER)->iscreateRandom);

  // Placed after its neighbours, a random piece avoids the line when it is drawn.
  scripted.initBylevelId(mapOf({{{0, 0}, "1"}, {{0, 1}, "1"}, {{0, 2}, "0"}}));
  EXPECT_EQ(centreId({0, 2}), 2);
  // The counts cover the second map only, with the drawn piece entered as the 2 it became. Counts
  // kept from the first build would make them 4 and 2.
  EXPECT_EQ(model.registries.currentBoardCountDic[1], 2);
  EXPECT_EQ(model.registries.currentBoardCountDic[2], 1);
}

TEST_F(BoardBuild, RegistriesOfPortalsRiversAndSpawners) {
  // The parameters unpack by digits. Portal 101 is group 1 with role 1, an entrance, and 102 is
  // group 1 with role 2, an exit. River 310 is order 3 in group 1, so the three river cells stand
  // on the map in the order 3, 1, 2.
  builder.initBylevelId(mapOf({{{0, 0}, "0_43.101"},
                               {{0, 1}, "0_43.101"},
                               {{0, 3}, "0_43.102"},
                               {{1, 0}, "0_27.310"},
                               {{2, 0}, "0_27.110"},
                               {{3, 0}, "0_27.210"},
                               {{4, 4}, "0_42.2"},
                               {{5, 5}, "1003"},
                               {{6, 6}, "17"}}));
  const board::BoardRegistries& r = model.registries;
  EXPECT_EQ(r.PortalInDic.at(1), (Cell{0, 0})) << "the first entrance placed wins";
  EXPECT_EQ(r.PortalOutDic.at(1), (Cell{0, 3}));
  ASSERT_EQ(r.DicRiver.at(1).size(), 3u);
  // The river list is sorted by order and not by place: 110 at x = 2, then 210 at x = 3, then 310
  // at x = 1.
  EXPECT_EQ(r.DicRiver.at(1)[0].pos, (Cell{2, 0}));
  EXPECT_EQ(r.DicRiver.at(1)[1].pos, (Cell{3, 0}));
  EXPECT_EQ(r.DicRiver.at(1)[2].pos, (Cell{1, 0}));
  ASSERT_EQ(r.createList.size(), 1u);
  // The part after the dot in "42.2" becomes the DropId.
  EXPECT_EQ(model.getMapGridData({4, 4}, GRID_ALBUTTOM)->DropId, 2);
  EXPECT_EQ(model.getMapGridData({5, 5}, GRID_CENTER)->sKILL, SKILL_HLINE);
  EXPECT_EQ(model.getMapGridData({6, 6}, GRID_CENTER)->sKILL, SKILL_RAINBOW);
}

// CreateTerrain moves a slope one cell on and tiles the cell it enters. Here 73.1 heads down and
// 73.2 up. The calls build on each other: the piece from (0, 6) must have reached (0, 7) before it
// can go on to (0, 8).
TEST_F(BoardBuild, TerrainGrowsTheBoardAndGoesAtTheEdge) {
  builder.initBylevelId(mapOf({{{0, 6}, "1_73.1"}, {{2, 0}, "3_73.2"}}));
  builder.CreateTerrain({2, 0});
  EXPECT_EQ(model.getMapGridData({2, 0}, GRID_ALTOP)->m_Id, 73) << "an up slope on the top row stays";

  builder.CreateTerrain({0, 6});
  EXPECT_TRUE(model.hasTile({0, 7}));
  EXPECT_EQ(model.getMapGridData({0, 6}, GRID_ALTOP), nullptr);
  EXPECT_EQ(model.getMapGridData({0, 7}, GRID_ALTOP)->m_Id, 73);
  EXPECT_EQ(model.getMapGridData({0, 7}, GRID_CENTER), nullptr) << "the marker of the untiled cell is gone";
  EXPECT_TRUE(model.getGridFrame({0, 7})->light) << "(0, 7) has an odd sum: light";

  // Row 8 is the last one, so the cell gets its tile but the slope is kept neither there nor in
  // the cell it left.
  builder.CreateTerrain({0, 7});
  EXPECT_TRUE(model.hasTile({0, 8}));
  EXPECT_EQ(model.getMapGridData({0, 8}, GRID_ALTOP), nullptr) << "at the board's edge the piece is done";
  EXPECT_EQ(model.getMapGridData({0, 7}, GRID_ALTOP), nullptr);
}

// A new piece is placed by its element id, without writing the key and reading it back: every id gives what its
// key gives, on an empty cell and on one that holds a piece, with the same random draws.
TEST_F(BoardBuild, APiecePlacedByItsIdIsThePieceOfItsKey) {
  const int ids[] = {-3, -2, -1, 0, 1, 3, 6, 17, 18, 20, 99, 1005, 2001, 3003, 4002, 5006};
  for (const bool occupied : {false, true}) {
    for (int id : ids) {
      SCOPED_TRACE(testing::Message() << "id " << id << (occupied ? " on a piece" : " on an empty cell"));
      const std::string map = mapOf({{{4, 4}, occupied ? "2" : "-1"}, {{3, 4}, "1"}, {{4, 3}, "1"}});
      // Each route gets its own model and its own source with the same seed, so a difference can
      // only come from the route taken. They live outside the builder, which is gone when the
      // results are compared.
      struct Side {
        BoardModel model;
        board::SeededRandom random{11};
        int placed = 0;
        int removed = 0;
        board::BuildHooks hooks;
      };
      Side byKey, byId;
      OccupantState* made[2] = {nullptr, nullptr};
      Side* sides[2] = {&byKey, &byId};
      for (int i = 0; i < 2; ++i) {
        Side& side = *sides[i];
        side.hooks.placed = [&side](const std::shared_ptr<OccupantState>&) { ++side.placed; };
        side.hooks.removed = [&side](const std::shared_ptr<OccupantState>&) { ++side.removed; };
        board::BoardBuilder build(side.model, drops, side.random);
        build.setHooks(side.hooks);
        build.initBylevelId(map);
        // Building the map also reports pieces through the hooks; only those of the single
        // placement below are to be compared.
        side.placed = side.removed = 0;
        made[i] = i == 0 ? build.CreateGirdByStr(4, 4, std::to_string(id), true, SKILL_NORMAL)
                         : build.CreateGirdById(4, 4, id, true, SKILL_NORMAL);
      }
      // The two pieces belong to different models, so the pointers can agree only in being null or
      // not.
      ASSERT_EQ(made[0] == nullptr, made[1] == nullptr);
      EXPECT_EQ(byKey.placed, byId.placed);
      EXPECT_EQ(byKey.removed, byId.removed);
      EXPECT_EQ(byKey.model.registries.currentBoardCountDic, byId.model.registries.currentBoardCountDic);
      // Compares the next draw of both sources. Had one route drawn once more than the other, the
      // sequences would be out of step, and the wide range makes a chance match very unlikely.
      EXPECT_EQ(byKey.random.Range(0, 1 << 30), byId.random.Range(0, 1 << 30));
      // All layers are compared because the ids do not share one: 18 goes to the top layer and 20
      // to the bottom one.
      for (int layer = 0; layer < kGridLayerCount; ++layer) {
        const OccupantState* a = byKey.model.getMapGridData({4, 4}, layer);
        const OccupantState* b = byId.model.getMapGridData({4, 4}, layer);
        ASSERT_EQ(a == nullptr, b == nullptr) << "layer " << layer;
        if (!a) continue;
        EXPECT_EQ(a->m_Id, b->m_Id);
        // The route by id is given no text, yet the piece must carry the same key as if it had
        // been read from one.
        EXPECT_EQ(a->keyValue, b->keyValue);
        EXPECT_EQ(a->goal_objName, b->goal_objName);
        EXPECT_EQ(a->gridLayer, b->gridLayer);
        EXPECT_EQ(a->sKILL, b->sKILL);
        EXPECT_EQ(a->selfSkill, b->selfSkill);
        EXPECT_EQ(a->isCreateSkill, b->isCreateSkill);
        EXPECT_EQ(a->iscreateRandom, b->iscreateRandom);
        EXPECT_EQ(a->mBlood, b->mBlood);
      }
    }
  }
}

}  // namespace
