#pragma once

#include <vector>

#include "board/data/GeneratedTable.h"

// A row of the level list "level": the play level, its level file and the booster it unlocks.
class levelInfo {
 public:
  int m_Id = 0;  // play level
  int cid = 0;   // level file id: the record is the text asset "level" + cid
  int itid = 0;  // booster unlocked at this level; 0 none

  static levelInfo fromTableRow(const board::TableRow& row);

  static void Reslove();
  // Levels past the end of the first sheet replay its second half in a cycle.
  static const levelInfo* GetInfoById(int id);
  static const levelInfo* GetInfoBySheetId(int sheet, int id);
  static std::vector<levelInfo> GetAllInfo(int index = 1);
  static const board::TableDic<levelInfo>& GetDic(int index = 1);
  static levelInfo Clone(const levelInfo& row) { return row; }

  // The number of rows of the first sheet.
  static int maxLevel();
  static bool isReslove();
  // Forgets the list so that the next call reads the asset again.
  static void resetForTest();

 private:
  static board::GeneratedTable<levelInfo>& table();
};

// The row id that a play level reads: ids past maxLevel (when maxLevel >= 2) wrap into the
// second half of the list.
int levelListRowFor(int playLevel, int maxLevel);
