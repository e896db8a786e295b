#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/model/BoardModel.h"
#include "board/rules/SpecialArea.h"
#include "tests/board/support/BoardDrawing.h"
#include "tests/board/support/BoardTestCatalogue.h"
#include "tests/board/support/BoardTestSupport.h"

namespace boardtest {

// A row the board treats as in use; a test sets the flags it needs on top.
inline elimateGridInfo usableRow(int id) {
  elimateGridInfo row;
  row.m_Id = id;
  row.isCanUse = true;
  return row;
}

}  // namespace boardtest

// A bare board model with helpers that place pieces and walk boards drawn as rows from the top.
class DrawnBoardTest : public ::testing::Test {
 public:
  board::BoardModel model;

  // A piece of the catalogue's row for id.
  OccupantState* put(int id, board::Cell cell, int layer = GRID_CENTER) {
    return place(elimateGridInfo::GetInfoById(id), id, cell, layer);
  }

  // A piece of a row the test owns; the row must outlive the board.
  OccupantState* put(const elimateGridInfo& row, board::Cell cell, int layer) {
    return place(&row, row.m_Id, cell, layer);
  }

  // Calls each(ch, cell) for every character of the drawing (legend of BoardDrawing.h).
  template <class Each>
  static void forEachDrawn(const std::vector<std::string>& rows, Each each) {
    boardtest::forEachDrawn(rows, each);
  }

 private:
  OccupantState* place(const elimateGridInfo* row, int id, board::Cell cell, int layer) {
    auto o = std::make_shared<OccupantState>();
    o->m_Id = id;
    o->row = row;
    o->m_pos = cell;
    o->gridLayer = layer;
    model.setMapGridData(o, cell, layer);
    return o.get();
  }
};

// Boards for the special-effect rules, drawn with the legend of BoardDrawing.h: '1'..'6' and 'x' (a
// claimed colour-1 piece, not normal); '.' an empty cell. Rows left out are empty.
class SpecialBoardTest : public DrawnBoardTest {
 public:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};

  void draw(const std::vector<std::string>& rows) {
    forEachDrawn(rows, [this](char ch, board::Cell cell) {
      if (ch >= '1' && ch <= '6') put(ch - '0', cell);
      if (ch == 'x') put(1, cell)->willBeClearn = true;
    });
  }

  void fill(int id = 1) {
    for (int x = 0; x < board::BoardModel::kColumns; ++x)
      for (int y = 0; y < board::BoardModel::kRows; ++y) put(id, {x, y});
  }

  // (x, y, distance) per taken piece, in list order.
  static std::vector<std::pair<std::pair<int, int>, int>> cellsOf(const board::AreaList& list) {
    std::vector<std::pair<std::pair<int, int>, int>> out;
    for (const auto& entry : list) out.push_back({{entry.piece->m_pos.x, entry.piece->m_pos.y}, entry.distance});
    return out;
  }

  static std::set<std::pair<int, int>> cellSet(const board::AreaList& list) {
    std::set<std::pair<int, int>> out;
    for (const auto& entry : list) out.insert({entry.piece->m_pos.x, entry.piece->m_pos.y});
    return out;
  }
};
