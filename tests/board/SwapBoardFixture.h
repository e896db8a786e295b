#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/model/BusyCounters.h"
#include "core/data/UserUtility.h"
#include "core/events/DispathMethod.h"
#include "core/schedule/DelayFunction.h"
#include "core/util/AudioControl.h"
#include "platform/engine/Engine.h"
#include "tests/board/BoardTestSupport.h"

// A headless game scene with the shipped catalogue and timings and a small authored board, driven by touches
// the way the touch layer sends them. Nothing refills the board: the frame loop is left out of the game state,
// so a cleared cell stays empty and every test sees only what the swap and the clear did.
class SwapBoardTest : public ::testing::Test {
 protected:
  // Sounds played, by key.
  struct SoundLog final : AudioControl {
    void PlayAudioDic(std::string_view key, bool isMusic) override {
      if (!isMusic) played.emplace_back(key);
    }
    void SetBGM() override {}
    void SetSound() override {}
    void PlayAudio(int /*soundNumber*/) override {}
    std::vector<std::string> played;
  };

  SwapBoardTest() {
    BusyCounters::reset();
    engine::reset();
    DispathMethod::reset();
    engine::random::seed(11);
    AudioControl::install(&sounds);
    engine::SceneObject& root = engine::createObject("Game");
    root.addComponent<DelayFunction>();
    engine::SceneObject& boardRoot = engine::createObject("Board", &root);
    engine::SceneObject& tiles = engine::createObject("Tiles", &boardRoot);
    for (int layer = 0; layer < kGridLayerCount; ++layer)
      layers.push_back(&engine::createObject("Layer" + std::to_string(layer), &boardRoot));
    board = &root.addComponent<GameControll>();
    board->parentTran = &boardRoot;
    board->bgParentTran = &tiles;
    for (engine::SceneObject* layer : layers) board->gridLayerControl.push_back(layer);
    board->moveStep = 10;
  }

  ~SwapBoardTest() override {
    engine::reset();
    AudioControl::install(nullptr);
    UserUtility::resetForTest();
    DispathMethod::reset();
    BusyCounters::reset();
  }

  // Rows from the top: '1'..'6' a colour, '.' an empty cell; other characters as given in `keys` (a cell
  // text, several keys joined by "_").
  void draw(const std::vector<std::string>& rows, const std::map<char, std::string>& keys = {}) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
        const char ch = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        if (ch >= '1' && ch <= '6') board->ParseGird(x, y, std::string(1, ch), SKILL_NORMAL);
        auto key = keys.find(ch);
        if (key != keys.end()) board->ParseGird(x, y, key->second, SKILL_NORMAL);
      }
  }

  // Takes every occupant off the board (their objects go at the end of the next frame).
  void clearBoard() {
    for (int layer = 0; layer < kGridLayerCount; ++layer)
      for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
          if (std::shared_ptr<OccupantState> gone = board->model().setMapGridData(nullptr, {x, y}, layer))
            if (gridControll* view = gone->view.cast<gridControll>().get()) engine::destroy(view->object());
    engine::stepFrame(1.0f / 60);
  }

  static engine::Vec2 touchAt(board::Cell cell) {
    engine::Vec3 p = GameControll::getPositionByPoint(cell.x, cell.y, 0);
    return {p.x, p.y};
  }

  // A press on one cell and a drag onto the other.
  void swap(board::Cell from, board::Cell to) {
    board->setClickGrid(true, touchAt(from), false, false);
    board->setClickGrid(false, touchAt(to), false, false);
  }

  // Steps frames until every busy counter is back at 0 and stays there for half a second (or a limit).
  void settle() {
    int quietFrames = 0;
    for (int frame = 0; frame < 60 * 20 && quietFrames < 30; ++frame) {
      engine::stepFrame(1.0f / 60);
      quietFrames = BusyCounters::isQuiet() ? quietFrames + 1 : 0;
    }
  }

  gridControll* centre(board::Cell cell) const { return board->getMapGridData(cell, GRID_CENTER); }
  int centreId(board::Cell cell) const {
    gridControll* piece = centre(cell);
    return piece ? piece->info().m_Id : 0;
  }

  static void expectQuiet() {
    EXPECT_EQ(BusyCounters::movingCount, 0);
    EXPECT_EQ(BusyCounters::ClearningCount, 0);
    EXPECT_EQ(BusyCounters::boomCount, 0);
  }

  bool played(std::string_view key) const {
    for (const std::string& s : sounds.played)
      if (s == key) return true;
    return false;
  }

  boardtest::ScopedRealAssets assets;
  SoundLog sounds;
  std::vector<engine::SceneObject*> layers;
  GameControll* board = nullptr;
};
