#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/BoardEnums.h"

// The board map grammar of a level record.
//   map   = cell texts separated by ","; cell (x, y) is item y * 9 + x; a missing item is "-2"
//   cell  = keys separated by "_"; any key "-2" makes the whole cell "-2"
//   key   = "-1" (centre stays empty) | "0" (random colour) | id | id "." parameter
namespace board {

inline constexpr int kMapColumns = 9;
inline constexpr int kMapRows = 9;

struct MapCell {
  std::string text;               // the cell text after the "-2" rule
  std::vector<std::string> keys;  // text split at "_"
  bool isNoCell() const { return text == "-2"; }
  bool isNoFrame() const { return text == "-3"; }
  // Cells that get a floor tile and count for the board's extent.
  bool getsTile() const { return !isNoCell() && !isNoFrame(); }
};

// All 81 cells, indexed [x][y]. Items beyond 81 are ignored.
using MapCells = std::array<std::array<MapCell, kMapRows>, kMapColumns>;
MapCells parseMapValue(std::string_view mapText);

struct CellKey {
  int id = 0;  // the part before the first "." as a decimal integer
  bool hasParam = false;
  int param = 0;  // the part after the first "."
  bool isEmptyCentre() const { return id == -1; }
  bool isRandomColour() const { return id == 0; }
};
CellKey parseCellKey(std::string_view key);

// An id without catalogue row and >= 1000 is a coloured special: row id mod 100, the special
// from the thousands digit (1 row, 2 column, 3 bomb, 4 fire; any other digit a plain piece).
struct SpecialPiece {
  int rowId = 0;
  SKILL_TYPE skill = SKILL_NORMAL;
  bool isSpecial = false;  // the thousands digit named a special
};
SpecialPiece decodeSpecialId(int id);

// Parameters of elements whose parameter packs several fields.
struct RiverParam {
  int group = 0;    // (b / 10) % 10
  int order = 0;    // (b / 100) % 1000
  int picture = 0;  // b % 10
};
RiverParam decodeRiverParam(int b);

struct PortalParam {
  int group = 0;      // (b / 100) % 100
  int direction = 0;  // (b / 10) % 10
  int role = 0;       // b % 10: 1 entry, else exit
};
PortalParam decodePortalParam(int b);

}  // namespace board
