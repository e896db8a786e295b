/*
 * Checks how a level's map text becomes a 9 by 9 grid of cells and how the keys inside a cell are
 * taken apart. parseMapValue cuts the text at commas and gives a cell its text, its keys and
 * whether it gets a tile; parseCellKey then reads one key as an id with an optional parameter.
 * Some ids and parameters pack several values into decimal digits, and the decode functions unpack
 * those. The tests are tables of input and expected result, with the input printed on failure.
 */
#include <gtest/gtest.h>

#include "board/data/MapValue.h"
#include "core/util/CommonFunction.h"

namespace {

using board::parseMapValue;

// Puts the given text first and adds 80 items of "1", so the map has its full 81 items and only
// cell (0, 0) varies.
std::string mapWithCellZero(const std::string& cell) {
  std::string text = cell;
  for (int i = 1; i < 81; ++i) text += ",1";
  return text;
}

// The markers -2 and -3 mean no tile, and a -2 on either side of the underscore swallows the other
// key: "3_-2" and "-2_0" both end as "-2". The marker -1 keeps its partner, and an empty item
// still gets a tile and one empty key.
TEST(MapValue, CellTextsAndKeys) {
  struct Case {
    std::string cell;
    std::string text;
    std::vector<std::string> keys;
    bool tile;
  };
  const Case cases[] = {
      {"3_-2", "-2", {"-2"}, false},
      {"-2_0", "-2", {"-2"}, false},
      {"-2", "-2", {"-2"}, false},
      {"-3", "-3", {"-3"}, false},
      {"-1", "-1", {"-1"}, true},
      {"0_20", "0_20", {"0", "20"}, true},
      {"20_0", "20_0", {"20", "0"}, true},
      {"-1_20", "-1_20", {"-1", "20"}, true},
      {"43.1521_0", "43.1521_0", {"43.1521", "0"}, true},
      {"", "", {""}, true},
  };
  for (const Case& c : cases) {
    board::MapCells cells = parseMapValue(mapWithCellZero(c.cell));
    EXPECT_EQ(cells[0][0].text, c.text) << c.cell;
    EXPECT_EQ(cells[0][0].keys, c.keys) << c.cell;
    EXPECT_EQ(cells[0][0].getsTile(), c.tile) << c.cell;
  }
}

TEST(MapValue, CellsAreRowMajorAndShortMapsEndInNoCell) {
  // Items 0..9: row 0 is 0..8, then (0, 1) is the tenth item; the rest is missing.
  board::MapCells cells = parseMapValue("10,11,12,13,14,15,16,17,18,19");
  // The first index is the column and the second the row, so item n stands at [n % 9][n / 9]: item
  // 9 is at [0][1].
  EXPECT_EQ(cells[0][0].text, "10");
  EXPECT_EQ(cells[8][0].text, "18");
  EXPECT_EQ(cells[0][1].text, "19");
  EXPECT_EQ(cells[1][1].text, "-2");
  EXPECT_TRUE(cells[8][8].isNoCell());
  EXPECT_TRUE(parseMapValue("")[4][4].isNoCell());
}

TEST(MapValue, ItemsBeyond81AreIgnored) {
  // This makes 84 items. Item 80 is the last that counts, at column 80 % 9 = 8 and row 80 / 9 = 8.
  std::string text = mapWithCellZero("1") + ",5,5,5";
  board::MapCells cells = parseMapValue(text);
  EXPECT_EQ(cells[8][8].text, "1");
}

// A dot alone is enough for hasParam: "71." has the parameter 0. In "27.1.2" the parameter text is
// "1.2", which is no integer and reads as 0.
TEST(MapValue, KeysSplitAtTheFirstDot) {
  struct Case {
    std::string key;
    int id;
    bool hasParam;
    int param;
  };
  const Case cases[] = {
      {"0", 0, false, 0},    {"-1", -1, false, 0},    {"20", 20, false, 0},
      {"42.3", 42, true, 3}, {"13.27", 13, true, 27}, {"71.", 71, true, 0},
      {"abc", 0, false, 0},  {"27.1.2", 27, true, 0}, {"1003", 1003, false, 0},
  };
  for (const Case& c : cases) {
    board::CellKey key = board::parseCellKey(c.key);
    EXPECT_EQ(key.id, c.id) << c.key;
    EXPECT_EQ(key.hasParam, c.hasParam) << c.key;
    EXPECT_EQ(key.param, c.param) << c.key;
  }
}

TEST(MapValue, KeyPartsReadAsTheirIntegerText) {
  // Each part is the integer its text converts to, whatever its form: plain digits, leading zeros, signs,
  // spaces, values at and past the limits of int, other characters.
  const char* parts[] = {"7",          "0",          "00",          "012",         "999999999", "1000000000",
                         "2147483647", "2147483648", "-2147483648", "99999999999", "-5",        "+5",
                         " 5",         "5 ",         "5x",          "x5",          "",          "-",
                         "12345678a",  "1e3",        "0x1F",        "\xff\x31"};
  // No part contains a dot, so the dot added here is the first one in the key and the split falls
  // between the two parts.
  for (const char* id : parts) {
    for (const char* param : parts) {
      const std::string key = std::string(id) + "." + param;
      board::CellKey parsed = board::parseCellKey(key);
      EXPECT_EQ(parsed.id, CommonFunction::ConvertInt(id)) << key;
      EXPECT_TRUE(parsed.hasParam) << key;
      EXPECT_EQ(parsed.param, CommonFunction::ConvertInt(param)) << key;
    }
    EXPECT_EQ(board::parseCellKey(id).id, CommonFunction::ConvertInt(id)) << id;
    EXPECT_FALSE(board::parseCellKey(id).hasParam) << id;
  }
}

// The thousands digit picks the skill: 1 is SKILL_HLINE, 2 SKILL_VLINE, 3 SKILL_BOOM, 4
// SKILL_FIRE, while 5 gives no special. A digit above it changes nothing: 11002 is row 2 with
// SKILL_HLINE.
TEST(MapValue, ColouredSpecialIds) {
  struct Case {
    int id;
    int row;
    SKILL_TYPE skill;
    bool special;
  };
  const Case cases[] = {
      {1003, 3, SKILL_HLINE, true},  {2004, 4, SKILL_VLINE, true}, {3003, 3, SKILL_BOOM, true},
      {4002, 2, SKILL_FIRE, true},   {1005, 5, SKILL_HLINE, true}, {5001, 1, SKILL_NORMAL, false},
      {11002, 2, SKILL_HLINE, true},
  };
  for (const Case& c : cases) {
    board::SpecialPiece piece = board::decodeSpecialId(c.id);
    EXPECT_EQ(piece.rowId, c.row) << c.id;
    EXPECT_EQ(piece.skill, c.skill) << c.id;
    EXPECT_EQ(piece.isSpecial, c.special) << c.id;
  }
}

TEST(MapValue, PackedParameters) {
  // The last digit is the picture, the tens digit the group and the rest the order: 12345 gives 5,
  // 4 and 123.
  board::RiverParam river = board::decodeRiverParam(12345);
  EXPECT_EQ(river.group, 4);
  EXPECT_EQ(river.order, 123);
  EXPECT_EQ(river.picture, 5);
  // Here the group comes first: 1521 is group 15, direction 2, role 1.
  board::PortalParam portal = board::decodePortalParam(1521);
  EXPECT_EQ(portal.group, 15);
  EXPECT_EQ(portal.direction, 2);
  EXPECT_EQ(portal.role, 1);
}

}  // namespace
