/*
 * Builds small xlsx archives from XML literals and reads them back through the workbook readers of
 * Commonfun. A test hands a map of part names and texts to write, which replaces the file at path,
 * and then opens that path. The literals depend on each other: the workbook names sheets by
 * relation id, the relations lead to sheet parts, and sheet cells index the shared strings.
 * Leaving out or damaging one part gives the failure cases.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/util/Commonfun.h"

namespace {

namespace fs = std::filesystem;
using Rows = WorkbookSheet;

// Writes a workbook of the given parts (name to XML) into a temporary file.
class Workbook : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the name is chosen here; the file appears with the first write. The process id keeps
    // parallel runs apart.
    path = (fs::temp_directory_path() / ("match3-book-" + std::to_string(::getpid()) + ".xlsx")).string();
  }
  void TearDown() override { fs::remove(path); }

  void write(const std::map<std::string, std::string>& parts) {
    int error = 0;
    // Truncating discards the parts of an earlier write, which a test with several books relies on
    // when it leaves a part out.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, text] : parts) {
      // The 0 means that libzip neither copies nor frees the text. The bytes are read at
      // zip_close, so parts has to stay alive until then.
      zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
      // A failed ASSERT leaves only this helper, not the calling test, and it compiles only
      // because write returns void.
      ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
  }

  std::string path;
};

// The first sheet uses rId2 and the second rId1, the reverse of the relations list, so sheet order
// has to come from here.
const char* kWorkbook = R"(<?xml version="1.0"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
          xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
  <sheets><sheet name="level" sheetId="1" r:id="rId2"/><sheet name="goals" sheetId="2" r:id="rId1"/></sheets>
</workbook>)";
// One target is relative to the xl folder and the other starts at the archive root; both forms
// must resolve.
const char* kRelations = R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rId1" Target="worksheets/sheet2.xml"/>
  <Relationship Id="rId2" Target="/xl/worksheets/sheet1.xml"/>
</Relationships>)";
// Cells refer to these entries by index from 0. The second entry is split into two runs that have
// to be joined to "name".
const char* kStrings = R"(<?xml version="1.0"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
  <si><t>id</t></si><si><r><t>na</t></r><r><t>me</t></r></si><si><t>红色</t></si>
</sst>)";
// Cell B2 and row 3 are missing on purpose, and the cells mix shared, plain, boolean, inline and
// numeric content.
const char* kLevelSheet = R"(<?xml version="1.0"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
  <row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="str"><v>note</v></c></row>
  <row r="2"><c r="A2"><v>3</v></c><c r="C2" t="s"><v>2</v></c></row>
  <row r="4"><c r="A4"><v>0.50000000000000011</v></c><c r="B4" t="b"><v>1</v></c>
    <c r="C4" t="inlineStr"><is><t>inline</t></is></c></row>
</sheetData></worksheet>)";
const char* kGoalSheet = R"(<?xml version="1.0"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
  <row r="1"><c r="B1"><v>7</v></c></row>
</sheetData></worksheet>)";

TEST_F(Workbook, ReadsEverySheetInWorkbookOrderAsTexts) {
  write({{"xl/workbook.xml", kWorkbook},
         {"xl/_rels/workbook.xml.rels", kRelations},
         {"xl/sharedStrings.xml", kStrings},
         {"xl/worksheets/sheet1.xml", kLevelSheet},
         {"xl/worksheets/sheet2.xml", kGoalSheet}});
  const auto sheets = Commonfun::GameExcelToListMui(path);
  ASSERT_EQ(sheets.size(), 2u);
  // Gaps are filled with empty texts, so columns and rows keep their positions, including a whole
  // empty row for row 3. The long number in A4 comes out as "0.5".
  EXPECT_EQ(sheets[0], (Rows{{"id", "name", "note"}, {"3", "", "红色"}, {"", "", ""}, {"0.5", "1", "inline"}}));
  // The only cell is B1, so column A has to appear as an empty text in front of it.
  EXPECT_EQ(sheets[1], (Rows{{"", "7"}}));
  EXPECT_EQ(Commonfun::ExcelToListMui(path), sheets);
}

TEST_F(Workbook, BrokenWorkbooksThrow) {
  EXPECT_THROW(Commonfun::GameExcelToListMui(path + ".missing"), std::runtime_error);
  write({{"xl/workbook.xml", kWorkbook}});
  EXPECT_THROW(Commonfun::GameExcelToListMui(path), std::runtime_error);  // no relations part
  // Everything is present except the strings part, which the level sheet's shared cells point
  // into.
  write({{"xl/workbook.xml", kWorkbook},
         {"xl/_rels/workbook.xml.rels", kRelations},
         {"xl/worksheets/sheet1.xml", kLevelSheet},
         {"xl/worksheets/sheet2.xml", kGoalSheet}});
  EXPECT_THROW(Commonfun::GameExcelToListMui(path), std::runtime_error);  // shared strings it does not have
  // The unclosed tag is not well-formed XML, so this reaches the parser's error path, with the
  // relations in place.
  write({{"xl/workbook.xml", "<workbook"}, {"xl/_rels/workbook.xml.rels", kRelations}});
  EXPECT_THROW(Commonfun::GameExcelToListMui(path), std::runtime_error);
}

}  // namespace
