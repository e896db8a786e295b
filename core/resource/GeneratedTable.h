#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/resource/TableAsset.h"

// The accessor shape of the generated table classes, both forms. ListDic[0] is an empty placeholder
// ("占位空表"), ListDic[k] holds sheet k keyed by m_Id (a later row with the same id replaces the earlier one
// in place, so rows keep the order in which their id first appeared). The table reads its data asset once,
// on the first accessor call. After a reset() it reads the asset again; when the text is the one it read
// before, the rows built from it then are taken back instead of parsing the same text again. version() tells
// the rows apart: it changes whenever they are built anew, and stays when they are taken back, so that what
// was derived from the rows (a level checked against the catalogue) can be kept as long as it is the same.
// Row needs: int m_Id; static Row fromTableRow(const core::TableRow&).
namespace core {

enum class TableForm {
  Sheets,  // one row list per sheet (m_sheet1, m_sheet2, ...): GetInfoById looks in sheet 1 only
  Table,   // "table", a list of sheets: GetInfoById looks through every sheet, and logs a miss
};

// Where a table's data text comes from and where its lines go.
struct TableSource {
  std::function<std::optional<std::string>(std::string_view catalogueId)> load;
  std::function<void(std::string_view)> debugLog;
  std::function<void(std::string_view)> errorLog;
};

// The resource loader's data asset of the catalogue id (LoadManager.LoadScriptableObjec), the game's silent
// debug log and the engine's error log.
TableSource loaderTableSource();

// Parses either form.
TableParseResult parseDataTable(std::string_view text, TableForm form);

// A number no table's rows had before (process-wide, never 0).
unsigned nextTableVersion();

template <class Row>
struct TableDic {
  std::vector<Row> rows;
  std::unordered_map<int, std::size_t> byId;

  const Row* find(int id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : &rows[it->second];
  }
  void put(Row row) {
    auto [it, added] = byId.try_emplace(row.m_Id, rows.size());
    if (added) {
      rows.push_back(std::move(row));
    } else {
      rows[it->second] = std::move(row);
    }
  }
};

template <class Row>
class GeneratedTable {
 public:
  GeneratedTable(std::string name, TableForm form, TableSource source)
      : name_(std::move(name)), form_(form), source_(std::move(source)) {}

  void Reslove() {
    if (isReslove) return;
    isReslove = true;
    std::vector<TableDic<Row>> kept = std::exchange(kept_, {});
    std::optional<std::string> keptText = std::exchange(keptText_, std::nullopt);
    ListDic.assign(1, TableDic<Row>{});
    auto text = source_.load ? source_.load(name_) : std::nullopt;
    if (!text) {
      version_ = nextTableVersion();
      error("table asset " + name_ + " is missing");
      return;
    }
    if (keptText && *keptText == *text) {
      ListDic = std::move(kept);
      readText_ = std::move(text);
      return;
    }
    version_ = nextTableVersion();
    TableParseResult parsed = parseDataTable(*text, form_);
    if (!parsed.table) {
      error("table asset " + name_ + " does not parse: " + parsed.error);
      return;
    }
    for (const TableSheet& sheet : parsed.table->sheets) {
      TableDic<Row>& dic = ListDic.emplace_back();
      for (const TableRow& row : sheet) dic.put(Row::fromTableRow(row));
    }
    readText_ = std::move(text);
  }

  // GetInfoById without the log line, for checks that ask for ids that may be missing.
  const Row* findById(int id) {
    Reslove();
    if (form_ == TableForm::Sheets) return ListDic.size() > 1 ? ListDic[1].find(id) : nullptr;
    for (const TableDic<Row>& dic : ListDic)
      if (const Row* row = dic.find(id)) return row;
    return nullptr;
  }

  const Row* GetInfoById(int id) {
    if (const Row* row = findById(id)) return row;
    if (form_ == TableForm::Table && source_.debugLog)
      source_.debugLog(" " + name_ + "    无法找到 id = " + std::to_string(id));
    return nullptr;
  }

  const Row* GetInfoBySheetId(int sheet, int id) {
    Reslove();
    if (sheet < 0 || static_cast<std::size_t>(sheet) >= ListDic.size()) return nullptr;
    return ListDic[static_cast<std::size_t>(sheet)].find(id);
  }

  // A sheet index beyond the table gives an empty list / dictionary rather than a fault.
  std::vector<Row> GetAllInfo(int index = 1) { return GetDic(index).rows; }

  const TableDic<Row>& GetDic(int index = 1) {
    Reslove();
    static const TableDic<Row> none;
    if (index < 0 || static_cast<std::size_t>(index) >= ListDic.size()) return none;
    return ListDic[static_cast<std::size_t>(index)];
  }

  // Forgets what was read, so the next accessor reads the asset again (tests, asset reloads). The rows of a
  // text that parsed are kept aside, with that text, for the next read to compare against.
  void reset() {
    if (readText_) {
      kept_ = std::move(ListDic);
      keptText_ = std::exchange(readText_, std::nullopt);
    }
    ListDic.clear();
    isReslove = false;
  }

  // Which rows ListDic holds: the same number for the same rows, a new one for rows built anew (or none).
  unsigned version() {
    Reslove();
    return version_;
  }

  std::vector<TableDic<Row>> ListDic;
  bool isReslove = false;  // 释放解析过

 private:
  void error(const std::string& text) const {
    if (source_.errorLog) source_.errorLog(text);
  }

  std::string name_;
  TableForm form_;
  TableSource source_;
  std::optional<std::string> readText_;  // the text ListDic was built from, when it parsed
  std::optional<std::string> keptText_;  // after reset(): that text, and in kept_ its rows
  std::vector<TableDic<Row>> kept_;
  unsigned version_ = 0;
};

}  // namespace core
