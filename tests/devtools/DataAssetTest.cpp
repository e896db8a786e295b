// The data asset and importer record writers, both forms, line by line.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <locale.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/util/workbook/WorkbookReader.h"
#include "devtools/tablegen/DataAssetWriter.h"
#include "devtools/tablegen/Error.h"
#include "tests/devtools/support/TinyWorkbook.h"
#include "tests/fakes/TempFolder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// Marks builds with the leak checker, for the locale set-up further down.
#define MATCH3_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
// The feature test has its own #if because a compiler without __has_feature could not parse it,
// even after a defined check on the same line.
#define MATCH3_LSAN 1
#endif
#endif

// POSIX leaves it to the program to declare this variable; posix_spawnp below passes it to the
// child.
extern char** environ;

namespace {

using devtoolstest::CellSheet;
using devtoolstest::textSheet;
using tablegen::Form;
using tablegen::Lines;
using tablegen::TableWriter;

// The expected lines are compared exactly, including the space at the end of the last one. The
// script guid is the MD5 of the table name "level", which m_Name repeats.
const Lines kLevelHeader{"%YAML 1.1",
                         "%TAG !u! tag:match3.data,2026:",
                         "--- !u!114 &11400000",
                         "DataTable:",
                         "  m_ObjectHideFlags: 0",
                         "  m_CorrespondingSourceObject: {fileID: 0}",
                         "  m_PrefabInstance: {fileID: 0}",
                         "  m_PrefabAsset: {fileID: 0}",
                         "  m_GameObject: {fileID: 0}",
                         "  m_Enabled: 1",
                         "  m_EditorHideFlags: 0",
                         "  m_Script: {fileID: 11500000, guid: c9e9a848920877e76685b2e4e76de38d, type: 3}",
                         "  m_Name: level",
                         "  m_EditorClassIdentifier: "};

TEST(DataAssetHeader, FourteenLinesAndTheTableLineInTheTableForm) {
  EXPECT_EQ(tablegen::sheetsForm().WriteScriptableObject("level"), kLevelHeader);
  // The table form differs from the other by this one extra line.
  Lines table = kLevelHeader;
  table.push_back("  table: ");
  EXPECT_EQ(tablegen::tableForm().WriteScriptableObject("level"), table);
}

TEST(DataAssetHeader, ImporterRecordIsElevenLinesWithTheClassGuid) {
  Lines record = TableWriter::WriteCSScriptMeta("level");
  ASSERT_EQ(record.size(), 11u);
  EXPECT_EQ(record[0], "fileFormatVersion: 2");
  // The same guid as in m_Script of the header above. The two have to agree, because the asset
  // finds its class through it.
  EXPECT_EQ(record[1], "guid: c9e9a848920877e76685b2e4e76de38d");
  EXPECT_EQ(tablegen::StringMD5("关卡"), "5a89543279e44cc64235d3e823255500");  // of the UTF-8 bytes
}

// One column of one row through LineToList, in the table form's prefixes.
struct ValueCase {
  const char* type;
  const char* cell;
  Lines lines;
};

// Runs one cell of one type per case, so a failure points to a single conversion rule.
class ValueRules : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueRules, WriteTheCellAsTheTypeSays) {
  const ValueCase& c = GetParam();
  TableWriter writer(Form::Table);
  // The writer has to work without a log, since some cases below hold floats that cannot be
  // parsed.
  writer.log = nullptr;
  // An unsupported type such as int32 gives no lines at all rather than an error.
  EXPECT_EQ(writer.LineToList({"K"}, {c.type}, {c.cell}), c.lines);
}

// List<int> is packed as eight hex digits per number, lowest byte first: 255 is FF000000, -1 is
// FFFFFFFF and an empty item is zero. In List<bool> only 1 is true, so "1,0,2" gives 010000. A
// single float is parsed and printed anew (1.50 becomes 1.5), but the items of List<float> keep
// their text. Lists of vectors take the numbers in groups and fill the last group with zeros. An
// empty cell leaves packed lists blank and writes [] for the others.
INSTANTIATE_TEST_SUITE_P(
    Cells, ValueRules,
    testing::Values(
        ValueCase{"int", "7", {"   - K: 7"}}, ValueCase{"int", "abc", {"   - K: 0"}},
        ValueCase{"int", "", {"   - K: 0"}}, ValueCase{"float", "1.50", {"   - K: 1.5"}},
        ValueCase{"float", "0.1", {"   - K: 0.1"}}, ValueCase{"float", "x", {"   - K: 0"}},
        ValueCase{"string", "a: b, c", {"   - K: a: b, c"}}, ValueCase{"bool", "1", {"   - K: 1"}},
        ValueCase{"Vector2", "3", {"   - K: {x: 3, y: 0}"}},
        ValueCase{"Vector3", "1,2,3,9", {"   - K: {x: 1, y: 2, z: 3}"}},
        ValueCase{"Vector4", "1,2,3", {"   - K: {x: 1, y: 2, z: 3, w: 0}"}},
        ValueCase{"Vector2", "[a],b", {"   - K: {x: {a}, y: b}"}},
        ValueCase{"List<int>", "1,-1", {"   - K: 01000000FFFFFFFF"}},
        ValueCase{"List<int>", "255,,2", {"   - K: FF0000000000000002000000"}},
        ValueCase{"List<int>", "", {"   - K: "}}, ValueCase{"List<bool>", "1,0,2", {"   - K: 010000"}},
        ValueCase{"List<bool>", "", {"   - K: "}}, ValueCase{"List<float>", "", {"   - K: []"}},
        ValueCase{"List<float>", "1.50,,2", {"   - K:", "    - 1.50", "    - ", "    - 2"}},
        ValueCase{"List<string>", "a,\"b,c\",d", {"   - K:", "    - a", "    - b,c", "    - d"}},
        ValueCase{"List<string>", "", {"   - K: []"}},
        ValueCase{"List<Vector3>", "1,2,3,4", {"   - K:", "    - {x: 1, y: 2, z: 3}", "    - {x: 4, y: 0, z: 0}"}},
        ValueCase{"List<Vector2>", "", {"   - K: []"}},
        ValueCase{"List<Vector4>", "1", {"   - K:", "    - {x: 1, y: 0, z: 0, w: 0}"}}, ValueCase{"int32", "5", {}},
        ValueCase{"List<long>", "5", {}}));

TEST(LineToList, PrefixesOfBothFormsAndAnUnknownFirstColumn) {
  const std::vector<std::string> names{"a", "b", "c"};
  // The first column carries the dash that opens a list item, and later columns are indented to
  // line up with it. The table form is one space deeper.
  EXPECT_EQ(tablegen::sheetsForm().LineToList(names, {"int", "string", "int"}, {"1", "x", "2"}),
            (Lines{"  - a: 1", "    b: x", "    c: 2"}));
  EXPECT_EQ(tablegen::tableForm().LineToList(names, {"int", "string", "int"}, {"1", "x", "2"}),
            (Lines{"   - a: 1", "     b: x", "     c: 2"}));
  // The first written line keeps the prefix of its own column.
  EXPECT_EQ(tablegen::tableForm().LineToList(names, {"note", "string", "int"}, {"1", "x", "2"}),
            (Lines{"     b: x", "     c: 2"}));
}

TEST(LineToList, FloatFailuresLogTheFormsMessage) {
  for (Form form : {Form::Sheets, Form::Table}) {
    TableWriter writer(form);
    std::vector<std::string> logged;
    writer.log = [&](std::string_view line) { logged.emplace_back(line); };
    // Neither "1,5" nor an empty cell is a float. Each still writes a value but has to be reported
    // once.
    writer.LineToList({"f"}, {"float"}, {"1,5"});
    writer.LineToList({"f"}, {"float"}, {""});
    ASSERT_EQ(logged.size(), 2u);
    // The message of the sheets form is fixed, while the table form quotes the offending cell.
    if (form == Form::Sheets) {
      EXPECT_EQ(logged[0], "--(⊙︿⊙)--<string>强转<float>失败");
    } else {
      EXPECT_EQ(logged[0], "尝试将 \"1,5\" <string>强转<float>失败");
      EXPECT_EQ(logged[1], "尝试将 \"\" <string>强转<float>失败");
    }
  }
}

TEST(LineToList, RefusesALineBreakAndAShortRow) {
  try {
    // The asset is read line by line, so a break inside a cell would split its value. The error
    // counts columns from one and adds the field name.
    tablegen::tableForm().LineToList({"a", "b"}, {"int", "string"}, {"1", "two\nlines"});
    FAIL() << "a line break was written";
  } catch (const tablegen::Error& e) {
    EXPECT_NE(std::string(e.what()).find("column 2 (b)"), std::string::npos) << e.what();
  }
  // A cell of a column the asset does not hold may contain anything.
  EXPECT_NO_THROW(tablegen::tableForm().LineToList({"a"}, {"note"}, {"x\ny"}));
  // Two columns but only one cell: a short row is an error and is not filled up.
  EXPECT_THROW(tablegen::tableForm().LineToList({"a", "b"}, {"int", "int"}, {"1"}), tablegen::Error);
}

// The locale-dependent float formatting of the C library cannot change the digits: a comma-decimal locale is
// made at run time when the system has none, and set for this thread.
class CommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    // Prefers an installed locale with a decimal comma. newlocale returns null for a name the
    // system does not have.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
      if ((locale_ = newlocale(LC_ALL_MASK, name, nullptr))) break;
    if (!locale_) {
      const std::string target = (folder_ / "de_DE.UTF-8").string();
      // The target contains a slash, so localedef writes there instead of into the system's
      // archive. The list has to end with a null pointer.
      const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
      pid_t child = 0;
      // A result other than zero means that no child was started, so there is nothing to wait for.
      // The exit status is not examined, because a failed build shows up below as a null locale.
      if (posix_spawnp(&child, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
      }
      // Tells the C library where to look for the new locale, so it has to be set before newlocale
      // is called.
      setenv("LOCPATH", folder_.path().c_str(), 1);
#ifdef MATCH3_LSAN
      __lsan_disable();  // the C library keeps the parsed LOCPATH for the rest of the process
#endif
      locale_ = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
#ifdef MATCH3_LSAN
      __lsan_enable();
#endif
    }
    // Skipping in SetUp leaves out the test body, but TearDown still runs and has to cope with a
    // null locale.
    if (!locale_) GTEST_SKIP() << "no comma-decimal locale can be made here";
    // Changes the locale of this thread only.
    uselocale(locale_);
  }
  void TearDown() override {
    // The thread has to leave the locale before it is freed, since freeing one in use is
    // undefined.
    uselocale(LC_GLOBAL_LOCALE);
    if (locale_) freelocale(locale_);
    unsetenv("LOCPATH");
  }

  locale_t locale_ = nullptr;
  // Lives until after TearDown, so the files of the compiled locale outlast its use.
  fakes::TempFolder folder_;
};

TEST_F(CommaLocale, FloatsKeepThePoint) {
  char formatted[16];
  // Proves that the locale really changes C formatting. Without this check the test could pass
  // under a locale with a point and show nothing.
  std::snprintf(formatted, sizeof formatted, "%g", 1.5);
  ASSERT_EQ(std::string(formatted), "1,5");  // the locale is in force
  EXPECT_EQ(tablegen::tableForm().LineToList({"f"}, {"float"}, {"1.50"}), (Lines{"   - f: 1.5"}));
}

TEST(Workbook, ReadsTextNumbersEmptyCellsAndSheetsInOrder) {
  fakes::TempFolder folder;
  const auto file = folder / "t.xlsx";
  devtoolstest::writeWorkbook(file,
                              {{{std::string("a"), 1.0, {}}, {{}, 1.5, std::string("x")}}, {{std::string("second")}}});
  // Cells come back as text: the number 1.0 as "1", and an empty cell as an empty string that
  // keeps its place in the row.
  const std::vector<WorkbookSheet> expected{{{"a", "1", ""}, {"", "1.5", "x"}}, {{"second"}}};
  EXPECT_EQ(TableWriter::ExcelToListMui(file.string()), expected);
  // ExcelToList gives the first sheet only.
  EXPECT_EQ(TableWriter::ExcelToList(file.string()), expected.front());
  EXPECT_EQ(readWorkbookBytes(devtoolstest::readFile(file)), expected);
}

TEST(Workbook, UnreadableWorkbooksAreErrorsThatNameTheFile) {
  fakes::TempFolder folder;
  const auto file = folder / "broken.xlsx";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // file is read.
  std::ofstream(file) << "no zip";
  for (const std::string& path : {file.string(), (folder / "missing.xlsx").string()}) {
    try {
      TableWriter::ExcelToListMui(path);
      FAIL() << path;
    } catch (const tablegen::Error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  // These bytes begin like a zip entry but hold no archive. Reading from memory has no path to
  // name, so only the exception type is checked.
  EXPECT_THROW(readWorkbookBytes("PK\x03\x04 not really"), std::runtime_error);
  EXPECT_THROW(readWorkbookBytes(""), std::runtime_error);
}

// Two sheets of three data rows; the second sheet's own names differ.
std::vector<WorkbookSheet> twoSheets() {
  // The rows of a sheet are captions, field names, types, then data from the fourth row on. The
  // type "note" is not supported, so that column is absent from the output. Id 2 appears twice in
  // the first sheet.
  return {{{"id", "name", "note"},
           {"m_Id", "title", "memo"},
           {"int", "string", "note"},
           {"1", "one", "x"},
           {"2", "two", "y"},
           {"2", "again", "z"}},
          {{"id", "name", "note"}, {"m_Id", "other", "memo"}, {"int", "string", "note"}, {"3", "three", ""}}};
}

TEST(ResloveDataMul, SheetsFormUsesEachSheetsOwnNames) {
  // Both rows with id 2 are written; the writer does not merge duplicates.
  EXPECT_EQ(tablegen::sheetsForm().ResloveDataMul(twoSheets()),
            (Lines{"  m_sheet1:", "  - m_Id: 1", "    title: one", "  - m_Id: 2", "    title: two", "  - m_Id: 2",
                   "    title: again", "  m_sheet2:", "  - m_Id: 3", "    other: three"}));
}

TEST(ResloveDataMul, TableFormUsesTheFirstSheetsNames) {
  // The second sheet calls its column "other", but its value is written under "title", the name
  // from the first sheet.
  EXPECT_EQ(tablegen::tableForm().ResloveDataMul(twoSheets()),
            (Lines{"  - list:", "   - m_Id: 1", "     title: one", "   - m_Id: 2", "     title: two", "   - m_Id: 2",
                   "     title: again", "  - list:", "   - m_Id: 3", "     title: three"}));
}

TEST(ResloveDataMul, ASheetOfThreeRowsWritesOnlyItsHeading) {
  // Captions, names and types only, so there is no data row to write.
  const std::vector<WorkbookSheet> sheets{{{"id"}, {"m_Id"}, {"int"}}};
  EXPECT_EQ(tablegen::sheetsForm().ResloveDataMul(sheets), (Lines{"  m_sheet1:"}));
  EXPECT_EQ(tablegen::tableForm().ResloveDataMul(sheets), (Lines{"  - list:"}));
}

TEST(ResloveDataMul, ErrorsNameSheetRowAndColumn) {
  auto sheets = twoSheets();
  // The indexes count from zero and the message from one: [1][3][1] is sheet 2, row 4, column 2.
  // The column is called title because the table form takes names from the first sheet.
  sheets[1][3][1] = "two\nlines";
  try {
    tablegen::tableForm().ResloveDataMul(sheets);
    FAIL();
  } catch (const tablegen::Error& e) {
    EXPECT_EQ(std::string(e.what()), "sheet 2, row 4: column 2 (title): the cell holds a line break");
  }
  sheets = twoSheets();
  // The first sheet sets three columns, so rows cut to one cell are too short.
  for (auto& row : sheets[1]) row.resize(1);  // the second sheet is narrower than the first
  EXPECT_THROW(tablegen::tableForm().ResloveDataMul(sheets), tablegen::Error);
}

}  // namespace
