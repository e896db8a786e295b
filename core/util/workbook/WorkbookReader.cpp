/*
 * Reads an .xlsx workbook, a zip archive of XML parts, into sheets of cell texts. Both entry
 * points open an archive, one from a path and one from memory, and hand it to readArchive. That
 * loads the shared strings, then the relations from sheet ids to part names, and then reads the
 * sheets in workbook order. Cells refer to shared strings by index, so that list has to be
 * complete before the first sheet is read. Errors leave through fail, which throws, and the
 * Archive handle discards the zip while the stack unwinds.
 */
#include "core/util/workbook/WorkbookReader.h"

#include <zip.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>

#include "core/util/NumberParse.h"
#include "core/util/OrderedDict.h"

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("workbook: " + what);
}

// An entry that is not found gives nullopt rather than an error, so the caller decides:
// readArchive goes on without shared strings, while parsed fails.
std::optional<std::string> readEntry(zip_t* archive, const std::string& name) {
  zip_stat_t info;
  if (zip_stat(archive, name.c_str(), 0, &info) != 0) return std::nullopt;
  // Tested before the buffer is allocated, because the size is whatever the archive states.
  if (info.size > (256u << 20)) fail(name + " is too large");  // no table part comes near this
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive, name.c_str(), 0), &zip_fclose);
  if (!file) fail("cannot open " + name);
  std::string bytes(static_cast<std::size_t>(info.size), '\0');
  // A short read and the -1 of a failed one both differ from the stated size, so neither passes as
  // complete data.
  if (zip_fread(file.get(), bytes.data(), info.size) != static_cast<zip_int64_t>(info.size))
    fail("cannot read " + name);
  return bytes;
}

pugi::xml_document parsed(zip_t* archive, const std::string& name) {
  auto bytes = readEntry(archive, name);
  if (!bytes) fail("missing " + name);
  pugi::xml_document document;
  // load_buffer parses a private copy, so the returned document does not depend on bytes, which
  // ends with this function.
  if (!document.load_buffer(bytes->data(), bytes->size())) fail("bad XML in " + name);
  return document;
}

// The text of a shared or inline string: its <t>, or the <t> of each of its runs.
std::string stringItem(const pugi::xml_node& item) {
  if (auto t = item.child("t")) return t.text().get();
  std::string text;
  for (auto run : item.children("r")) text += run.child("t").text().get();
  return text;
}

// Column index (from 0) of a reference such as "C12"; -1 without letters.
int columnOf(std::string_view reference) {
  // Letters count as base 26 with digits 1 to 26, hence the final minus one: "AB" is 1 * 26 + 2 =
  // 28, index 27.
  int column = 0;
  std::size_t i = 0;
  for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
    column = column * 26 + (reference[i] - 'A' + 1);
    // Checked after each letter, so a long run of letters cannot overflow the int. XFD, the last
    // column, reaches exactly 16384.
    if (column > 16384) return -1;  // beyond the last column a workbook may have
  }
  return i == 0 ? -1 : column - 1;
}

std::string numberText(const std::string& raw) {
  const auto value = parseDouble(raw);
  if (!value) return raw;
  // Fifteen significant digits, as the spreadsheet shows them: a stored 0.50000000000000011 reads 0.5.
  char buffer[32];
  // The longest result, with sign, point and a three-digit exponent, takes 22 characters, so the
  // buffer has room.
  std::snprintf(buffer, sizeof buffer, "%.15g", *value);
  return buffer;
}

std::string cellText(const pugi::xml_node& cell, const std::vector<std::string>& shared) {
  const std::string_view type = cell.attribute("t").value();
  const std::string value = cell.child("v").text().get();
  if (type == "s") {
    // Without shared strings the upper bound is -1, which leaves no acceptable index.
    const auto index = parseInteger(value, 0, static_cast<std::int64_t>(shared.size()) - 1);
    if (!index) fail("shared string out of range");
    return shared[static_cast<std::size_t>(*index)];
  }
  if (type == "inlineStr") return stringItem(cell.child("is"));
  // Formula strings, booleans and error codes keep their stored text; numberText could change a
  // string that merely looks like a number.
  if (type == "str" || type == "b" || type == "e") return value;
  return numberText(value);
}

WorkbookSheet readSheet(const pugi::xml_document& document, const std::vector<std::string>& shared) {
  constexpr std::int64_t kMaxRows = 1048576;
  WorkbookSheet rows;
  std::size_t columns = 0;
  std::int64_t nextRow = 1;
  for (auto row : document.child("worksheet").child("sheetData").children("row")) {
    // The lower bound is nextRow, so a missing, repeated or backward row number falls back to the
    // next row and the resize below cannot drop rows already read. After row 1, a row numbered 4
    // leaves indexes 1 and 2 empty.
    const auto number = parseInteger(row.attribute("r").value(), nextRow, kMaxRows).value_or(nextRow);
    rows.resize(static_cast<std::size_t>(number));
    auto& cells = rows.back();
    int nextColumn = 0;
    for (auto cell : row.children("c")) {
      const int found = columnOf(cell.attribute("r").value());
      const int column = found >= 0 ? found : nextColumn;
      // Only grows the row, since a reference may point back to an earlier column and must not cut
      // off later cells.
      if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
      cells[static_cast<std::size_t>(column)] = cellText(cell, shared);
      nextColumn = column + 1;
    }
    columns = std::max(columns, cells.size());
    nextRow = number + 1;
  }
  // A sheet is filled out to a rectangle; a stray far cell must not make that rectangle huge.
  constexpr std::size_t kMaxCells = 4u << 20;
  // Dividing avoids the overflow a product could have, and the zero test guards the division. At
  // 16384 columns, 256 rows are still accepted. The test must precede the padding, which does the
  // large allocation.
  if (columns != 0 && rows.size() > kMaxCells / columns) fail("sheet too large");
  for (auto& cells : rows) cells.resize(columns);
  return rows;
}

std::vector<WorkbookSheet> readArchive(zip_t* archive) {
  std::vector<std::string> shared;
  if (auto bytes = readEntry(archive, "xl/sharedStrings.xml")) {
    pugi::xml_document strings;
    if (!strings.load_buffer(bytes->data(), bytes->size())) fail("bad XML in xl/sharedStrings.xml");
    for (auto item : strings.child("sst").children("si")) shared.push_back(stringItem(item));
  }

  OrderedDict<std::string, std::string> targets;  // relation id to part name
  const auto relations = parsed(archive, "xl/_rels/workbook.xml.rels");
  for (auto relation : relations.child("Relationships").children("Relationship")) {
    std::string target = relation.attribute("Target").value();
    // A leading slash means a path from the archive root, otherwise the target is relative to xl/:
    // "/xl/worksheets/a.xml" and "worksheets/a.xml" name the same part.
    target = target.starts_with('/') ? target.substr(1) : "xl/" + target;
    targets[relation.attribute("Id").value()] = target;
  }

  std::vector<WorkbookSheet> sheets;
  const auto workbook = parsed(archive, "xl/workbook.xml");
  for (auto sheet : workbook.child("workbook").child("sheets").children("sheet")) {
    auto target = targets.find(sheet.attribute("r:id").value());
    if (target == targets.end()) fail(std::string("no part for sheet ") + sheet.attribute("name").value());
    sheets.push_back(readSheet(parsed(archive, target->second), shared));
  }
  return sheets;
}

}  // namespace

std::vector<WorkbookSheet> readWorkbook(const std::string& path) {
  int error = 0;
  Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &error), &zip_discard);
  if (!archive) fail("cannot open " + path);
  return readArchive(archive.get());
}

std::vector<WorkbookSheet> readWorkbookBytes(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The source does not own the buffer (freep 0), and the archive is only read, so the caller's bytes stay untouched.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    // Released before fail, which does not return.
    zip_error_fini(&error);
    fail("cannot read the bytes");
  }
  Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error), &zip_discard);
  zip_error_fini(&error);
  if (!archive) {
    // A successful open hands the source to the archive; after a failed one it still belongs to
    // this function and has to be freed here.
    zip_source_free(source);
    fail("the bytes are no zip archive");
  }
  return readArchive(archive.get());
}
