#include "board/data/elimateGridInfo.h"

#include "core/util/CommonFunction.h"

elimateGridInfo elimateGridInfo::fromTableRow(const board::TableRow& row) {
  elimateGridInfo info;
  info.m_Id = CommonFunction::ConvertInt(row.get("m_Id"));
  info.desc = row.get("desc");
  info.layerIndex = CommonFunction::ConvertInt(row.get("layerIndex"));
  info.objName = row.get("objName");
  info.TianxiaoCore = CommonFunction::ConvertInt(row.get("TianxiaoCore"));
  info.middleDrop = CommonFunction::ConvertBool(row.get("middleDrop"));
  info.isFollow = CommonFunction::ConvertBool(row.get("isFollow"));
  info.isCanDrop = CommonFunction::ConvertBool(row.get("isCanDrop"));
  info.isAutoElimate = CommonFunction::ConvertInt(row.get("isAutoElimate"));
  info.beEliminated = CommonFunction::ConvertBool(row.get("beEliminated"));
  info.isCanElimate = CommonFunction::ConvertBool(row.get("isCanElimate"));
  info.IsPangxiao = CommonFunction::ConvertBool(row.get("IsPangxiao"));
  info.skillElimate = CommonFunction::ConvertBool(row.get("skillElimate"));
  info.skillPangxiao = CommonFunction::ConvertBool(row.get("skillPangxiao"));
  info.CanClick = CommonFunction::ConvertBool(row.get("CanClick"));
  info.isRemoveBottom = CommonFunction::ConvertBool(row.get("isRemoveBottom"));
  info.gridSize = row.get("gridSize");
  info.collectName = row.get("collectName");
  info.strMore = row.get("strMore");
  info.typeExt = CommonFunction::ConvertInt(row.get("typeExt"));
  info.isCheckCenter = CommonFunction::ConvertBool(row.get("isCheckCenter"));
  info.isCanUse = CommonFunction::ConvertBool(row.get("isCanUse"));
  info.isCanPass = CommonFunction::ConvertBool(row.get("isCanPass"));
  info.isItemCheck = CommonFunction::ConvertBool(row.get("isItemCheck"));
  info.elementfusion = CommonFunction::ConvertBool(row.get("elementfusion"));
  info.isRefresh = CommonFunction::ConvertBool(row.get("isRefresh"));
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
