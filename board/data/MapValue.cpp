#include "board/data/MapValue.h"

#include "board/data/TextSplit.h"
#include "core/util/CommonFunction.h"

namespace board {

MapCells parseMapValue(std::string_view mapText) {
  std::vector<std::string> items = splitText(mapText, ',');
  MapCells cells;
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      std::size_t index = static_cast<std::size_t>(y * kMapColumns + x);
      MapCell& cell = cells[x][y];
      cell.text = index < items.size() ? items[index] : "-2";
      cell.keys = splitText(cell.text, '_');
      for (const std::string& key : cell.keys) {
        if (key == "-2") {
          cell.text = "-2";
          cell.keys = {"-2"};
          break;
        }
      }
    }
  }
  return cells;
}

namespace {

// A key part as ConvertInt reads it. Most parts are a few plain digits (every new piece's key is its id),
// read here at once; anything else (a sign, other characters, a value that may not fit) goes the general way.
int keyNumber(std::string_view text) {
  if (!text.empty() && text.size() <= 9) {
    // Unsigned, so that a part with other characters may run on without harm before it is refused.
    unsigned value = 0;
    bool digits = true;
    for (char c : text) {
      digits &= c >= '0' && c <= '9';
      value = value * 10u + static_cast<unsigned>(static_cast<unsigned char>(c) - unsigned{'0'});
    }
    if (digits) return static_cast<int>(value);  // nine digits at most: within int
  }
  return CommonFunction::ConvertInt(text);
}

}  // namespace

CellKey parseCellKey(std::string_view key) {
  CellKey parsed;
  std::size_t dot = key.find('.');
  parsed.id = keyNumber(key.substr(0, dot));
  if (dot != std::string_view::npos) {
    parsed.hasParam = true;
    parsed.param = keyNumber(key.substr(dot + 1));
  }
  return parsed;
}

SpecialPiece decodeSpecialId(int id) {
  SpecialPiece piece;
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
  return {(b / 10) % 10, (b / 100) % 1000, b % 10};
}

PortalParam decodePortalParam(int b) {
  return {(b / 100) % 100, (b / 10) % 10, b % 10};
}

}  // namespace board
