#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "board/data/MapValue.h"
#include "board/data/elimateGridInfo.h"
#include "board/model/BoardEnums.h"
#include "board/model/BoardGeometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

// What one occupant of one board cell is, as data: its element row, cell, layer, special, hit points and the
// parameters its key set. The scene component of an occupant carries one of these.
struct OccupantState {
  const elimateGridInfo* row = nullptr;  // nothing for a key without catalogue row
  int m_Id = 0;
  board::Cell m_pos;
  int gridLayer = GRID_CENTER;
  // The scene component that shows this occupant, when there is one. (Beside the busy flags: the gravity
  // sweep reads both for every piece of every frame.)
  engine::Handle<engine::Component> view;

  // The four busy flags stay side by side in this order: idle() and still() read them as one word.
  bool willBeClearn = false;
  bool isClearning = false;
  bool isMoveing = false;
  bool isChecked = false;
  // Fell and has not landed yet: the gravity sweep lands it once it stands.
  bool fellUnlanded = false;
  bool isCreateSkill = false;
  SKILL_TYPE sKILL = SKILL_NORMAL;
  SKILL_TYPE selfSkill = SKILL_NORMAL;
  bool isMainDogg = false;
  bool iscreateRandom = false;

  int mBlood = -1;
  int mAroundType = -1;
  std::vector<int> aroundTypeList;
  bool mNeedAct = false;
  int gridGroupId = -1;
  int sortId = -1;
  int m_nRoadPicType = -1;
  int DropId = 1;
  int POPSICLEType = 0;
  int gridDerction = 0;
  int m_ngongneng = 0;
  int m_nType = 0;
  std::vector<std::string> strMoreList;
  std::string keyValue;      // the key it was made from
  std::string goal_objName;  // the visual shown; empty for none

  // Units of the board's busy counters this occupant holds (at most one of each).
  bool elementCount = false;
  bool moveingCount = false;

  // Applies a key parameter by the row's typeExt.
  void InitExtenValue(int value);
  // The visual for the current hit points: the strMore entry mBlood when there is one, else objName.
  std::string getobjName() const;

  // Not claimed, clearing, moving or visited by the current search.
  bool idle() const { return busyFlags() == 0; }
  // Not claimed, clearing or moving.
  bool still() const { return (busyFlags() & kStillFlags) == 0; }
  bool isNormal() const { return row && row->isCanUse && still(); }
  bool isCanDrop() const { return row && row->isCanDrop && row->isCanUse; }
  bool isIdBaseGrid() const { return m_Id >= ID1 && m_Id <= ID6; }
  bool isBaseGrid() const { return row && row->isCanElimate; }
  bool IsCheckCenter() const { return row && row->isCanUse && row->isCheckCenter; }
  bool isCanAutoElimate() const { return row && row->isAutoElimate == 1; }

 private:
  static constexpr std::uint32_t kStillFlags = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{1, 1, 1, 0});
  std::uint32_t busyFlags() const;
};

inline std::uint32_t OccupantState::busyFlags() const {
  static_assert(offsetof(OccupantState, isChecked) == offsetof(OccupantState, willBeClearn) + 3);
  std::uint32_t flags;
  std::memcpy(&flags, reinterpret_cast<const unsigned char*>(this) + offsetof(OccupantState, willBeClearn), 4);
  return flags;
}

namespace board {

// Draws the colour of a random piece for the cell; supplied by the board.
using RandomColourSource = std::function<int(Cell)>;

// Reads a cell key into the occupant (key "0" on the centre draws a colour). Returns false, after the log
// line "elimateGridInfo is null " + key, when the key names no catalogue row.
bool parseOccupantKey(OccupantState& occupant, const std::string& key, Cell cell, SKILL_TYPE createType,
                      const RandomColourSource& randomColour);
// The same for a key whose parts the caller has already read: parsed is parseCellKey(key).
bool parseOccupantKey(OccupantState& occupant, const std::string& key, const CellKey& parsed, Cell cell,
                      SKILL_TYPE createType, const RandomColourSource& randomColour);

}  // namespace board
