/*
 * Adapts the board's level table to the core's LevelList interface, copying three fields of each
 * row.
 */
#include "board/data/BoardLevelList.h"

#include "board/data/levelInfo.h"
#include "core/data/LevelList.h"

namespace {

class BoardLevelList final : public LevelList {
 public:
  std::optional<LevelListRow> rowForLevel(int level) override {
    const levelInfo* row = levelInfo::GetInfoById(level);
    if (!row) return std::nullopt;
    return LevelListRow{row->m_Id, row->cid, row->itid};
  }
  std::vector<LevelListRow> firstSheetRows() override {
    std::vector<LevelListRow> rows;
    for (const levelInfo& row : levelInfo::GetAllInfo(1)) rows.push_back({row.m_Id, row.cid, row.itid});
    return rows;
  }
};

}  // namespace

void installBoardLevelList() {
  // Static because install receives its address, which must stay valid after this function
  // returns.
  static BoardLevelList list;
  LevelList::install(&list);
}
