/*
 * Turns workbook sheets into the lines of a YAML data asset. In a sheet the second row holds the
 * field names, the third their types, and data starts at the fourth. ResloveDataMul goes through
 * the sheets, ResloveData through the rows of one, and LineToList picks a writer for each cell by
 * its type. The two forms differ in indentation, in the heading of each sheet, and in whether a
 * later sheet uses its own names and types or those of the first. An Error gains its row and sheet
 * on the way up.
 */
#include "devtools/tablegen/DataAssetWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <utility>

#include "core/util/workbook/CellText.h"
#include "devtools/tablegen/Error.h"
#include "platform/crypto/Digest.h"

namespace tablegen {
namespace {

constexpr std::string_view kItemPrefix = "    - ";

// Keep this list in step with the branches of LineToList: a type added only here would be accepted
// by isTableType and yet write no line.
constexpr std::array<std::string_view, 14> kTypes{
    "int",       "string",      "float",        "bool",       "Vector2",       "Vector3",       "Vector4",
    "List<int>", "List<float>", "List<string>", "List<bool>", "List<Vector2>", "List<Vector3>", "List<Vector4>"};

std::string line(std::string_view prefix, std::string_view name, std::string_view rest) {
  std::string out;
  out.reserve(prefix.size() + name.size() + rest.size());
  out.append(prefix).append(name).append(rest);
  return out;
}

// "{x: a, y: b, ...}" of the first `count` values (a missing value is "0"); built with square brackets that
// then become braces, as the assets' reader expects, brackets inside the values included.
std::string vectorText(const std::vector<std::string>& values, std::size_t from, std::size_t count) {
  // Four keys exist, so count must not exceed 4.
  static constexpr std::array<std::string_view, 4> keys{"x", "y", "z", "w"};
  std::string text = "[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += ", ";
    text.append(keys[i]).append(": ");
    // Missing components are filled in: "1,2" with a count of 3 gives {x: 1, y: 2, z: 0}, and an
    // empty cell gives all zeros.
    text += from + i < values.size() ? values[from + i] : std::string("0");
  }
  text += "]";
  for (char& c : text) {
    if (c == '[') c = '{';
    if (c == ']') c = '}';
  }
  return text;
}

std::string vectorLine(std::string_view prefix, std::string_view name, std::string_view cell, std::size_t count) {
  return line(prefix, name, ": " + vectorText(cells::split(cell, ","), 0, count));
}

Lines blockList(std::string_view prefix, std::string_view name, const std::vector<std::string>& items) {
  // A bare name without items would read as null in YAML, so an empty list is spelled out as [].
  if (items.empty()) return {line(prefix, name, ": []")};
  Lines out{line(prefix, name, ":")};
  for (const std::string& item : items) out.push_back(line(kItemPrefix, item, ""));
  return out;
}

Lines vectorList(std::string_view prefix, std::string_view name, std::string_view cell, std::size_t count) {
  std::vector<std::string> values = cells::split(cell, ",");
  std::vector<std::string> items;
  // The cell is one flat comma list cut into groups: "1,2,3" with a count of 2 gives {x: 1, y: 2}
  // and {x: 3, y: 0}.
  for (std::size_t at = 0; at < values.size(); at += count) items.push_back(vectorText(values, at, count));
  return blockList(prefix, name, items);
}

// The 32-bit value in upper-case hex, eight digits, bytes lowest first: 1 gives 01000000, -1 FFFFFFFF.
std::string littleEndianHex(int value) {
  char digits[9];
  // The unsigned cast gives negative values their two's complement digits. Eight digits and the
  // terminator fill the buffer exactly. For 256 this is 00000100, which the pair reversal turns
  // into 00010000.
  std::snprintf(digits, sizeof digits, "%08X", static_cast<std::uint32_t>(value));
  return cells::reversePairsOf8(cells::padTo8(digits));
}

}  // namespace

bool isTableType(std::string_view type) {
  for (std::string_view known : kTypes)
    if (known == type) return true;
  return false;
}

// In each form first_ and next_ have equal width, four or five characters. The later fields of a
// row therefore line up with the first one behind its dash, which YAML needs to read them as one
// mapping.
TableWriter::TableWriter(Form form)
    : log([](std::string_view text) { std::cerr << text << "\n"; }),
      form_(form),
      first_(form == Form::Sheets ? "  - " : "   - "),
      next_(form == Form::Sheets ? "    " : "     ") {}

std::vector<Sheet> TableWriter::ExcelToListMui(const std::string& path) {
  try {
    return readWorkbook(path);
  } catch (const std::exception& e) {
    // Whatever the reader throws becomes an Error that names the workbook's path.
    throw Error(path + ": " + e.what());
  }
}

Sheet TableWriter::ExcelToList(const std::string& path) {
  std::vector<Sheet> sheets = ExcelToListMui(path);
  if (sheets.empty()) throw Error(path + ": the workbook has no sheet");
  return std::move(sheets.front());
}

std::string TableWriter::floatText(std::string_view cell) const {
  // An unreadable float does not stop the run: it is reported through log, if one is set, and
  // written as 0.
  std::optional<float> value = cells::toFloat(cell);
  if (!value) {
    if (log) {
      if (form_ == Form::Sheets) {
        log("--(⊙︿⊙)--<string>强转<float>失败");
      } else {
        log("尝试将 \"" + std::string(cell) + "\" <string>强转<float>失败");
      }
    }
    return "0";
  }
  char buffer[32];
  // Gives the shortest text that reads back as the same float, independent of the locale: "0.10"
  // becomes 0.1.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *value);
  return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

Lines TableWriter::LineToList(const std::vector<std::string>& names, const std::vector<std::string>& types,
                              const std::vector<std::string>& row) const {
  // The loop indexes row and types by the position of the name, so both must be at least as long
  // as names. Extra cells are ignored.
  if (row.size() < names.size() || types.size() < names.size())
    throw Error("a row has " + std::to_string(std::min(row.size(), types.size())) + " cells, the table " +
                std::to_string(names.size()) + " columns");
  Lines out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Only the first field carries the dash that opens a new list item; the others continue it.
    const std::string& prefix = i == 0 ? first_ : next_;
    const std::string& name = names[i];
    const std::string& type = types[i];
    const std::string& cell = row[i];
    // A line break would split the row in the data asset.
    if (isTableType(type) && cell.find_first_of("\r\n") != std::string::npos)
      throw Error("column " + std::to_string(i + 1) + " (" + name + "): the cell holds a line break");
    if (type == "int") {
      // No flag is passed to toInt, so a text that is no int becomes 0 without a message, unlike a
      // float.
      out.push_back(line(prefix, name, ": " + std::to_string(cells::toInt(cell))));
    } else if (type == "float") {
      out.push_back(line(prefix, name, ": " + floatText(cell)));
    } else if (type == "string" || type == "bool") {
      out.push_back(line(prefix, name, ": " + cell));
    } else if (type == "Vector2") {
      out.push_back(resloveVector2(prefix, name, cell));
    } else if (type == "Vector3") {
      out.push_back(resloveVector3(prefix, name, cell));
    } else if (type == "Vector4") {
      out.push_back(resloveVector4(prefix, name, cell));
    } else if (type == "List<int>") {
      out.push_back(resloveIntList(prefix, name, cell));
    } else if (type == "List<bool>") {
      out.push_back(resloveboolList(prefix, name, cell));
    } else {
      // A type outside kTypes matches none of the tests, so block stays empty and the column adds
      // no line.
      Lines block;
      if (type == "List<float>") block = resloveFloatList(prefix, name, cell);
      if (type == "List<string>") block = resloveStringList(prefix, name, cell);
      if (type == "List<Vector2>") block = resloveListVector2(prefix, name, cell);
      if (type == "List<Vector3>") block = resloveListVector3(prefix, name, cell);
      if (type == "List<Vector4>") block = resloveListVector4(prefix, name, cell);
      out.insert(out.end(), block.begin(), block.end());
    }
  }
  return out;
}

Lines TableWriter::ResloveData(const Sheet& sheet, const std::vector<std::string>& names,
                               const std::vector<std::string>& types) const {
  Lines out;
  // Index 3 is the fourth row, after the three heading rows. Messages count from 1, as a
  // spreadsheet does, so an error at r = 3 says "row 4".
  for (std::size_t r = 3; r < sheet.size(); ++r) {
    try {
      Lines row = LineToList(names, types, sheet[r]);
      out.insert(out.end(), row.begin(), row.end());
    } catch (const Error& e) {
      throw Error("row " + std::to_string(r + 1) + ": " + e.what());
    }
  }
  return out;
}

namespace {

// Row 1 cut to the number of fields (the cells of row 0), and row 2.
std::pair<std::vector<std::string>, std::vector<std::string>> namesAndTypes(const Sheet& sheet) {
  std::vector<std::string> names = sheet.size() > 1 ? sheet[1] : std::vector<std::string>{};
  std::vector<std::string> types = sheet.size() > 2 ? sheet[2] : std::vector<std::string>{};
  // The narrower row decides: three cells in row 0 and five names keep three names. Missing rows
  // count as empty, so a short sheet has no fields.
  names.resize(std::min(names.size(), sheet.empty() ? std::size_t{0} : sheet[0].size()));
  return {std::move(names), std::move(types)};
}

}  // namespace

Lines TableWriter::ResloveData(const Sheet& sheet) const {
  auto [names, types] = namesAndTypes(sheet);
  return ResloveData(sheet, names, types);
}

Lines TableWriter::ResloveDataMul(const std::vector<Sheet>& sheets) const {
  // Takes the place of the first sheet when the list is empty, since front() must not be called on
  // an empty vector.
  static const Sheet none;
  const auto [firstNames, firstTypes] = namesAndTypes(sheets.empty() ? none : sheets.front());
  Lines out;
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    // Written before the size test, so a sheet without data still gets its heading and the later
    // ones keep their number or position.
    out.push_back(form_ == Form::Sheets ? "  m_sheet" + std::to_string(s + 1) + ":" : "  - list:");
    if (sheets[s].size() < 4) continue;
    try {
      // In the Table form the sheets are parts of one table: the name and type rows of later
      // sheets are skipped, not compared with the first.
      Lines data = form_ == Form::Sheets ? ResloveData(sheets[s]) : ResloveData(sheets[s], firstNames, firstTypes);
      out.insert(out.end(), data.begin(), data.end());
    } catch (const Error& e) {
      throw Error("sheet " + std::to_string(s + 1) + ", " + e.what());
    }
  }
  return out;
}

std::string TableWriter::resloveVector2(std::string_view prefix, std::string_view name, std::string_view cell) {
  return vectorLine(prefix, name, cell, 2);
}
std::string TableWriter::resloveVector3(std::string_view prefix, std::string_view name, std::string_view cell) {
  return vectorLine(prefix, name, cell, 3);
}
std::string TableWriter::resloveVector4(std::string_view prefix, std::string_view name, std::string_view cell) {
  return vectorLine(prefix, name, cell, 4);
}

std::string TableWriter::resloveIntList(std::string_view prefix, std::string_view name, std::string_view cell) {
  std::string digits;
  // The values are joined without a separator, eight digits each: "1,-1" gives 01000000FFFFFFFF.
  for (const std::string& value : cells::split(cell, ",")) digits += littleEndianHex(cells::toInt(value));
  return line(prefix, name, ": " + digits);
}

std::string TableWriter::resloveboolList(std::string_view prefix, std::string_view name, std::string_view cell) {
  std::string digits;
  // One byte per value, and only 1 counts as true: "1,0,2" gives 010000.
  for (const std::string& value : cells::split(cell, ",")) digits += cells::toInt(value) == 1 ? "01" : "00";
  return line(prefix, name, ": " + digits);
}

Lines TableWriter::resloveFloatList(std::string_view prefix, std::string_view name, std::string_view cell) {
  // The pieces are written as they stand; floatText handles single float cells only.
  return blockList(prefix, name, cells::split(cell, ","));
}

Lines TableWriter::resloveStringList(std::string_view prefix, std::string_view name, std::string_view cell) {
  std::vector<std::string> items = cells::resolveCsv(cell);
  // resolveCsv returns one empty field for an empty cell. Dropping it yields [] instead of a list
  // with one empty item.
  if (items.size() == 1 && items.front().empty()) items.clear();
  return blockList(prefix, name, items);
}

Lines TableWriter::resloveListVector2(std::string_view prefix, std::string_view name, std::string_view cell) {
  return vectorList(prefix, name, cell, 2);
}
Lines TableWriter::resloveListVector3(std::string_view prefix, std::string_view name, std::string_view cell) {
  return vectorList(prefix, name, cell, 3);
}
Lines TableWriter::resloveListVector4(std::string_view prefix, std::string_view name, std::string_view cell) {
  return vectorList(prefix, name, cell, 4);
}

// The script guid is the MD5 of the class name, the same value WriteCSScriptMeta writes. The asset
// therefore finds its script only when both get the same className.
Lines TableWriter::WriteScriptableObject(std::string_view className) const {
  Lines out{"%YAML 1.1",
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
            "  m_Script: {fileID: 11500000, guid: " + StringMD5(className) + ", type: 3}",
            "  m_Name: " + std::string(className),
            "  m_EditorClassIdentifier: "};
  // In the Table form the "- list:" entries of ResloveDataMul hang below this key; in the Sheets
  // form the m_sheet fields follow the header directly.
  if (form_ == Form::Table) out.push_back("  table: ");
  return out;
}

Lines TableWriter::WriteCSScriptMeta(std::string_view className) {
  return {"fileFormatVersion: 2",   "guid: " + StringMD5(className), "SourceImporter:",       "  externalObjects: {}",
          "  serializedVersion: 2", "  defaultReferences: []",       "  executionOrder: 0",   "  icon: {instanceID: 0}",
          "  userData: ",           "  assetBundleName: ",           "  assetBundleVariant: "};
}

// Built on the first call and then shared for the rest of the run, as is the writer of tableForm;
// callers get a const reference and own nothing.
const TableWriter& sheetsForm() {
  static const TableWriter writer(Form::Sheets);
  return writer;
}

const TableWriter& tableForm() {
  static const TableWriter writer(Form::Table);
  return writer;
}

std::string StringMD5(std::string_view text) {
  return crypto::md5Hex(text);
}

}  // namespace tablegen
