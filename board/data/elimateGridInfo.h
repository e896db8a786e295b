#pragma once

#include <string>
#include <vector>

#include "board/data/GeneratedTable.h"

// A row of the element catalogue "elimateGrid": one board element's layer, visuals, sounds and
// rule flags.
class elimateGridInfo {
 public:
  int m_Id = 0;
  std::string desc;
  int layerIndex = 0;  // counted from 1: the occupant is filed on layer layerIndex - 1
  std::string objName;
  int TianxiaoCore = 0;
  bool middleDrop = false;
  bool isFollow = false;
  bool isCanDrop = false;
  int isAutoElimate = 0;
  bool beEliminated = false;
  bool isCanElimate = false;
  bool IsPangxiao = false;
  bool skillElimate = false;
  bool skillPangxiao = false;
  bool CanClick = false;
  bool isRemoveBottom = false;
  std::string gridSize;
  std::string collectName;
  std::string strMore;
  int typeExt = 0;
  bool isCheckCenter = false;
  bool isCanUse = false;
  bool isCanPass = false;
  bool isItemCheck = false;
  bool elementfusion = false;
  bool isRefresh = false;
  std::string soundEffect;

  static elimateGridInfo fromTableRow(const board::TableRow& row);

  static void Reslove();
  static const elimateGridInfo* GetInfoById(int id);
  static const elimateGridInfo* GetInfoBySheetId(int sheet, int id);
  static std::vector<elimateGridInfo> GetAllInfo(int index = 1);
  static const board::TableDic<elimateGridInfo>& GetDic(int index = 1);
  static elimateGridInfo Clone(const elimateGridInfo& row) { return row; }

  static bool isReslove();
  // Forgets the catalogue so that the next call reads the asset again.
  static void resetForTest();

 private:
  static board::GeneratedTable<elimateGridInfo>& table();
};
