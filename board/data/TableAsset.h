#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reader of the table data assets (the level list, the element catalogue): a header, then the
// line "  table: ", then per sheet "  - list:" and its rows. A row starts with "   - name: value"
// and goes on with "     name: value" lines; values are the cell texts as written.
namespace board {

struct TableRow {
  std::vector<std::pair<std::string, std::string>> fields;

  // The text of the field, or the empty text when the row has no such field.
  std::string_view get(std::string_view name) const;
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

}  // namespace board
