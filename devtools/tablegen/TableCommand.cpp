/*
 * Runs the generator from a parsed command line: one command turns a workbook into four generated
 * texts, the other two convert between a workbook and a folder of tab-separated files. Data is
 * read and checked in memory before an output is touched, and failures travel as exceptions up to
 * runCommand, which turns them into a message and an exit code. Text outputs go through
 * writeIfChanged, while a packed workbook is built under a temporary name and then renamed.
 */
#include "devtools/tablegen/TableCommand.h"

#include <xlsxwriter.h>

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "core/util/workbook/CellText.h"
#include "devtools/tablegen/BuildCommonFunction.h"
#include "devtools/tablegen/Error.h"
#include "devtools/tablegen/SourceSafety.h"
#include "platform/store/AtomicFile.h"

namespace fs = std::filesystem;

namespace tablegen {
namespace {

std::string utf8(const fs::path& path) {
  // u8string() may return a string of char8_t, which does not convert to std::string, so the bytes
  // are copied one by one.
  auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Compares the paths as text after making them absolute and folding "..", so the file need not
// exist yet. With root "out", the file "out/../a.h" becomes "../a.h" relative to it and is
// refused; an empty result means that no relative path exists, as between two drives.
void requireInside(const fs::path& root, const fs::path& file) {
  const fs::path base = fs::absolute(root).lexically_normal();
  const fs::path path = fs::absolute(file).lexically_normal();
  const fs::path relative = path.lexically_relative(base);
  if (relative.empty() || *relative.begin() == "..")
    throw Error(utf8(file) + " lies outside the output folder " + utf8(root));
}

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Error("cannot read " + utf8(file));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string joinedLines(const Lines& lines) {
  std::string text;
  // The break goes before each line except the first, so three lines get two breaks and an empty
  // list gives an empty text.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

bool writeIfChanged(const fs::path& file, const std::string& text) {
  // A bare file name has no parent folder to create.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::string error;
  bool changed = false;
  if (!store::writeFileIfChanged(file, text, &error, &changed)) throw Error(error);
  return changed;
}

void generateTable(const TableJob& job) {
  requireIdentifier("table", job.name);
  // Checked before the workbook is opened, so a wrong path stops the run early.
  for (const fs::path* file : {&job.asset, &job.record, &job.header, &job.source}) requireInside(job.outputRoot, *file);
  const TableWriter& writer = job.form == Form::Sheets ? sheetsForm() : tableForm();
  const std::vector<Sheet> sheets = TableWriter::ExcelToListMui(utf8(job.workbook));
  if (sheets.empty()) throw Error(utf8(job.workbook) + ": the workbook has no sheet");

  std::string asset, record, header, source;
  // Errors thrown while the texts are built speak only of fields, types or rows, so the handler
  // puts the workbook in front. Reading stays outside this block because its errors name the
  // workbook already.
  try {
    Lines lines = writer.WriteScriptableObject(job.name);
    Lines data = writer.ResloveDataMul(sheets);
    lines.insert(lines.end(), data.begin(), data.end());
    asset = joinedLines(lines);
    record = joinedLines(TableWriter::WriteCSScriptMeta(job.name));
    // The columns of the row class come from the first sheet alone; the other sheets count only
    // through their number, which sets how many m_sheetN fields the sheet-list form gets.
    GeneratedSource code =
        WriteCSScript(writer, sheets.front(), job.name, static_cast<int>(sheets.size()), job.options);
    // The C++ files end with a line break, while the asset and the record end without one.
    header = joinedLines(code.header) + "\n";
    source = joinedLines(code.source) + "\n";
  } catch (const Error& e) {
    throw Error(utf8(job.workbook) + ", " + e.what());
  }
  writeIfChanged(job.asset, asset);
  writeIfChanged(job.record, record);
  writeIfChanged(job.header, header);
  writeIfChanged(job.source, source);
}

void dumpWorkbook(const fs::path& workbook, const fs::path& folder) {
  const std::vector<Sheet> sheets = TableWriter::ExcelToListMui(utf8(workbook));
  // Texts are collected for all sheets first, so a refused cell in the last sheet leaves the
  // folder untouched.
  std::vector<std::string> texts;
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    std::string text;
    for (std::size_t r = 0; r < sheets[s].size(); ++r) {
      for (std::size_t c = 0; c < sheets[s][r].size(); ++c) {
        const std::string& cell = sheets[s][r][c];
        // Tab and line break are the separators of the output, so a cell holding one would come
        // back from packWorkbook as several cells or rows.
        if (cell.find_first_of("\t\r\n") != std::string::npos)
          throw Error(utf8(workbook) + ", sheet " + std::to_string(s + 1) + ", row " + std::to_string(r + 1) +
                      ", column " + std::to_string(c + 1) + ": a tab or line break has no tab-separated form");
        text += (c ? "\t" : "") + cell;
      }
      text += "\n";
    }
    texts.push_back(std::move(text));
  }
  fs::create_directories(folder);
  for (std::size_t s = 0; s < texts.size(); ++s) writeIfChanged(folder / (std::to_string(s + 1) + ".tsv"), texts[s]);
}

void packWorkbook(const fs::path& folder, const fs::path& workbook) {
  std::vector<std::vector<std::vector<std::string>>> sheets;
  // Stops at the first missing number: with 1.tsv and 3.tsv present, only 1.tsv is packed.
  for (int s = 1; fs::exists(folder / (std::to_string(s) + ".tsv")); ++s) {
    auto& rows = sheets.emplace_back();
    std::istringstream in(readText(folder / (std::to_string(s) + ".tsv")));
    for (std::string line; std::getline(in, line);) {
      // The file is read in binary mode, so lines ending in "\r\n" keep their "\r", which would
      // otherwise stick to the last cell.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      rows.push_back(cells::split(line, "\t"));
    }
  }
  if (sheets.empty()) throw Error(utf8(folder) + " holds no 1.tsv");

  // The temporary file lies beside the target, so the final rename stays within one folder and an
  // existing workbook is replaced only after the new one is complete.
  const std::string part = utf8(workbook) + ".part";
  lxw_workbook* book = workbook_new(part.c_str());
  if (!book) throw Error("cannot create " + utf8(workbook));
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    const std::string title = "Sheet" + std::to_string(s + 1);
    lxw_worksheet* sheet = workbook_add_worksheet(book, title.c_str());
    // Cells are written as strings, so "007" keeps its zeros; empty cells are left out.
    for (std::size_t r = 0; r < sheets[s].size(); ++r)
      for (std::size_t c = 0; c < sheets[s][r].size(); ++c)
        if (!sheets[s][r][c].empty())
          worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), sheets[s][r][c].c_str(),
                                 nullptr);
  }
  // The library writes the file and frees the book here, so book and its sheets must not be used
  // afterwards.
  if (workbook_close(book) != LXW_NO_ERROR) throw Error("cannot write " + utf8(workbook));
  fs::rename(part, workbook);
}

int runCommand(const std::vector<std::string>& arguments, std::ostream& err) {
  const char* usage =
      "usage: tablegen table --form sheets|table --name NAME --workbook FILE --output-root DIR --asset FILE\n"
      "                      --record FILE --header FILE --source FILE --include PATH [--row-members PATH]\n"
      "                      [--table-members PATH] [--hand ACCESSOR]... [--source-expression EXPR]\n"
      "                      [--source-header PATH] [--reset-layer LAYER] [--members-include PATH]...\n"
      "       tablegen dump WORKBOOK FOLDER\n"
      "       tablegen pack FOLDER WORKBOOK\n";
  try {
    if (arguments.size() == 3 && arguments[0] == "dump") {
      dumpWorkbook(arguments[1], arguments[2]);
      return 0;
    }
    if (arguments.size() == 3 && arguments[0] == "pack") {
      packWorkbook(arguments[1], arguments[2]);
      return 0;
    }
    // The word "table" plus key and value pairs makes an odd count. A dump or pack with the wrong
    // number of arguments also ends up here.
    if (arguments.empty() || arguments[0] != "table" || arguments.size() % 2 != 1) {
      err << usage;
      return 2;
    }
    TableJob job;
    // Holds options that count once; if one is repeated, the last value wins. --hand and
    // --members-include collect every value instead.
    std::map<std::string, std::string> given;
    for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
      const std::string& key = arguments[i];
      const std::string& value = arguments[i + 1];
      if (key == "--hand") {
        job.options.handWritten.insert(value);
      } else if (key == "--members-include") {
        job.options.includes.push_back(value);
      } else {
        given[key] = value;
      }
    }
    // Removes each option it hands out, so whatever remains in the map at the end is unknown. An
    // absent optional one gives an empty string.
    auto take = [&](const std::string& key, bool required) -> std::string {
      auto it = given.find(key);
      if (it == given.end()) {
        if (required) throw Error("missing " + key);
        return {};
      }
      std::string value = it->second;
      given.erase(it);
      return value;
    };
    const std::string form = take("--form", true);
    if (form != "sheets" && form != "table") throw Error("--form is sheets or table, not " + form);
    job.form = form == "sheets" ? Form::Sheets : Form::Table;
    job.name = take("--name", true);
    job.workbook = take("--workbook", true);
    job.outputRoot = take("--output-root", true);
    job.asset = take("--asset", true);
    job.record = take("--record", true);
    job.header = take("--header", true);
    job.source = take("--source", true);
    job.options.includePath = take("--include", true);
    job.options.rowMembers = take("--row-members", false);
    job.options.tableMembers = take("--table-members", false);
    job.options.sourceHeader = take("--source-header", false);
    // An absent or empty value keeps the default that TableClassOptions sets.
    if (std::string expression = take("--source-expression", false); !expression.empty())
      job.options.sourceExpression = expression;
    if (std::string layer = take("--reset-layer", false); !layer.empty()) {
      // The layer is pasted into the generated source as an enumerator name, so it must be an
      // identifier.
      requireIdentifier("reset layer", layer);
      job.options.resetLayer = layer;
    }
    if (!given.empty()) throw Error("unknown option " + given.begin()->first);
    BuildCommonFunction::setOutputRoot(job.outputRoot);
    generateTable(job);
    return 0;
  } catch (const std::exception& e) {
    err << "tablegen: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace tablegen
