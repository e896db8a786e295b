/*
 * Covers two layers of table reading: board::parseTableAsset, which turns asset text into sheets
 * of rows, and elimateGridInfo, which serves typed rows by id from the asset "elimateGrid". The
 * catalogue tests place a table text in a ScopedAssets and then use the static lookups, which read
 * the asset on first use and hold it until engine::reset(). A text must therefore be in place
 * before the first lookup, and replacing it later shows only after a reset. The parser tests pass
 * their text directly and need no assets.
 */
#include <gtest/gtest.h>

#include "board/data/elimateGridInfo.h"
#include "platform/engine/World.h"
#include "tests/board/support/BoardTestSupport.h"

namespace {

using boardtest::Row;

TEST(Catalogue, ReadsEveryColumn) {
  Row row = {{"m_Id", "71"},         {"desc", "淤泥冰块"},      {"layerIndex", "4"},     {"objName", "yunibing"},
             {"TianxiaoCore", "10"}, {"middleDrop", "0"},       {"isFollow", "1"},       {"isCanDrop", "0"},
             {"isAutoElimate", "2"}, {"beEliminated", "1"},     {"isCanElimate", "0"},   {"IsPangxiao", "1"},
             {"skillElimate", "1"},  {"skillPangxiao", "1"},    {"CanClick", "0"},       {"isRemoveBottom", "1"},
             {"gridSize", "2,2"},    {"collectName", "goal71"}, {"strMore", "1,a;2,b"},  {"typeExt", "1"},
             {"isCheckCenter", "1"}, {"isCanUse", "1"},         {"isCanPass", "1"},      {"isItemCheck", "1"},
             {"elementfusion", "1"}, {"isRefresh", "0"},        {"soundEffect", "s1;s2"}};
  boardtest::ScopedAssets assets({{"elimateGrid", boardtest::tableText({{row}})}});
  const elimateGridInfo* info = elimateGridInfo::GetInfoById(71);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->desc, "淤泥冰块");
  EXPECT_EQ(info->layerIndex, 4);
  EXPECT_EQ(info->objName, "yunibing");
  EXPECT_EQ(info->TianxiaoCore, 10);
  EXPECT_FALSE(info->middleDrop);
  EXPECT_TRUE(info->isFollow);
  EXPECT_FALSE(info->isCanDrop);
  // The value 2 proves that this column is kept as a number; a flag would compare as 1.
  EXPECT_EQ(info->isAutoElimate, 2);
  EXPECT_TRUE(info->beEliminated);
  EXPECT_FALSE(info->isCanElimate);
  EXPECT_TRUE(info->IsPangxiao);
  EXPECT_TRUE(info->skillElimate);
  EXPECT_TRUE(info->skillPangxiao);
  EXPECT_FALSE(info->CanClick);
  EXPECT_TRUE(info->isRemoveBottom);
  EXPECT_EQ(info->gridSize, "2,2");
  EXPECT_EQ(info->collectName, "goal71");
  EXPECT_EQ(info->strMore, "1,a;2,b");
  EXPECT_EQ(info->typeExt, 1);
  EXPECT_TRUE(info->isCheckCenter);
  EXPECT_TRUE(info->isCanUse);
  EXPECT_TRUE(info->isCanPass);
  EXPECT_TRUE(info->isItemCheck);
  EXPECT_TRUE(info->elementfusion);
  EXPECT_FALSE(info->isRefresh);
  EXPECT_EQ(info->soundEffect, "s1;s2");
}

TEST(Catalogue, MissingIdGivesNothingAndTheDebugLine) {
  boardtest::ScopedAssets assets({{"elimateGrid", boardtest::tableText({{{{"m_Id", "1"}}, {{"m_Id", "-3"}}}})}});
  boardtest::LogCapture log;
  // Negative ids are ordinary keys: -3 is found because a row has it, and -7 fails below only
  // because no row does.
  EXPECT_NE(elimateGridInfo::GetInfoById(-3), nullptr);
  EXPECT_EQ(elimateGridInfo::GetInfoById(99), nullptr);
  EXPECT_EQ(elimateGridInfo::GetInfoById(-7), nullptr);
  // The whole list is compared, so the successful lookup of -3 must add no line, and the misses
  // appear in call order.
  EXPECT_EQ(log.debug,
            (std::vector<std::string>{" elimateGrid    无法找到 id = 99", " elimateGrid    无法找到 id = -7"}));
  EXPECT_TRUE(log.errors.empty());
}

// The version tells catalogues apart: a reset that reads the same text again keeps it, another text changes it.
TEST(Catalogue, VersionStaysForTheSameTextAndChangesForAnother) {
  boardtest::ScopedAssets assets({{"elimateGrid", boardtest::tableText({{{{"m_Id", "1"}}}})}});
  // No lookup comes before this call, so version() has to load the table itself.
  const unsigned first = elimateGridInfo::version();
  EXPECT_NE(first, 0u);
  engine::reset();
  EXPECT_EQ(elimateGridInfo::version(), first);
  assets.set("elimateGrid", boardtest::tableText({{{{"m_Id", "2"}}}}));
  EXPECT_EQ(elimateGridInfo::version(), first) << "read once until a reset";
  engine::reset();
  const unsigned second = elimateGridInfo::version();
  EXPECT_NE(second, first);
  EXPECT_NE(elimateGridInfo::GetInfoById(2), nullptr);
  assets.set("elimateGrid", "\xff not a table");
  engine::reset();
  EXPECT_NE(elimateGridInfo::version(), second) << "a damaged text gives other rows (none)";
}

TEST(Catalogue, EarlierSheetWinsAndCloneCopies) {
  // Id 5 stands in both sheets and id 6 only in the second, so a lookup without a sheet number
  // must go on to later sheets but stop at the first match.
  boardtest::ScopedAssets assets({{"elimateGrid", boardtest::tableText({
                                                      {{{"m_Id", "5"}, {"objName", "first"}}},
                                                      {{{"m_Id", "5"}, {"objName", "second"}}, {{"m_Id", "6"}}},
                                                  })}});
  EXPECT_EQ(elimateGridInfo::GetInfoById(5)->objName, "first");
  // Sheet numbers count from 1, so 2 means the second list.
  EXPECT_EQ(elimateGridInfo::GetInfoBySheetId(2, 5)->objName, "second");
  EXPECT_NE(elimateGridInfo::GetInfoById(6), nullptr);
  elimateGridInfo copy = elimateGridInfo::Clone(*elimateGridInfo::GetInfoById(5));
  EXPECT_EQ(copy.objName, "first");
}

TEST(TableAsset, ReadsSheetsRowsAndOddLines) {
  // The text mixes CRLF line ends, header lines before the table, a value that itself holds a
  // colon, a key without a value, a nested list and an empty sheet.
  std::string text =
      "%YAML 1.1\r\n  m_Name: level\r\n  table: \r\n  - list:\r\n   - m_Id: 1\r\n     desc: a: b\r\n     gridSize: \r\n"
      "     ids:\r\n    - 3\r\n    - 4\r\n  - list:\r\n  - list:\r\n   - m_Id: 2\r\n";
  board::TableParseResult parsed = board::parseTableAsset(text);
  ASSERT_TRUE(parsed.table) << parsed.error;
  // The empty second list keeps its place; if it were dropped, the row with id 2 would move from
  // sheets[2] to sheets[1].
  ASSERT_EQ(parsed.table->sheets.size(), 3u);
  ASSERT_EQ(parsed.table->sheets[0].size(), 1u);
  const board::TableRow& row = parsed.table->sheets[0][0];
  EXPECT_EQ(row.get("m_Id"), "1");
  EXPECT_EQ(row.get("desc"), "a: b");
  EXPECT_EQ(row.get("gridSize"), "");
  // The items of a nested list are joined with commas into one value, here 3 and 4 into "3,4".
  EXPECT_EQ(row.get("ids"), "3,4");
  // An absent column reads the same as gridSize, which is present but empty, so get() alone cannot
  // tell the two apart.
  EXPECT_EQ(row.get("none"), "");
  EXPECT_TRUE(parsed.table->sheets[1].empty());
  EXPECT_EQ(parsed.table->sheets[2][0].get("m_Id"), "2");
}

TEST(TableAsset, MalformedTextsAreReported) {
  // In turn: no text, no table line, a row before any list, a field before any row, and an
  // unindented line inside the table.
  const char* texts[] = {"", "m_Id: 1\n", "  table: \n   - m_Id: 1\n", "  table: \n  - list:\n     cid: 1\n",
                         "  table: \n  - list:\nstray\n"};
  for (const char* text : texts) {
    board::TableParseResult parsed = board::parseTableAsset(text);
    EXPECT_FALSE(parsed.table) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
}

}  // namespace
