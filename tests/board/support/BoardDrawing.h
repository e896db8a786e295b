#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"

// Boards of the board tests, drawn as text: one string per row from the top, the character at index x in
// column x. Every test and fixture reads its drawing with this one legend; the level-map cell text of a
// character is keyOf(ch).
//
//   ' '  no square                              '.'  a square with an empty centre
//   '1'..'6'  a piece of that colour            '8'  element 8: a plain element that is no base piece
//   'R'  a rainbow (17)
//   'H'  a colour-1 row special (1001)          'v'  a colour-1 column special (2001)
//   'V'  a colour-2 column special (2002)
//   'x'  a colour-1 piece already claimed for clearing (the drawing fixture claims it; key "1")
//   'k'  a colour-1 piece under a chain of one hit (1_18.1): covered, it cannot be clicked
//   'K'  a colour-3 piece under a chain (3_18)
//   'u'  a colour-1 piece under a portal mark on the layer above (1_43): it matches but cannot be clicked
//   'B'  a colour-2 piece in a bubble (2_67)
//   'M'  a colour-1 piece in a bubble on a mouse hole (70_1_67)
//   'T'  a colour-4 piece under a slime cover with 3 hit points (4_71.3)
//   'w'  a colour-1 piece on meadow (1_51)
//   'S'  slime (29)                             'C'  a cat window (68)
//   '#'  frosting (14): a centre piece that cannot fall
//   'p'  a pass-through cell without tile (-3)
//   'm'  a spawner of drop table 1 (42.1)       'n'  a spawner of drop table 2 (42.2)
//   'G'  a portal entrance (43.101)             'g'  its exit (43.102), both of group 1
//   'c'  a crate (30)                           'b'  a barrel (32): they fall but never match
//   'f'  a colour-1 piece under a net that travels with it (1_31)
// Any other character is no square.
namespace boardtest {

inline std::string keyOf(char ch) {
  if (ch >= '1' && ch <= '6') return std::string(1, ch);
  switch (ch) {
    case '.':
      return "-1";
    case '8':
      return "8";
    case 'R':
      return "17";
    case 'H':
      return "1001";
    case 'v':
      return "2001";
    case 'V':
      return "2002";
    case 'x':
      return "1";
    case 'k':
      return "1_18.1";
    case 'K':
      return "3_18";
    case 'u':
      return "1_43";
    case 'B':
      return "2_67";
    case 'M':
      return "70_1_67";
    case 'T':
      return "4_71.3";
    case 'w':
      return "1_51";
    case 'S':
      return "29";
    case 'C':
      return "68";
    case '#':
      return "14";
    case 'p':
      return "-3";
    case 'm':
      return "42.1";
    case 'n':
      return "42.2";
    case 'G':
      return "43.101";
    case 'g':
      return "43.102";
    case 'c':
      return "30";
    case 'b':
      return "32";
    case 'f':
      return "1_31";
    default:
      return "-2";
  }
}

// Calls each(ch, cell) for every character of the drawn rows, spaces included.
template <class Each>
void forEachDrawn(const std::vector<std::string>& rows, Each each) {
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x)
      each(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], board::Cell{x, y});
}

// The level map of the drawing: 9 by 9 cells, column order within a row; cells outside the rows have no
// square.
inline std::string mapOf(const std::vector<std::string>& rows) {
  std::string map;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      const bool drawn = y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size());
      if (!map.empty()) map += ",";
      map += keyOf(drawn ? rows[y][x] : ' ');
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
