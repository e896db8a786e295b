// The two test tables that the build generated from tests/devtools/tables, one per form: the accessors and
// field readers of the generated classes against their generated data assets.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resource/GeneratedTable.h"
#include "platform/engine/World.h"
#include "tests/devtools/generated/gridTableInfo.h"
#include "tests/devtools/generated/sheetTableInfo.h"
#include "tests/devtools/support/TestTableSource.h"

namespace {

// Starts each test with unread tables and an empty log, both of which are shared by the whole
// program.
class GeneratedTables : public testing::Test {
 protected:
  void SetUp() override {
    engine::reset();
    devtoolstest::tableLog().clear();
  }
  void TearDown() override { engine::reset(); }
};

TEST_F(GeneratedTables, ALaterRowOfOneIdReplacesTheEarlierInItsPlace) {
  EXPECT_EQ(gridTableInfo::GetInfoById(2)->name, "second again");
  EXPECT_EQ(sheetTableInfo::GetInfoById(2)->title, "again");
  std::vector<gridTableInfo> rows = gridTableInfo::GetAllInfo();
  // The first sheet of the asset holds three rows, two of them with id 2. The later one takes over
  // the position of the earlier, so two rows remain in their original order.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].m_Id, 1);
  EXPECT_EQ(rows[1].m_Id, 2);
}

TEST_F(GeneratedTables, AnIdOnlyInSheetTwo) {
  // The table form looks through every sheet, the first sheet winning; the sheet-list form only in sheet 1.
  ASSERT_NE(gridTableInfo::GetInfoById(9), nullptr);
  EXPECT_EQ(gridTableInfo::GetInfoById(9)->name, "only in two");
  EXPECT_EQ(gridTableInfo::GetInfoById(1)->name, "first");
  // The arguments are sheet, then id. Id 1 exists in both sheets, and the lookup by id alone above
  // gave the row of the first.
  EXPECT_EQ(gridTableInfo::GetInfoBySheetId(2, 1)->name, "sheet two one");
  EXPECT_EQ(sheetTableInfo::GetInfoById(5), nullptr);
  // Sheets count from one. This row can be reached only by naming its sheet.
  EXPECT_EQ(sheetTableInfo::GetAllInfo(2).at(0).title, "five");
}

TEST_F(GeneratedTables, TheDictionaryIsSharedTheListIsACopy) {
  const core::TableDic<gridTableInfo>& dic = gridTableInfo::GetDic();
  // Equal addresses show that a call without an argument means sheet 1 and that no new dictionary
  // is built per call.
  EXPECT_EQ(&dic, &gridTableInfo::GetDic(1));
  EXPECT_EQ(dic.find(1), gridTableInfo::GetInfoById(1));
  std::vector<gridTableInfo> copy = gridTableInfo::GetAllInfo();
  // Changes only the copied row; the table keeps its own name field.
  copy[0].name = "changed";
  EXPECT_EQ(gridTableInfo::GetInfoById(1)->name, "first");
}

TEST_F(GeneratedTables, CloneCopiesFieldsAndSharesLists) {
  const gridTableInfo& row = *gridTableInfo::GetInfoById(1);
  gridTableInfo clone = gridTableInfo::Clone(row);
  EXPECT_EQ(clone.name, "first");
  // The list fields are shared pointers, so a clone points at the same list as its source.
  EXPECT_EQ(clone.tags.get(), row.tags.get());
  // This changes the table's own row too. Later tests do not see it, because the fixture's reset
  // makes them read the asset again.
  clone.tags->push_back("added");
  EXPECT_EQ(row.tags->back(), "added");
}

TEST_F(GeneratedTables, MissesLogInTheTableFormOnly) {
  EXPECT_EQ(gridTableInfo::GetInfoById(42), nullptr);
  EXPECT_EQ(sheetTableInfo::GetInfoById(42), nullptr);
  // Exactly one line is expected from two misses, which shows that the sheet-list form stays
  // silent.
  EXPECT_EQ(devtoolstest::tableLog(), (std::vector<std::string>{" gridTable    无法找到 id = 42"}));
}

TEST_F(GeneratedTables, FieldsReadBackAsWritten) {
  const gridTableInfo& row = *gridTableInfo::GetInfoById(1);
  EXPECT_FLOAT_EQ(row.pos.x, 1.5f);
  EXPECT_FLOAT_EQ(row.pos.y, 2.0f);
  // The comma in the second tag belongs to the item and did not split it.
  EXPECT_EQ(*row.tags, (std::vector<std::string>{"a", "b,c"}));
  // -1 has to survive the packed form, in which it is written as FFFFFFFF.
  EXPECT_EQ(*row.ids, (std::vector<int>{1, -1}));
  EXPECT_EQ(*row.flags, (std::vector<bool>{true, false}));
  ASSERT_EQ(row.points->size(), 2u);
  EXPECT_FLOAT_EQ((*row.points)[1].x, 4.0f);
  EXPECT_FLOAT_EQ((*row.points)[1].z, 0.0f);
  EXPECT_FLOAT_EQ(row.speed, 0.5f);
  EXPECT_TRUE(row.on);
  // The row that the later row of its id replaced: every list empty.
  std::optional<gridTable> asset = gridTable::parse(devtoolstest::testTableSource().load("gridTable").value_or(""));
  ASSERT_TRUE(asset);
  // Taken from the parsed asset because a lookup of id 2 gives the row that replaced this one.
  // Index 1 is the second row as written.
  const gridTableInfo& empty = asset->table[0].list[1];
  EXPECT_EQ(empty.name, "second");
  // An empty cell still gives a list object, so the pointer can be followed without a check.
  EXPECT_TRUE(empty.tags->empty());
  EXPECT_TRUE(empty.ids->empty());
  EXPECT_TRUE(empty.points->empty());
  EXPECT_FLOAT_EQ(sheetTableInfo::GetInfoById(1)->weight, 1.5f);
  EXPECT_EQ(*sheetTableInfo::GetInfoById(2)->ids, (std::vector<int>{-1}));
}

TEST_F(GeneratedTables, CaptionsAreTheCellsAsLiterals) {
  // The quotes, the backslash and the end-of-comment mark would break the generated source if they
  // were pasted in unescaped.
  EXPECT_STREQ(gridTableInfo::Captions[1], "say \"hi\" \\ */ done");
  EXPECT_STREQ(sheetTableInfo::Captions[0], "id");
}

TEST_F(GeneratedTables, TheTableClassParsesItsAsset) {
  std::optional<gridTable> grid = gridTable::parse(devtoolstest::testTableSource().load("gridTable").value_or(""));
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->table.size(), 2u);
  // Parsing keeps all three rows. Duplicates are merged only when the lookup tables are built,
  // which is why GetAllInfo returns two.
  EXPECT_EQ(grid->table[0].list.size(), 3u);
  std::optional<sheetTable> sheets = sheetTable::parse(devtoolstest::testTableSource().load("sheetTable").value_or(""));
  ASSERT_TRUE(sheets);
  EXPECT_EQ(sheets->m_sheet1.size(), 3u);
  EXPECT_EQ(sheets->m_sheet2.at(0).title, "five");
  std::string error;
  // A text without a table gives no value and puts the reason into the error string.
  EXPECT_FALSE(gridTable::parse("no table here", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(GeneratedTables, EngineResetForgetsTheTables) {
  // If the table has not been read yet, the lookup on the right reads it, so it is loaded
  // afterwards either way.
  EXPECT_TRUE(gridTableInfo::isReslove() || gridTableInfo::GetInfoById(1));
  EXPECT_TRUE(gridTableInfo::isReslove());
  engine::reset();
  EXPECT_FALSE(gridTableInfo::isReslove());
}

// A table over text the test controls: what a reset and a second read give when the text stays, changes or goes.
struct NamedRow {
  int m_Id = 0;
  std::string name;
  // Counts the rows built from text, which tells a fresh parse from rows that were kept.
  static inline int built = 0;
  // GeneratedTable calls this to turn each parsed row into the row type. The id has to be a
  // number, since std::stoi throws otherwise.
  static NamedRow fromTableRow(const core::TableRow& row) {
    ++built;
    return {std::stoi(std::string(row.get("m_Id"))), std::string(row.get("name"))};
  }
};

// Builds a one-sheet asset in the sheets form with ids 1 and 2. Only the name of row 1 varies,
// which is enough to make the text count as changed.
std::string sheetText(const std::string& firstName) {
  return "header\n  m_sheet1:\n  - m_Id: 1\n    name: " + firstName + "\n  - m_Id: 2\n    name: two\n";
}

TEST(GeneratedTableReread, AResetReadsTheAssetAgainAndRebuildsOnlyAChangedText) {
  std::optional<std::string> text = sheetText("one");
  int loads = 0;
  std::vector<std::string> errors;
  // The callbacks refer to the three locals above, so the table has to be declared after them. The
  // load callback returns whatever text holds at that moment, or nothing for a missing asset.
  core::GeneratedTable<NamedRow> table("named", core::TableForm::Sheets,
                                       {[&](std::string_view) {
                                          ++loads;
                                          return text;
                                        },
                                        nullptr, [&](std::string_view line) { errors.emplace_back(line); }});
  // The counter is static, so it is set to zero in case other rows were built before.
  NamedRow::built = 0;

  // One reset followed by a read, with the row and the number of built rows expected from it.
  struct Step {
    std::optional<std::string> text;
    const char* firstName;  // nullptr: no row 1
    int rowsBuilt;          // rows built by this read
  };
  const Step steps[] = {
      {sheetText("one"), "one", 2}, {sheetText("one"), "one", 0},  // the same text: the rows read before
      {sheetText("uno"), "uno", 2},                                // a changed text is parsed
      {std::nullopt, nullptr, 0},                                  // a missing asset leaves no rows
      {sheetText("uno"), "uno", 2},                                // and what was kept before it is not taken back
      {sheetText("uno"), "uno", 0},
  };
  int read = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(read);
    text = step.text;
    const int builtBefore = NamedRow::built;
    // A reset makes the next lookup load the text again but does not by itself discard rows whose
    // text turns out unchanged.
    table.reset();
    const NamedRow* row = table.GetInfoById(1);
    // Each step may load exactly once. A second load caused by the later lookups of a step would
    // show up here in the next one.
    EXPECT_EQ(loads, ++read);
    // Both rows are built for a new text and none for an equal one, although the rows can still be
    // found.
    EXPECT_EQ(NamedRow::built - builtBefore, step.rowsBuilt);
    if (step.firstName) {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->name, step.firstName);
      ASSERT_NE(table.GetInfoById(2), nullptr);
      EXPECT_EQ(table.GetInfoById(2)->name, "two");
      EXPECT_EQ(table.GetDic().rows.size(), 2u);
    } else {
      EXPECT_EQ(row, nullptr);
      // A missing asset still leaves one entry in ListDic, though row 1 is not found.
      EXPECT_EQ(table.ListDic.size(), 1u);
    }
  }
  // Only the step with the missing asset reports an error, and only once despite its lookup having
  // nothing to find.
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
