/*
 * Parses single occupant keys without a board and checks the state that comes out: id, special,
 * layer, visual, and whatever the part after the dot means for that element. The fixture installs
 * a small catalogue for the parser to look ids up in, and its parse() helper fixes the cell and
 * the random colour so that results are repeatable. The same parameter digits are read differently
 * from one element to the next, which is what most of the cases pin down.
 */
#include <gtest/gtest.h>

#include "board/cells/OccupantState.h"
#include "tests/board/support/BoardTestCatalogue.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

class OccupantKey : public ::testing::Test {
 protected:
  // A member of the fixture, so the catalogue is in place before each test body runs and stays
  // until it ends.
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};

  // Drops the parser's success result and hands back the state alone; a test that needs the result
  // calls board::parseOccupantKey() itself. The random picker always answers 4, which is why key
  // "0" is expected to give colour 4.
  OccupantState parse(const std::string& key, SKILL_TYPE createType = SKILL_NORMAL) {
    OccupantState o;
    board::parseOccupantKey(o, key, {2, 3}, createType, [](board::Cell) { return 4; });
    return o;
  }
};

TEST_F(OccupantKey, ColoursSpecialsAndTheirVisuals) {
  struct Case {
    std::string key;
    int id;
    SKILL_TYPE skill;
    std::string visual;
    int layer;
  };
  // In four-digit keys the thousands choose the special and the rest is the colour: "3003" is
  // colour 3 as a bomb, "1005" colour 5 as a horizontal line. "5006" shows that a leading 5 gives
  // plain colour 6, with no special.
  const Case cases[] = {
      {"3", 3, SKILL_NORMAL, "FruitItem03", GRID_CENTER},
      {"3003", 3, SKILL_BOOM, "FruitItem03_T", GRID_CENTER},
      {"1005", 5, SKILL_HLINE, "FruitItem05_H", GRID_CENTER},
      {"2001", 1, SKILL_VLINE, "FruitItem01_S", GRID_CENTER},
      {"4002", 2, SKILL_FIRE, "FruitItem02_F", GRID_CENTER},
      {"5006", 6, SKILL_NORMAL, "FruitItem06", GRID_CENTER},
      {"17", 17, SKILL_RAINBOW, "rainbow", GRID_CENTER},
      {"20", 20, SKILL_NORMAL, "ice", GRID_BUTTOM},
      {"18", 18, SKILL_NORMAL, "chain", GRID_TOP},
      {"0", 4, SKILL_NORMAL, "FruitItem04", GRID_CENTER},
  };
  for (const Case& c : cases) {
    OccupantState o = parse(c.key);
    EXPECT_EQ(o.m_Id, c.id) << c.key;
    EXPECT_EQ(o.selfSkill, c.skill) << c.key;
    EXPECT_EQ(o.goal_objName, c.visual) << c.key;
    EXPECT_EQ(o.gridLayer, c.layer) << c.key;
    EXPECT_EQ(o.m_pos, (board::Cell{2, 3}));
  }
  // Keys "0" and "4" both end up as colour 4 here; only this flag still tells a drawn colour from
  // a fixed one.
  EXPECT_TRUE(parse("0").iscreateRandom);
  EXPECT_FALSE(parse("4").iscreateRandom);
  EXPECT_EQ(parse("3", SKILL_HLINE).goal_objName, "FruitItem03_H") << "the created special shows too";
}

TEST_F(OccupantKey, Parameters) {
  OccupantState spawner = parse("42.3");
  EXPECT_EQ(spawner.DropId, 3);
  OccupantState portal = parse("43.1521");
  // 1521 splits from the right: 1 is the last field, 2 the direction and the remaining 15 the
  // group.
  EXPECT_EQ(portal.gridGroupId, 15);
  EXPECT_EQ(portal.gridDerction, 2);
  EXPECT_EQ(portal.m_ngongneng, 1);
  OccupantState river = parse("27.12345");
  // 12345 splits from the right as well, but in another order: 5 is the road picture, 4 the group
  // and 123 the sort id.
  EXPECT_EQ(river.gridGroupId, 4);
  EXPECT_EQ(river.sortId, 123);
  EXPECT_EQ(river.m_nRoadPicType, 5);
  EXPECT_EQ(parse("13.27").mBlood, 7) << "sand takes the parameter modulo 10";
  EXPECT_EQ(parse("13.2").goal_objName, "h2");
  // The extra point means "14.2" needs three hits, so the parameter must not be read as the hit
  // count.
  EXPECT_EQ(parse("14.2").mBlood, 3) << "frosting has one more hit point than its parameter";
  EXPECT_EQ(parse("68").mBlood, 2) << "a cat window starts with two hit points";
  EXPECT_EQ(parse("68.1").mBlood, 1);
  EXPECT_EQ(parse("73.1").goal_objName, "terrain_down");
  EXPECT_EQ(parse("73.2").goal_objName, "terrain_up");
  EXPECT_EQ(parse("73.2").m_nType, 2);
  // Without a parameter ice has no hit points at all, which is kept as -1 and is different from
  // having 0 left.
  EXPECT_EQ(parse("20").mBlood, -1);
}

TEST_F(OccupantKey, BodiesOfSeveralCells) {
  // The parameter marks the main cell: "60.3" carries the type and the visual, while a bare "60"
  // is one of the other cells of the body. The 3 goes into the type and not into the hit points,
  // which stay -1.
  OccupantState main = parse("60.3");
  EXPECT_TRUE(main.isMainDogg);
  EXPECT_EQ(main.POPSICLEType, 3);
  EXPECT_EQ(main.goal_objName, "pop3");
  EXPECT_EQ(main.mBlood, -1);
  OccupantState part = parse("60");
  EXPECT_FALSE(part.isMainDogg);
  EXPECT_EQ(part.goal_objName, "") << "a body's other cells carry no visual";
}

TEST_F(OccupantKey, UnknownIdsAndCellMarkers) {
  boardtest::LogCapture log;
  OccupantState unknown;
  // Called directly because the return value matters here. No random picker is passed, since the
  // key names its id outright.
  EXPECT_FALSE(board::parseOccupantKey(unknown, "99", {0, 0}, SKILL_NORMAL, {}));
  EXPECT_EQ(unknown.row, nullptr);
  EXPECT_EQ(log.debug.back(), "elimateGridInfo is null 99");
  // A negative key is a cell marker, not an unknown id: it keeps its sign as the id and has a
  // catalogue row that says whether pieces can pass.
  OccupantState hole = parse("-3");
  EXPECT_EQ(hole.m_Id, -3);
  EXPECT_TRUE(hole.row->isCanPass);
  EXPECT_EQ(hole.goal_objName, "");
}

TEST_F(OccupantKey, HitPointVisualsFallBackToTheObjectName) {
  OccupantState sand = parse("13.3");
  struct Case {
    int blood;
    std::string visual;
  };
  // Only hit points with a visual of their own, such as 3 and 1, give "h3" and "h1". Zero, a
  // negative value and 4, which is past the list, all fall back to the object name.
  const Case cases[] = {{3, "h3"}, {1, "h1"}, {0, "haixing"}, {4, "haixing"}, {-1, "haixing"}};
  for (const Case& c : cases) {
    sand.mBlood = c.blood;
    EXPECT_EQ(sand.getobjName(), c.visual) << c.blood;
  }
}

}  // namespace
