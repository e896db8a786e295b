#pragma once

#include <optional>
#include <vector>

// The level list as the profile reads it. The list belongs to the board, which sits above the
// core: it installs an implementation over its level-list table at start. Without one, no level
// names a booster.
struct LevelListRow {
  int m_Id = 0;  // play level
  int cid = 0;   // level file id
  int itid = 0;  // booster unlocked at this level; 0 none
};

class LevelList {
 public:
  virtual ~LevelList() = default;
  // The row that play level `level` reads (levels past the end wrap as the list defines), or none.
  virtual std::optional<LevelListRow> rowForLevel(int level) = 0;
  // Every row of the first sheet, in list order.
  virtual std::vector<LevelListRow> firstSheetRows() = 0;

  // The installed list, or nullptr. The caller keeps the list alive while it is installed.
  static LevelList* installed();
  static void install(LevelList* list);
};
