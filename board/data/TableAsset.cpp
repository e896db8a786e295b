/*
 * Reads a table asset line by line into sheets, rows and name-value fields, telling the line kinds
 * apart by their exact indentation. Lines before "  table:" are skipped; after it, each row joins
 * the latest sheet and each field the latest row, so order in the text decides ownership. The
 * first line that does not fit ends the parse with its line number, and no partial table is
 * returned.
 */
#include "board/data/TableAsset.h"

namespace board {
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
  std::size_t colon = text.find(':');
  // Only the first colon separates, so "a: b:c" gives the value "b:c".
  if (colon == std::string_view::npos) return {std::string(withoutTrailingBlanks(text)), {}};
  std::string_view value = text.substr(colon + 1);
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  if (!value.empty() && value.back() == '\r') value.remove_suffix(1);
  return {std::string(text.substr(0, colon)), std::string(value)};
}

}  // namespace

// The first field of that name wins. A missing field and an empty one look the same, and the view
// is valid only while the row's fields stay unchanged.
std::string_view TableRow::get(std::string_view name) const {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return {};
}

TableParseResult parseTableAsset(std::string_view text) {
  TableAsset table;
  bool inTable = false;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  // Using <= lets a last line without a newline be read; a final newline merely adds one empty
  // line, which is skipped.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    std::string_view bare = withoutTrailingBlanks(line);
    if (!inTable) {
      if (bare == "  table:") inTable = true;
      if (bare == "  table: []") return {table, {}};
      continue;
    }
    if (bare.empty()) continue;
    auto fail = [&](std::string_view why) {
      return TableParseResult{std::nullopt, "line " + std::to_string(lineNumber) + ": " + std::string(why)};
    };
    if (bare == "  - list:" || bare == "  - list: []") {
      table.sheets.emplace_back();
    } else if (startsWith(line, "   - ")) {
      if (table.sheets.empty()) return fail("row before any sheet");
      table.sheets.back().emplace_back();
      // A row starts with its first field on the same line, so a row is never without fields and
      // fields.back() below is valid.
      table.sheets.back().back().fields.push_back(splitField(line.substr(5)));
    } else if (startsWith(line, "    - ")) {
      // An item of a list field: appended to the row's last field, items joined by ",".
      if (table.sheets.empty() || table.sheets.back().empty()) return fail("list item outside a row");
      // Items "3" and "4" under an empty field give "3,4".
      std::string& value = table.sheets.back().back().fields.back().second;
      if (!value.empty()) value += ',';
      value += withoutTrailingBlanks(line.substr(6));
    } else if (startsWith(line, "     ")) {
      if (table.sheets.empty() || table.sheets.back().empty()) return fail("field outside a row");
      table.sheets.back().back().fields.push_back(splitField(line.substr(5)));
    } else {
      return fail("unexpected line");
    }
  }
  if (!inTable) return {std::nullopt, "no \"table:\" line"};
  return {table, {}};
}

}  // namespace board
