#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Readers of the generated data assets, both forms. After a header:
//  - the sheet-list form (the resource catalogue): per sheet "  m_sheetN:" and its rows; a row starts with
//    "  - name: value" and goes on with "    name: value" lines (parseSheetTable);
//  - the table form (the level list, the element catalogue): the line "  table: ", then per sheet "  - list:"
//    and its rows; a row starts with "   - name: value" and goes on with "     name: value" (parseTableAsset).
// In both an item of a list field is a line "    - item". Values are the cell texts as written.
namespace core {

struct TableRow {
  std::vector<std::pair<std::string, std::string>> fields;  // a list field's value is its items joined by ","
  std::vector<std::vector<std::string>> items;              // items[i]: the list items of fields[i]

  // The text of the field, or the empty text when the row has no such field.
  std::string_view get(std::string_view name) const;
  // The list items of the field (empty when it has none or the row has no such field).
  const std::vector<std::string>& list(std::string_view name) const;

  void add(std::pair<std::string, std::string> field);
  void addItem(std::string item);  // to the last field
};

using TableSheet = std::vector<TableRow>;

struct TableAsset {
  std::vector<TableSheet> sheets;
};

struct TableParseResult {
  std::optional<TableAsset> table;
  std::string error;  // set when table is empty
};

TableParseResult parseTableAsset(std::string_view text);
TableParseResult parseSheetTable(std::string_view text);

}  // namespace core
