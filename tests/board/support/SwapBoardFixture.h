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
#include "tests/board/support/BoardDrawing.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/GameScene.h"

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
    engine::reset();
    engine::random::seed(11);
    AudioControl::install(&sounds);
    engine::createObject("DelayFunction").addComponent<DelayFunction>();
    boardtest::GameScene scene = boardtest::createGameScene();
    board = scene.board;
    layers = scene.layers;
    board->moveStep = 10;
  }

  ~SwapBoardTest() override { engine::reset(); }

  // Places the drawing's pieces (legend of BoardDrawing.h) on the board as it stands; '.' and ' ' place
  // nothing.
  void draw(const std::vector<std::string>& rows) {
    boardtest::forEachDrawn(rows, [this](char ch, board::Cell cell) {
      const std::string key = boardtest::keyOf(ch);
      if (key != "-1" && key != "-2") board->ParseGird(cell.x, cell.y, key, SKILL_NORMAL);
    });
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
