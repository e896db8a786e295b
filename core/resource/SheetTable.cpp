/*
 * Parses the sheet-list text in one pass, line by line, into sheets, rows and fields. Lines before
 * the first sheet heading are skipped as header; after it, the indentation decides whether a line
 * opens a row, adds a list item or adds a field. The newest sheet, row and field are the current
 * position, so line order matters. The first bad line ends the parse with its number and no table.
 */
#include "core/resource/SheetTable.h"

namespace core {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string_view trimEnd(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

// Splits at the first colon, so "a: b:c" gives a and "b:c". One space after the colon is dropped,
// and further ones stay in the value.
std::pair<std::string, std::string> splitField(std::string_view text) {
  text = trimEnd(text);
  std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return {std::string(text), {}};
  std::string_view value = text.substr(colon + 1);
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return {std::string(text.substr(0, colon)), std::string(value)};
}

// "  m_sheet3:" or "  m_sheet3: []" -> 3; 0 for any other line.
int sheetNumber(std::string_view line) {
  // The prefix is 9 characters long, which is where the digits begin.
  if (!startsWith(line, "  m_sheet")) return 0;
  std::string_view rest = line.substr(9);
  int number = 0;
  std::size_t digits = 0;
  // The bound keeps the number from overflowing: 123456 stops at 12345, and the leftover 6 makes
  // the line no heading.
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && number < 10000)
    number = number * 10 + (rest[digits++] - '0');
  if (digits == 0) return 0;
  rest = rest.substr(digits);
  return rest == ":" || rest == ": []" ? number : 0;
}

}  // namespace

// The first field of that name wins, and the view points into the row.
std::string_view SheetRow::get(std::string_view name) const {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return {};
}

SheetTableResult parseSheetTable(std::string_view text) {
  SheetTable table;
  bool inSheets = false;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  // Using <= lets the last line through when it has no newline; a closing newline only adds one
  // empty line, which is skipped.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trimEnd(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    auto fail = [&](std::string_view why) {
      return SheetTableResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + std::string(why)};
    };
    if (int number = sheetNumber(line)) {
      // Headings must run 1, 2, 3, so that sheet N lies at index N - 1.
      if (number != static_cast<int>(table.sheets.size()) + 1) return fail("sheets out of order");
      table.sheets.emplace_back();
      inSheets = true;
      continue;
    }
    if (!inSheets || line.empty()) continue;
    std::vector<SheetRow>& sheet = table.sheets.back();
    if (startsWith(line, "  - ")) {
      // A row is created with its first field, so a following list item has a field to join.
      sheet.emplace_back().fields.push_back(splitField(line.substr(4)));
    } else if (startsWith(line, "    - ")) {
      if (sheet.empty()) return fail("list item outside a row");
      std::string& value = sheet.back().fields.back().second;
      // Items 5 and 7 turn the value into "5,7".
      if (!value.empty()) value += ',';
      value += line.substr(6);
    } else if (startsWith(line, "    ") && line.size() > 4 && line[4] != ' ') {
      if (sheet.empty()) return fail("field outside a row");
      sheet.back().fields.push_back(splitField(line.substr(4)));
    } else {
      return fail("unexpected line");
    }
  }
  if (!inSheets) return {std::nullopt, "no sheet"};
  return {std::move(table), {}};
}

}  // namespace core
