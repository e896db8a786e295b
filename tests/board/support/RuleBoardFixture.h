#pragma once

#include <string>
#include <vector>

#include "tests/board/support/SpecialBoardFixture.h"

// Boards on the shipped element catalogue, drawn with the legend of BoardDrawing.h. Every drawn character but
// ' ' puts a floor tile under the cell; the pieces drawn here: '1'..'6', 'S', 'C' (with 2 hit points), 'R',
// 'H', 'x' and '.'.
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
      if (ch == 'x') put(ID1, cell)->willBeClearn = true;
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
