/*
 * Turns in-memory rows of cells into an .xlsx file through libxlsxwriter and offers small helpers
 * for reading results back. Tests usually build a sheet with textSheet, alter single cells by
 * index, and hand the list to writeWorkbook. A cell's place in the vectors is its place on the
 * page, counted from zero.
 */
#include "tests/devtools/support/TinyWorkbook.h"

#include <xlsxwriter.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace devtoolstest {

void writeWorkbook(const std::filesystem::path& file, const std::vector<CellSheet>& sheets) {
  lxw_workbook* book = workbook_new(file.string().c_str());
  if (!book) throw std::runtime_error("cannot create " + file.string());
  for (const CellSheet& sheet : sheets) {
    // A null name lets the library name the sheets in sequence.
    lxw_worksheet* page = workbook_add_worksheet(book, nullptr);
    for (std::size_t r = 0; r < sheet.size(); ++r) {
      for (std::size_t c = 0; c < sheet[r].size(); ++c) {
        const auto row = static_cast<lxw_row_t>(r);
        const auto column = static_cast<lxw_col_t>(c);
        if (const auto* text = std::get_if<std::string>(&sheet[r][c])) {
          // Empty texts, like the empty alternative, write nothing, but the column index still
          // advances, so later cells keep their places.
          if (!text->empty()) worksheet_write_string(page, row, column, text->c_str(), nullptr);
        } else if (const auto* number = std::get_if<double>(&sheet[r][c])) {
          worksheet_write_number(page, row, column, *number, nullptr);
        }
      }
    }
  }
  // Closing is what writes the file and frees the book, so most output errors surface here.
  if (workbook_close(book) != LXW_NO_ERROR) throw std::runtime_error("cannot write " + file.string());
}

CellSheet textSheet(const std::vector<std::vector<std::string>>& rows) {
  CellSheet sheet;
  for (const auto& row : rows) {
    CellRow& cells = sheet.emplace_back();
    for (const std::string& text : row) cells.emplace_back(text);
  }
  return sheet;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    // A trailing break yields a final empty piece: "a\n" gives "a" and "", and an empty text gives
    // one empty line.
    std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

std::string readFile(const std::filesystem::path& file) {
  // Binary mode keeps line ends as stored, so byte-exact comparisons hold on Windows too. A file
  // that can't be opened reads as empty.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace devtoolstest
