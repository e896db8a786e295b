#pragma once

#include <string>
#include <string_view>
#include <vector>

// An Office Open XML workbook (.xlsx) as texts: sheets in workbook order, each a list of rows, each row
// one cell text per column of the sheet (empty cells and missing rows give empty texts). Numbers come with
// at most fifteen significant digits (3, 0.5), booleans as 1 and 0. A file that cannot be read as a workbook throws
// std::runtime_error.
using WorkbookSheet = std::vector<std::vector<std::string>>;
std::vector<WorkbookSheet> readWorkbook(const std::string& path);
// The same from the bytes of a workbook file held in memory (the bytes are only read).
std::vector<WorkbookSheet> readWorkbookBytes(std::string_view bytes);
