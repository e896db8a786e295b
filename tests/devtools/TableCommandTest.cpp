// The generator's command: what one run writes, and every refusal (one line "tablegen: ...", exit 1, nothing
// written).
#include <gtest/gtest.h>

#include <sstream>

#include "devtools/tablegen/TableCommand.h"
#include "tests/devtools/support/TinyWorkbook.h"
#include "tests/fakes/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using devtoolstest::textSheet;

// Each test edits `sheets` or the argument list and then calls run. In a sheet, row 0 holds
// captions, row 1 field names, row 2 types, and data starts at row 3, so sheets[0][5][1] is the
// name "three".
class TableCommand : public testing::Test {
 protected:
  // Three data rows of the table form.
  std::vector<devtoolstest::CellSheet> sheets{
      textSheet({{"id", "name"}, {"m_Id", "name"}, {"int", "string"}, {"1", "one"}, {"2", "two"}, {"3", "three"}})};

  // Tests overwrite entries by position: index 6 is the workbook path and index 10 the asset path.
  // Adding or moving an option ahead of these shifts them, and the tests would then change the
  // wrong argument.
  std::vector<std::string> arguments(const std::string& name = "T") {
    return {"table",
            "--form",
            "table",
            "--name",
            name,
            "--workbook",
            (folder / "T.xlsx").string(),
            "--output-root",
            out.string(),
            "--asset",
            (out / "assets/T.asset").string(),
            "--record",
            (out / "assets/T.h.meta").string(),
            "--header",
            (out / "include/TInfo.h").string(),
            "--source",
            (out / "include/TInfo.cpp").string(),
            "--include",
            "TInfo.h"};
  }

  // Runs the command; the error text in `err`.
  int run(std::vector<std::string> args) {
    // The workbook is written anew from `sheets` on every run, so an edit to a cell takes effect
    // at the next call without further steps.
    devtoolstest::writeWorkbook(folder / "T.xlsx", sheets);
    err.str("");
    return tablegen::runCommand(args, err);
  }

  // Because it checks that neither output folder exists, this can't follow a successful run in the
  // same test. Counting exactly one line break shows that the message is a single, finished line.
  void expectRefused(const std::vector<std::string>& args, const std::string& part) {
    EXPECT_EQ(run(args), 1) << part;
    const std::string text = err.str();
    EXPECT_EQ(text.rfind("tablegen: ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find(part), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(out / "assets")) << part;
    EXPECT_FALSE(fs::exists(out / "include")) << part;
  }

  // Must stay declared before `out`, whose initializer reads it; members are initialized in
  // declaration order.
  fakes::TempFolder folder;
  fs::path out = folder / "out";
  std::ostringstream err;
};

TEST_F(TableCommand, WritesTheFourOutputsAndRewritesOnlyWhatChanged) {
  ASSERT_EQ(run(arguments()), 0) << err.str();
  const std::string asset = devtoolstest::readFile(out / "assets/T.asset");
  // Comparing from "  table: " onwards leaves the asset's preamble out of the test. Without that
  // marker, find gives npos and substr throws, which fails the test.
  EXPECT_EQ(asset.substr(asset.find("  table: ")),
            "  table: \n  - list:\n   - m_Id: 1\n     name: one\n   - m_Id: 2\n     name: two\n   - m_Id: 3\n"
            "     name: three");
  // splitLines returns one piece more than there are line breaks, so 11 pieces mean ten breaks.
  EXPECT_EQ(devtoolstest::splitLines(devtoolstest::readFile(out / "assets/T.h.meta")).size(), 11u);
  EXPECT_NE(devtoolstest::readFile(out / "include/TInfo.h").find("class TInfo {"), std::string::npos);
  EXPECT_NE(devtoolstest::readFile(out / "include/TInfo.cpp").find("#include \"TInfo.h\""), std::string::npos);

  const auto stamp = fs::last_write_time(out / "include/TInfo.h");
  // Moving the time back an hour makes a rewrite show even where file times are coarse: an
  // untouched file keeps the old stamp, a rewritten one gets the present time.
  fs::last_write_time(out / "include/TInfo.h", stamp - std::chrono::hours(1));
  sheets[0][5][1] = std::string("THREE");  // the data changes, the class does not
  ASSERT_EQ(run(arguments()), 0) << err.str();
  EXPECT_EQ(fs::last_write_time(out / "include/TInfo.h"), stamp - std::chrono::hours(1));
  EXPECT_NE(devtoolstest::readFile(out / "assets/T.asset").find("name: THREE"), std::string::npos);
}

TEST_F(TableCommand, RefusesNamesThatCannotStandInCpp) {
  expectRefused(arguments("../T"), "\"../T\" is no usable C++ name");
  expectRefused(arguments("class"), "\"class\" is no usable C++ name");
  sheets[0][1][1] = std::string("my-name");
  expectRefused(arguments(), "\"my-name\" is no usable C++ name");
  sheets[0][1][1] = std::string("int");
  expectRefused(arguments(), "\"int\" is no usable C++ name");
}

TEST_F(TableCommand, RefusesATypeOutsideTheFourteen) {
  sheets[0][2][1] = std::string("std::system(\"x\")");
  expectRefused(arguments(), "none of the fourteen");
}

TEST_F(TableCommand, RefusesALineBreakAShortRowAndABadWorkbook) {
  sheets[0][4][1] = std::string("two\nlines");
  // The message counts rows and columns from one, so sheets[0][4][1] is reported as row 5, column
  // 2.
  expectRefused(arguments(), "T.xlsx, sheet 1, row 5: column 2 (name): the cell holds a line break");
  sheets[0][4][1] = std::string("two");
  // Columns are measured against the whole table, not this sheet: its one-cell data row is refused
  // because the first sheet set two columns.
  sheets.push_back(textSheet({{"id"}, {"m_Id"}, {"int"}, {"4"}}));
  expectRefused(arguments(), "sheet 2, row 4: a row has 1 cells, the table 2 columns");
  sheets.pop_back();
  std::vector<std::string> args = arguments();
  // run still writes T.xlsx, but the command is pointed at a file that was not created.
  args[6] = (folder / "missing.xlsx").string();
  expectRefused(args, "missing.xlsx");
}

TEST_F(TableCommand, RefusesOutputsOutsideTheOutputFolder) {
  std::vector<std::string> args = arguments();
  args[10] = (folder / "elsewhere.asset").string();
  expectRefused(args, "lies outside the output folder");
  args = arguments();
  // This path begins with the output folder as text, yet its two ".." steps lead to T.asset beside
  // that folder. A check on the bare prefix would let it through.
  args[10] = (out / "assets/../../T.asset").string();
  expectRefused(args, "lies outside the output folder");
}

// Status 2 stands for a call that can't be taken apart, such as no command or an option without
// its value. A well-formed call that lacks required options gives 1, like the other refusals.
TEST_F(TableCommand, UsageErrorsGiveTwo) {
  std::ostringstream sink;
  EXPECT_EQ(tablegen::runCommand({}, sink), 2);
  EXPECT_EQ(tablegen::runCommand({"table", "--form"}, sink), 2);
  EXPECT_EQ(tablegen::runCommand({"table", "--form", "table"}, sink), 1);  // the other options are missing
}

TEST_F(TableCommand, DumpAndPackKeepEveryCell) {
  // A ragged sheet with empty cells at the start, in the middle and at the end, where a text form
  // could most easily lose a column.
  sheets.push_back(textSheet({{"x", "", "z"}, {"", "中文"}}));
  devtoolstest::writeWorkbook(folder / "T.xlsx", sheets);
  const auto before = tablegen::TableWriter::ExcelToListMui((folder / "T.xlsx").string());
  std::ostringstream sink;
  ASSERT_EQ(tablegen::runCommand({"dump", (folder / "T.xlsx").string(), (folder / "text").string()}, sink), 0)
      << sink.str();
  // Files are numbered by sheet from one. The two-cell row is padded to the sheet's width of
  // three, hence the tab after its last text.
  EXPECT_EQ(devtoolstest::readFile(folder / "text/2.tsv"), "x\t\tz\n\t中文\t\n");
  ASSERT_EQ(tablegen::runCommand({"pack", (folder / "text").string(), (folder / "back.xlsx").string()}, sink), 0)
      << sink.str();
  EXPECT_EQ(tablegen::TableWriter::ExcelToListMui((folder / "back.xlsx").string()), before);

  // A tab separates cells in the dumped text, so a cell containing one could not be read back as
  // the same cell, and dump refuses it.
  sheets[0][3][1] = std::string("tab\there");
  devtoolstest::writeWorkbook(folder / "T.xlsx", sheets);
  EXPECT_EQ(tablegen::runCommand({"dump", (folder / "T.xlsx").string(), (folder / "text2").string()}, sink), 1);
}

}  // namespace
