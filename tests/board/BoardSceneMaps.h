#pragma once

#include <string>
#include <vector>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"

// Level maps for scene tests, drawn as rows from the top; cells outside the rows have no square.
//   '1'..'6' a colour        'S' slime             'C' a cat window        'H' a colour-1 row special
//   'B' colour 2 in a bubble  'K' colour 3 under a chain  'M' colour 1 in a bubble on a mouse hole
//   'T' colour 4 under a slime cover with 3 hit points     '.' a square with an empty centre
namespace boardtest {

inline std::string keyOf(char ch) {
  switch (ch) {
    case 'S':
      return "29";
    case 'C':
      return "68";
    case 'H':
      return "1001";
    case 'B':
      return "2_67";
    case 'K':
      return "3_18";
    case 'M':
      return "70_1_67";
    case 'T':
      return "4_71.3";
    case '.':
      return "-1";
    default:
      return ch >= '1' && ch <= '6' ? std::string(1, ch) : "-2";
  }
}

inline std::string mapOf(const std::vector<std::string>& rows) {
  std::string map;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      char ch = y < int(rows.size()) && x < int(rows[y].size()) ? rows[y][x] : ' ';
      if (!map.empty()) map += ",";
      map += keyOf(ch);
    }
  return map;
}

// A 9 by 9 board of four colours without a move.
inline std::vector<std::string> noMoveBoard() {
  std::vector<std::string> rows;
  for (int y = 0; y < 9; ++y) rows.push_back(y % 2 ? "343434343" : "121212121");
  return rows;
}

inline int centreId(GameControll& board, board::Cell cell) {
  gridControll* piece = board.getMapGridData(cell, GRID_CENTER);
  return piece ? piece->info().m_Id : 0;
}

}  // namespace boardtest
