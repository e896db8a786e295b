#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reader of the data assets with one row list per sheet (the resource catalogue): a header, then per
// sheet a line "  m_sheetN:" and its rows. A row starts with "  - name: value" and goes on with
// "    name: value" lines; an item of a list field is a line "    - value" (items are joined by ",").
// Values are the cell texts as written.
namespace core {

struct SheetRow {
  std::vector<std::pair<std::string, std::string>> fields;
  // The text of the field, or the empty text when the row has no such field.
  std::string_view get(std::string_view name) const;
};

struct SheetTable {
  std::vector<std::vector<SheetRow>> sheets;  // sheets[0] is m_sheet1
};

struct SheetTableResult {
  std::optional<SheetTable> table;
  std::string error;  // set when table is empty
};

SheetTableResult parseSheetTable(std::string_view text);

}  // namespace core
