#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Tiny workbooks written at run time with libxlsxwriter, for the table generator's tests: a cell is a text,
// a number or empty; sheets are written in order.
namespace devtoolstest {

using Cell = std::variant<std::monostate, std::string, double>;
using CellRow = std::vector<Cell>;
using CellSheet = std::vector<CellRow>;

// Writes the workbook; throws std::runtime_error when libxlsxwriter fails.
void writeWorkbook(const std::filesystem::path& file, const std::vector<CellSheet>& sheets);

// A sheet of texts only (every cell a text, "" an empty cell).
CellSheet textSheet(const std::vector<std::vector<std::string>>& rows);

// The lines of a text joined by "\n".
std::vector<std::string> splitLines(const std::string& text);
std::string readFile(const std::filesystem::path& file);

}  // namespace devtoolstest
