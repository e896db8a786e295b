#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/workbook/WorkbookReader.h"

// The data asset and importer record of a workbook table, in two forms that differ in layout only:
//  - the sheet-list form: one row list per sheet, "  m_sheetN:", rows "  - " then "    ", each sheet with its
//    own names (rows 1) and types (rows 2);
//  - the table form: "  table: " then per sheet "  - list:", rows "   - " then "     ", every sheet read
//    with the first sheet's names and types.
// Sheet layout: row 0 captions, row 1 names, row 2 types, rows 3 and on data. Every writer returns its text
// as lines; the caller joins them with "\n" (no line break after the last).
namespace tablegen {

using Lines = std::vector<std::string>;
using Sheet = WorkbookSheet;

enum class Form { Sheets, Table };

// The fourteen column types the data asset holds; a column of any other type writes no line.
bool isTableType(std::string_view type);

class TableWriter {
 public:
  explicit TableWriter(Form form);

  Form form() const { return form_; }
  // The prefixes of a row's first line and of its further lines.
  const std::string& firstPrefix() const { return first_; }
  const std::string& nextPrefix() const { return next_; }

  // The workbook's sheets in workbook order; the first sheet only. Throws Error naming the workbook.
  static std::vector<Sheet> ExcelToListMui(const std::string& path);
  static Sheet ExcelToList(const std::string& path);

  // The lines of one data row. A row with fewer cells than names throws Error; a column whose type is none of
  // the fourteen writes nothing (the next written line still takes the prefix of its column).
  Lines LineToList(const std::vector<std::string>& names, const std::vector<std::string>& types,
                   const std::vector<std::string>& row) const;
  // The data lines of rows 3 and on, read with the given names and types.
  Lines ResloveData(const Sheet& sheet, const std::vector<std::string>& names,
                    const std::vector<std::string>& types) const;
  // The same with the sheet's own names and types (rows 1 and 2), as the sheet-list form reads each sheet.
  Lines ResloveData(const Sheet& sheet) const;
  // Every sheet: its heading line, then its rows.
  Lines ResloveDataMul(const std::vector<Sheet>& sheets) const;

  // Single-line value writers: prefix, name and cell text give one line.
  static std::string resloveVector2(std::string_view prefix, std::string_view name, std::string_view cell);
  static std::string resloveVector3(std::string_view prefix, std::string_view name, std::string_view cell);
  static std::string resloveVector4(std::string_view prefix, std::string_view name, std::string_view cell);
  static std::string resloveIntList(std::string_view prefix, std::string_view name, std::string_view cell);
  static std::string resloveboolList(std::string_view prefix, std::string_view name, std::string_view cell);
  // Block-list writers: "K: []" for an empty list, else "K:" and one "    - " line per item.
  static Lines resloveFloatList(std::string_view prefix, std::string_view name, std::string_view cell);
  static Lines resloveStringList(std::string_view prefix, std::string_view name, std::string_view cell);
  static Lines resloveListVector2(std::string_view prefix, std::string_view name, std::string_view cell);
  static Lines resloveListVector3(std::string_view prefix, std::string_view name, std::string_view cell);
  static Lines resloveListVector4(std::string_view prefix, std::string_view name, std::string_view cell);

  // The header of the data asset of the table class (fourteen lines; the table form adds "  table: ").
  Lines WriteScriptableObject(std::string_view className) const;
  // The importer record of the generated source file.
  static Lines WriteCSScriptMeta(std::string_view className);

  // The float text of a cell: the shortest C-locale form of the parsed value; a text that does not parse gives
  // "0" and a line on the log (the form's message).
  std::string floatText(std::string_view cell) const;

  // Where the float failures go (standard error by default).
  std::function<void(std::string_view)> log;

 private:
  Form form_;
  std::string first_, next_;
};

// The writers of both forms.
const TableWriter& sheetsForm();
const TableWriter& tableForm();

// MD5 of the text's UTF-8 bytes as 32 lower-case hex digits: the ids of the generated files.
std::string StringMD5(std::string_view text);

}  // namespace tablegen
