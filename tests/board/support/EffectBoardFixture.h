#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/data/ConfigSpeed.h"
#include "board/model/BusyCounters.h"
#include "core/events/DispathMethod.h"
#include "platform/engine/Engine.h"
#include "tests/board/support/BoardHarness.h"
#include "tests/board/support/BoardTestSupport.h"

// The project's headless harness (scheduler, HUD, screens and audio doubles) around a board drawn by the
// test: every cell holds a plain piece of a pattern without any line of three or square, and the test puts
// the specials it needs on top. It records the special-use goal events dispatched.
class EffectBoard : public ::testing::Test {
 public:
  using Cell = board::Cell;
  using CellSet = std::set<std::pair<int, int>>;

  // Colour of the pattern at a cell: three colours, never three in a line nor a square.
  static int patternColour(Cell c) { return (c.x + 2 * c.y) % 3 + 1; }
  // Keys of specials over the pattern's colour at the cell.
  static std::string vertical(Cell c) { return std::to_string(2000 + patternColour(c)); }
  static std::string horizontal(Cell c) { return std::to_string(1000 + patternColour(c)); }
  static std::string bomb(Cell c) { return std::to_string(3000 + patternColour(c)); }
  static std::string fireKey(Cell c) { return std::to_string(4000 + patternColour(c)); }
  static std::string rainbow() { return "17"; }

  EffectBoard() {
    board = game.board;
    board->isTarget = false;
    for (int gid : {74, 75})
      DispathMethod::registerEvent(
          "goalItemEventGoal" + std::to_string(gid),
          DispathMethod::MethodDelgate::keyed("effects-test-" + std::to_string(gid),
                                              [this, gid](std::any) { goalEvents.push_back(gid); }));
  }

  // Open goals on the HUD instead of the ones it had: element id and count.
  void setGoals(const std::vector<std::pair<int, int>>& goals) {
    game.hud->clearnGoalParent();
    for (std::size_t i = 0; i < goals.size(); ++i)
      game.hud->initGoalItem(std::to_string(goals[i].first), goals[i].second, static_cast<int>(i));
  }

  // The pattern everywhere (or tiled empty cells without it), the given keys (whole cell texts) on their
  // cells.
  void build(const std::vector<std::pair<Cell, std::string>>& keys, bool pattern = true) {
    std::vector<std::string> cells(81);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x)
        cells[static_cast<std::size_t>(y * 9 + x)] = pattern ? std::to_string(patternColour({x, y})) : "-1";
    for (const auto& [cell, key] : keys) cells[static_cast<std::size_t>(cell.y * 9 + cell.x)] = key;
    std::string map;
    for (std::size_t i = 0; i < cells.size(); ++i) map += (i ? "," : "") + cells[i];
    board->initBylevelId(map);
    board->extraScoreTimesList.clear();  // a new move
    game.trace.clear();
  }

  gridControll* at(Cell c) const { return board->getMapGridData(c, GRID_CENTER); }

  // Fires the special on the cell the way the game does: clearing it with its fire-on-clear flag set.
  void fire(Cell c) { at(c)->clearnSelfObj(ELIMATE_NORMAL, 0, 0); }

  // Cells whose centre piece is reserved for clearing or clearing.
  CellSet reserved() const {
    CellSet out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (gridControll* piece = at({x, y}); piece && (piece->info().willBeClearn || piece->info().isClearning))
          out.insert({x, y});
    return out;
  }

  // Steps frames until the board is quiet (at most limit frames); returns the frames stepped.
  int settle(int limit = 1200) { return game.runUntilQuiet(limit).value_or(limit); }
  bool quiet() const { return game.quiet(); }

  // Steps frames while the blast counter is above 0 (at most limit frames); returns the frames stepped.
  int framesWhileBlasting(int limit = 1200) {
    int frames = 0;
    while (GameControll::GameBoomCount() > 0 && frames < limit) {
      game.step();
      ++frames;
    }
    return frames;
  }

  // On a board without the pattern: the cells the keys left empty.
  static CellSet emptyOf(const std::vector<std::pair<Cell, std::string>>& keys) {
    CellSet out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) out.insert({x, y});
    for (const auto& entry : keys) out.erase({entry.first.x, entry.first.y});
    return out;
  }

  // Cells without a centre piece.
  CellSet emptied() const {
    CellSet out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (!at({x, y})) out.insert({x, y});
    return out;
  }

  // Sounds of that key played so far.
  int count(const std::string& sound) const { return static_cast<int>(game.trace.matching("sound " + sound).size()); }
  // The types of the score awards so far, in order.
  std::vector<int> awardTypes() const {
    std::vector<int> out;
    for (const std::string& line : game.trace.matching("score ")) out.push_back(std::stoi(line.substr(6)));
    return out;
  }
  // Score awards of that type so far.
  int awards(int scoreType) const {
    return static_cast<int>(game.trace.matching("score " + std::to_string(scoreType) + " ").size());
  }

  static CellSet column(int x) {
    CellSet out;
    for (int y = 0; y < 9; ++y) out.insert({x, y});
    return out;
  }
  static CellSet row(int y) {
    CellSet out;
    for (int x = 0; x < 9; ++x) out.insert({x, y});
    return out;
  }
  static CellSet diamond(Cell c, int range) {
    CellSet out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (std::abs(x - c.x) + std::abs(y - c.y) <= range) out.insert({x, y});
    return out;
  }
  static CellSet unite(CellSet a, const CellSet& b) {
    a.insert(b.begin(), b.end());
    return a;
  }

  boardtest::ScopedRealAssets assets;
  boardtest::BoardHarness game{11};
  GameControll* board = nullptr;
  std::vector<int> goalEvents;
};
