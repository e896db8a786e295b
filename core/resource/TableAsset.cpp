/*
 * Holds two line readers that fill the same TableAsset from differently indented texts. Each makes
 * a single pass, skips the header, and then treats the last sheet, row and field as the place
 * where the next line belongs. Rows grow only through TableRow::add and addItem here, which keep
 * fields and items parallel. An unexpected line stops the reader with an error that carries the
 * line number, and no partial table is returned.
 */
#include "core/resource/TableAsset.h"

namespace core {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string_view withoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

// "name: value" -> (name, value). A line without ':' is a name with the empty value.
std::pair<std::string, std::string> splitField(std::string_view text) {
  // Only the first colon splits, so a value may contain others. At most one leading space and one
  // carriage return are removed, so trailing spaces survive if the caller left them: "a: b " gives
  // "b ".
  std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return {std::string(withoutTrailingBlanks(text)), {}};
  std::string_view value = text.substr(colon + 1);
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  if (!value.empty() && value.back() == '\r') value.remove_suffix(1);
  return {std::string(text.substr(0, colon)), std::string(value)};
}

// "  m_sheet3:" or "  m_sheet3: []" -> 3; 0 for any other line.
int sheetNumber(std::string_view line) {
  // Both spaces and the name must match, and the digits start at index 9.
  if (!startsWith(line, "  m_sheet")) return 0;
  std::string_view rest = line.substr(9);
  int number = 0;
  std::size_t digits = 0;
  // Stops adding digits once the number reaches 10000, which rules out overflow; a digit left over
  // then fails the ending test below.
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && number < 10000)
    number = number * 10 + (rest[digits++] - '0');
  if (digits == 0) return 0;
  rest = rest.substr(digits);
  return rest == ":" || rest == ": []" ? number : 0;
}

}  // namespace

// Duplicate names resolve to the first field. An absent field and an empty one look the same, and
// the view lasts only while the row's text is unchanged.
std::string_view TableRow::get(std::string_view name) const {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return {};
}

const std::vector<std::string>& TableRow::list(std::string_view name) const {
  // A static empty list gives the returned reference something lasting to point to when the name
  // is absent.
  static const std::vector<std::string> none;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].first == name) return items[i];
  return none;
}

// Each field gets an item list, even an empty one, because list() uses the field's index in items.
void TableRow::add(std::pair<std::string, std::string> field) {
  fields.push_back(std::move(field));
  items.emplace_back();
}

// Needs a row with at least one field. Items 1 and 2 leave the value "1,2" and the item list {1,
// 2}.
void TableRow::addItem(std::string item) {
  std::string& value = fields.back().second;
  if (!value.empty()) value += ',';
  value += item;
  // The move comes last, since the joined value above still reads the item.
  items.back().push_back(std::move(item));
}

// Markers are compared with trailing blanks removed, while rows and fields are split from the raw
// line so that their values keep trailing spaces.
TableParseResult parseTableAsset(std::string_view text) {
  TableAsset table;
  bool inTable = false;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  // The equal case handles a last line without a newline, and empty input counts as one empty
  // line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    std::string_view bare = withoutTrailingBlanks(line);
    if (!inTable) {
      if (bare == "  table:") inTable = true;
      // An explicitly empty table is a success with no sheets, unlike a text without the table
      // line, which is an error.
      if (bare == "  table: []") return {table, {}};
      continue;
    }
    if (bare.empty()) continue;
    auto fail = [&](std::string_view why) {
      return TableParseResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + std::string(why)};
    };
    if (bare == "  - list:" || bare == "  - list: []") {
      // An empty list still adds a sheet, so the sheets after it keep their positions.
      table.sheets.emplace_back();
    } else if (startsWith(line, "   - ")) {
      if (table.sheets.empty()) return fail("row before any sheet");
      table.sheets.back().emplace_back();
      // The row receives its first field at once, which addItem relies on.
      table.sheets.back().back().add(splitField(line.substr(5)));
    } else if (startsWith(line, "    - ")) {
      // An item of a list field: appended to the row's last field, items joined by ",".
      if (table.sheets.empty() || table.sheets.back().empty()) return fail("list item outside a row");
      table.sheets.back().back().addItem(std::string(withoutTrailingBlanks(line.substr(6))));
    } else if (startsWith(line, "     ")) {
      if (table.sheets.empty() || table.sheets.back().empty()) return fail("field outside a row");
      table.sheets.back().back().add(splitField(line.substr(5)));
    } else {
      return fail("unexpected line");
    }
  }
  if (!inTable) return {std::nullopt, "no \"table:\" line"};
  return {table, {}};
}

// Here the whole line is trimmed before it is split, so values lose their trailing blanks, unlike
// in parseTableAsset.
TableParseResult parseSheetTable(std::string_view text) {
  TableAsset table;
  bool inSheets = false;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = withoutTrailingBlanks(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    auto fail = [&](std::string_view why) {
      return TableParseResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + std::string(why)};
    };
    if (int number = sheetNumber(line)) {
      // A table that starts with sheet 2 or repeats a number fails here, which keeps sheet N at
      // index N - 1.
      if (number != static_cast<int>(table.sheets.size()) + 1) return fail("sheets out of order");
      table.sheets.emplace_back();
      inSheets = true;
      continue;
    }
    if (!inSheets || line.empty()) continue;
    TableSheet& sheet = table.sheets.back();
    if (startsWith(line, "  - ")) {
      sheet.emplace_back().add(splitField(line.substr(4)));
    } else if (startsWith(line, "    - ")) {
      if (sheet.empty()) return fail("list item outside a row");
      sheet.back().addItem(std::string(line.substr(6)));
    } else if (startsWith(line, "    ") && line.size() > 4 && line[4] != ' ') {
      if (sheet.empty()) return fail("field outside a row");
      sheet.back().add(splitField(line.substr(4)));
    } else {
      return fail("unexpected line");
    }
  }
  if (!inSheets) return {std::nullopt, "no sheet"};
  return {std::move(table), {}};
}

}  // namespace core
