#include "board/data/levelInfo.h"

#include "core/util/CommonFunction.h"

levelInfo levelInfo::fromTableRow(const board::TableRow& row) {
  levelInfo info;
  info.m_Id = CommonFunction::ConvertInt(row.get("m_Id"));
  info.cid = CommonFunction::ConvertInt(row.get("cid"));
  info.itid = CommonFunction::ConvertInt(row.get("itid"));
  return info;
}

board::GeneratedTable<levelInfo>& levelInfo::table() {
  static board::GeneratedTable<levelInfo> list("level");
  return list;
}

void levelInfo::Reslove() {
  table().Reslove();
}

int levelInfo::maxLevel() {
  Reslove();
  return table().ListDic.size() > 1 ? static_cast<int>(table().ListDic[1].rows.size()) : 0;
}

bool levelInfo::isReslove() {
  return table().isReslove;
}

int levelListRowFor(int playLevel, int maxLevel) {
  if (playLevel <= maxLevel || maxLevel < 2) return playLevel;
  int half = maxLevel / 2;
  // Play levels are positive; the remainder stays in 0..half-1 for any id past the end.
  return half + (playLevel - maxLevel) % half + 1;
}

const levelInfo* levelInfo::GetInfoById(int id) {
  int row = levelListRowFor(id, maxLevel());
  for (const auto& dic : table().ListDic)
    if (const levelInfo* info = dic.find(row)) return info;
  board::logDebug(" level    无法找到 id = " + std::to_string(row));
  return nullptr;
}

const levelInfo* levelInfo::GetInfoBySheetId(int sheet, int id) {
  return table().GetInfoBySheetId(sheet, id);
}
std::vector<levelInfo> levelInfo::GetAllInfo(int index) {
  return table().GetAllInfo(index);
}
const board::TableDic<levelInfo>& levelInfo::GetDic(int index) {
  return table().GetDic(index);
}
void levelInfo::resetForTest() {
  table().reset();
}
