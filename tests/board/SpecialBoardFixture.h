#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/model/BoardModel.h"
#include "board/rules/SpecialArea.h"
#include "tests/board/BoardTestCatalogue.h"
#include "tests/board/BoardTestSupport.h"

// Boards for the special-effect rules, drawn as rows from the top: '1'..'6' a colour, '.' an empty cell,
// 'x' a colour-1 piece already reserved for clearing (not normal). Rows left out are empty.
class SpecialBoardTest : public ::testing::Test {
 public:
  boardtest::ScopedAssets assets{{{"elimateGrid", boardtest::smallCatalogue()}}};
  board::BoardModel model;

  OccupantState* put(int id, board::Cell cell, int layer = GRID_CENTER) {
    auto o = std::make_shared<OccupantState>();
    o->m_Id = id;
    o->row = elimateGridInfo::GetInfoById(id);
    o->m_pos = cell;
    o->gridLayer = layer;
    model.setMapGridData(o, cell, layer);
    return o.get();
  }

  void draw(const std::vector<std::string>& rows) {
    for (int y = 0; y < int(rows.size()); ++y)
      for (int x = 0; x < int(rows[y].size()); ++x) {
        char ch = rows[y][x];
        if (ch >= '1' && ch <= '6') put(ch - '0', {x, y});
        if (ch == 'x') put(1, {x, y})->willBeClearn = true;
      }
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
