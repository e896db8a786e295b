#pragma once

#include <string>
#include <vector>

#include "tests/board/SpecialBoardFixture.h"

// Boards on the shipped element catalogue. Every drawn character but ' ' puts a floor tile under the cell:
// '1'..'6' a colour, 'S' slime, 'C' a cat window, 'R' a rainbow, 'H' a line special of colour 1,
// 'X' a colour-1 piece already claimed, '.' a tile with no centre piece.
class RuleBoardTest : public DrawnBoardTest {
 public:
  boardtest::ScopedRealAssets assets;

  void draw(const std::vector<std::string>& rows) {
    model.reset();
    forEachDrawn(rows, [this](char ch, board::Cell cell) {
      if (ch == ' ') return;
      model.setTile(cell, board::FloorTile{});
      if (ch >= '1' && ch <= '6') put(ch - '0', cell);
      if (ch == 'S') put(ID_SLIME, cell);
      if (ch == 'C') put(ID_CAT_WINDOW, cell)->mBlood = 2;
      if (ch == 'R') put(ID_RAINBOOM, cell)->sKILL = SKILL_RAINBOW;
      if (ch == 'H') put(ID1, cell)->sKILL = SKILL_HLINE;
      if (ch == 'X') put(ID1, cell)->willBeClearn = true;
    });
  }

  // The board's centre layer as rows of colour digits ('.' for anything else), as draw takes them.
  std::vector<std::string> centreRows(int width, int height) const {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
      std::string row;
      for (int x = 0; x < width; ++x) {
        const OccupantState* o = model.getMapGridData({x, y}, GRID_CENTER);
        row += o && o->m_Id >= 1 && o->m_Id <= 6 ? char('0' + o->m_Id) : '.';
      }
      rows.push_back(row);
    }
    return rows;
  }
};
