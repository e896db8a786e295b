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
#include "core/util/AudioControl.h"
#include "platform/engine/Engine.h"
#include "tests/board/BoardTestSupport.h"

// A headless game scene whose board is drawn by the test: every cell holds a plain piece of a pattern
// without any line of three or square, and the test puts the specials it needs on top. It records the
// sounds played and the special-use goal events dispatched.
class EffectBoard : public ::testing::Test, public AudioControl {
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
    engine::reset();
    BusyCounters::reset();
    DispathMethod::reset();
    engine::random::seed(11);
    AudioControl::install(this);
    engine::SceneObject& root = engine::createObject("Game");
    engine::SceneObject& boardRoot = engine::createObject("Board", &root);
    engine::SceneObject& tiles = engine::createObject("Tiles", &boardRoot);
    for (int layer = 0; layer < kGridLayerCount; ++layer)
      layers.push_back(&engine::createObject("Layer" + std::to_string(layer), &boardRoot));
    board = &root.addComponent<GameControll>();
    board->parentTran = &boardRoot;
    board->bgParentTran = &tiles;
    for (engine::SceneObject* layer : layers) board->gridLayerControl.push_back(layer);
    board->isTarget = false;
    for (int gid : {74, 75})
      DispathMethod::registerEvent(
          "goalItemEventGoal" + std::to_string(gid),
          DispathMethod::MethodDelgate::keyed("effects-test-" + std::to_string(gid),
                                              [this, gid](std::any) { goalEvents.push_back(gid); }));
  }
  ~EffectBoard() override {
    AudioControl::install(nullptr);
    DispathMethod::reset();
    engine::reset();
    BusyCounters::reset();
  }

  void PlayAudioDic(std::string_view key, bool /*isMusic*/) override { sounds.emplace_back(key); }
  void SetBGM() override {}
  void SetSound() override {}
  void PlayAudio(int /*soundNumber*/) override {}

  // The pattern everywhere, the given keys (whole cell texts) on their cells.
  void build(const std::vector<std::pair<Cell, std::string>>& keys) {
    std::vector<std::string> cells(81);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x) cells[static_cast<std::size_t>(y * 9 + x)] = std::to_string(patternColour({x, y}));
    for (const auto& [cell, key] : keys) cells[static_cast<std::size_t>(cell.y * 9 + cell.x)] = key;
    std::string map;
    for (std::size_t i = 0; i < cells.size(); ++i) map += (i ? "," : "") + cells[i];
    board->initBylevelId(map);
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

  // Steps frames until the four busy counters are 0 (at most limit frames); returns the frames stepped.
  int settle(int limit = 1200) {
    int frames = 0;
    do {
      engine::stepFrame(1.0f / 60);
      ++frames;
    } while (!BusyCounters::isQuiet() && frames < limit);
    return frames;
  }

  // Steps frames while the blast counter is above 0 (at most limit frames); returns the frames stepped.
  int framesWhileBlasting(int limit = 1200) {
    int frames = 0;
    while (GameControll::GameBoomCount() > 0 && frames < limit) {
      engine::stepFrame(1.0f / 60);
      ++frames;
    }
    return frames;
  }

  // Cells without a centre piece.
  CellSet emptied() const {
    CellSet out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (!at({x, y})) out.insert({x, y});
    return out;
  }

  int count(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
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
  std::vector<engine::SceneObject*> layers;
  GameControll* board = nullptr;
  std::vector<std::string> sounds;
  std::vector<int> goalEvents;
};
