/*
 * Decodes the map text of a level into a grid of cells, and splits keys, ids and packed parameters
 * into their parts. parseMapValue cuts only down to key texts; callers pass those on to
 * parseCellKey and the decoders.
 */
#include "board/data/MapValue.h"

#include "board/data/TextSplit.h"
#include "core/util/CommonFunction.h"

namespace board {

MapCells parseMapValue(std::string_view mapText) {
  std::vector<std::string> items = splitText(mapText, ',');
  MapCells cells;
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      // Items run row by row while cells are indexed column first: cell (2, 1) is item 11.
      std::size_t index = static_cast<std::size_t>(y * kMapColumns + x);
      MapCell& cell = cells[x][y];
      cell.text = index < items.size() ? items[index] : "-2";
      cell.keys = splitText(cell.text, '_');
      for (const std::string& key : cell.keys) {
        if (key == "-2") {
          cell.text = "-2";
          cell.keys = {"-2"};
          // Assigning cell.keys invalidates the loop's iterators and key, so the loop must stop
          // here.
          break;
        }
      }
    }
  }
  return cells;
}

CellKey parseCellKey(std::string_view key) {
  CellKey parsed;
  std::size_t dot = key.find('.');
  parsed.id = CommonFunction::ConvertInt(key.substr(0, dot));
  if (dot != std::string_view::npos) {
    parsed.hasParam = true;
    parsed.param = CommonFunction::ConvertInt(key.substr(dot + 1));
  }
  return parsed;
}

SpecialPiece decodeSpecialId(int id) {
  SpecialPiece piece;
  // 3005 gives row 5 with SKILL_BOOM; 5007 gives row 7 and stays plain.
  piece.rowId = id % 100;
  switch ((id / 1000) % 10) {
    case 1:
      piece.skill = SKILL_HLINE;
      break;
    case 2:
      piece.skill = SKILL_VLINE;
      break;
    case 3:
      piece.skill = SKILL_BOOM;
      break;
    case 4:
      piece.skill = SKILL_FIRE;
      break;
    default:
      return piece;
  }
  piece.isSpecial = true;
  return piece;
}

RiverParam decodeRiverParam(int b) {
  // 1234 gives group 3, order 12, picture 4.
  return {(b / 10) % 10, (b / 100) % 1000, b % 10};
}

PortalParam decodePortalParam(int b) {
  return {(b / 100) % 100, (b / 10) % 10, b % 10};
}

}  // namespace board
