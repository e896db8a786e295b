#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "devtools/tablegen/TableSourceWriter.h"

// The generator's commands. Each computes every output first and writes only when all succeeded, so a
// failing run leaves the earlier outputs as they were; a file whose text is unchanged is not rewritten.
namespace tablegen {

struct TableJob {
  Form form = Form::Table;
  std::string name;  // the table class and catalogue id
  std::filesystem::path workbook;
  std::filesystem::path outputRoot;  // every output lies inside this folder
  std::filesystem::path asset;       // the data asset
  std::filesystem::path record;      // the importer record of the generated source
  std::filesystem::path header;
  std::filesystem::path source;
  TableClassOptions options;
};

// The data asset, importer record and C++ source of one table.
void generateTable(const TableJob& job);

// The workbook's sheets as tab-separated texts folder/1.tsv, folder/2.tsv, ... (a cell with a tab or a line
// break is refused), and back: a workbook from those texts.
void dumpWorkbook(const std::filesystem::path& workbook, const std::filesystem::path& folder);
void packWorkbook(const std::filesystem::path& folder, const std::filesystem::path& workbook);

// Writes the text unless the file holds it already; false when it was unchanged.
bool writeIfChanged(const std::filesystem::path& file, const std::string& text);
std::string joinedLines(const Lines& lines);

// The command line: "table ...", "dump WORKBOOK FOLDER", "pack FOLDER WORKBOOK". Errors print one line
// "tablegen: ..." to err and give 1; usage errors give 2.
int runCommand(const std::vector<std::string>& arguments, std::ostream& err);

}  // namespace tablegen
