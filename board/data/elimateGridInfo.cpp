#include "board/data/elimateGridInfo.h"

#include "board/data/TextNumber.h"

elimateGridInfo elimateGridInfo::fromTableRow(const board::TableRow& row) {
  using board::toBool;
  using board::toInt;
  elimateGridInfo info;
  info.m_Id = toInt(row.get("m_Id"));
  info.desc = row.get("desc");
  info.layerIndex = toInt(row.get("layerIndex"));
  info.objName = row.get("objName");
  info.TianxiaoCore = toInt(row.get("TianxiaoCore"));
  info.middleDrop = toBool(row.get("middleDrop"));
  info.isFollow = toBool(row.get("isFollow"));
  info.isCanDrop = toBool(row.get("isCanDrop"));
  info.isAutoElimate = toInt(row.get("isAutoElimate"));
  info.beEliminated = toBool(row.get("beEliminated"));
  info.isCanElimate = toBool(row.get("isCanElimate"));
  info.IsPangxiao = toBool(row.get("IsPangxiao"));
  info.skillElimate = toBool(row.get("skillElimate"));
  info.skillPangxiao = toBool(row.get("skillPangxiao"));
  info.CanClick = toBool(row.get("CanClick"));
  info.isRemoveBottom = toBool(row.get("isRemoveBottom"));
  info.gridSize = row.get("gridSize");
  info.collectName = row.get("collectName");
  info.strMore = row.get("strMore");
  info.typeExt = toInt(row.get("typeExt"));
  info.isCheckCenter = toBool(row.get("isCheckCenter"));
  info.isCanUse = toBool(row.get("isCanUse"));
  info.isCanPass = toBool(row.get("isCanPass"));
  info.isItemCheck = toBool(row.get("isItemCheck"));
  info.elementfusion = toBool(row.get("elementfusion"));
  info.isRefresh = toBool(row.get("isRefresh"));
  info.soundEffect = row.get("soundEffect");
  return info;
}

board::GeneratedTable<elimateGridInfo>& elimateGridInfo::table() {
  static board::GeneratedTable<elimateGridInfo> catalogue("elimateGrid");
  return catalogue;
}

void elimateGridInfo::Reslove() {
  table().Reslove();
}
const elimateGridInfo* elimateGridInfo::GetInfoById(int id) {
  return table().GetInfoById(id);
}
const elimateGridInfo* elimateGridInfo::GetInfoBySheetId(int sheet, int id) {
  return table().GetInfoBySheetId(sheet, id);
}
std::vector<elimateGridInfo> elimateGridInfo::GetAllInfo(int index) {
  return table().GetAllInfo(index);
}
const board::TableDic<elimateGridInfo>& elimateGridInfo::GetDic(int index) {
  return table().GetDic(index);
}
bool elimateGridInfo::isReslove() {
  return table().isReslove;
}
void elimateGridInfo::resetForTest() {
  table().reset();
}
