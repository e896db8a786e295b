/*
 * Renders a BoardModel as plain text in columns at least six characters wide. boardText visits the
 * cells row by row, first for the tiles and then once per layer, and sends each cell's text
 * through padded. It only reads the model and returns the finished string.
 */
#include "board/model/BoardText.h"

#include <cstdio>

namespace board {
namespace {

const char* layerName(int layer) {
  static const char* names[] = {"GRID_ALBUTTOM", "GRID_BUTTOM", "GRID_CENTER", "GRID_TOP",
                                "GRID_ALTOP",    "GRID_LAYER6", "GRID_LAYER7", "GRID_LAYER8"};
  return layer >= 0 && layer < kGridLayerCount ? names[layer] : "?";
}

std::string occupantText(const OccupantState& o) {
  const char* special = "";
  switch (o.sKILL) {
    case SKILL_HLINE:
      special = "H";
      break;
    case SKILL_VLINE:
      special = "V";
      break;
    case SKILL_BOOM:
      special = "B";
      break;
    case SKILL_FIRE:
      special = "F";
      break;
    case SKILL_RAINBOW:
      special = "R";
      break;
    default:
      break;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%d%s", o.m_Id, special);
  // Writes the whole buffer again when mBlood is positive: m_Id 12 with SKILL_HLINE and mBlood 3
  // turns "12H" into "12H:3".
  if (o.mBlood > 0) std::snprintf(text, sizeof text, "%d%s:%d", o.m_Id, special, o.mBlood);
  return text;
}

std::string padded(const std::string& text) {
  // size() is unsigned, so the comparison must come before the subtraction. "12H" gets three
  // leading spaces; a text of six or more characters gets none and widens its row.
  std::string out(text.size() < 6 ? 6 - text.size() : 0, ' ');
  return out + text;
}

}  // namespace

std::string boardText(const BoardModel& model) {
  std::string out = "tiles\n";
  for (int y = 0; y < BoardModel::kRows; ++y) {
    for (int x = 0; x < BoardModel::kColumns; ++x) {
      const FloorTile* tile = model.getGridFrame({x, y});
      out += padded(tile ? (tile->light ? "L" : "D") : ".");
    }
    out += '\n';
  }
  for (int layer = 0; layer < kGridLayerCount; ++layer) {
    // The grid is built aside because only a full scan tells whether the layer holds anything.
    std::string grid;
    bool any = false;
    for (int y = 0; y < BoardModel::kRows; ++y) {
      for (int x = 0; x < BoardModel::kColumns; ++x) {
        const OccupantState* o = model.getMapGridData({x, y}, layer);
        any = any || o;
        // "-" is a tiled cell without an occupant on this layer, "." a cell without a tile.
        grid += padded(o ? occupantText(*o) : (model.hasTile({x, y}) ? "-" : "."));
      }
      grid += '\n';
    }
    if (any) out += std::string(layerName(layer)) + "\n" + grid;
  }
  return out;
}

}  // namespace board
