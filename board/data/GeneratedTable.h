#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "board/BoardLog.h"
#include "board/data/BoardAssets.h"
#include "board/data/TableAsset.h"

// The accessor shape shared by the board's table assets. ListDic[0] is an empty placeholder,
// ListDic[k] holds sheet k keyed by m_Id (a later row with the same id replaces the earlier one
// in place, so rows keep the order in which their id first appeared).
// Row needs: int m_Id; static Row fromTableRow(const board::TableRow&).
namespace board {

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
  explicit GeneratedTable(std::string name) : name_(std::move(name)) {}

  void Reslove() {
    if (isReslove) return;
    isReslove = true;
    ListDic.assign(1, TableDic<Row>{});
    auto text = loadBoardText(name_);
    if (!text) {
      logError("table asset " + name_ + " is missing");
      return;
    }
    TableParseResult parsed = parseTableAsset(*text);
    if (!parsed.table) {
      logError("table asset " + name_ + " does not parse: " + parsed.error);
      return;
    }
    for (const TableSheet& sheet : parsed.table->sheets) {
      TableDic<Row>& dic = ListDic.emplace_back();
      for (const TableRow& row : sheet) dic.put(Row::fromTableRow(row));
    }
  }

  const Row* GetInfoById(int id) {
    Reslove();
    for (const TableDic<Row>& dic : ListDic)
      if (const Row* row = dic.find(id)) return row;
    logDebug(" " + name_ + "    无法找到 id = " + std::to_string(id));
    return nullptr;
  }

  const Row* GetInfoBySheetId(int sheet, int id) {
    Reslove();
    if (sheet < 0 || static_cast<std::size_t>(sheet) >= ListDic.size()) return nullptr;
    return ListDic[sheet].find(id);
  }

  // A sheet index beyond the table gives an empty list / dictionary rather than a fault.
  std::vector<Row> GetAllInfo(int index = 1) { return GetDic(index).rows; }

  const TableDic<Row>& GetDic(int index = 1) {
    Reslove();
    static const TableDic<Row> none;
    if (index < 0 || static_cast<std::size_t>(index) >= ListDic.size()) return none;
    return ListDic[index];
  }

  // Forgets what was read, so the next accessor reads the asset again (tests, asset reloads).
  void reset() {
    ListDic.clear();
    isReslove = false;
  }

  std::vector<TableDic<Row>> ListDic;
  bool isReslove = false;

 private:
  std::string name_;
};

}  // namespace board
