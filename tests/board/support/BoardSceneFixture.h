#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "board/model/BusyCounters.h"
#include "platform/engine/Engine.h"
#include "platform/motion/EngineTweens.h"
#include "tests/board/support/BoardTestSupport.h"
#include "tests/board/support/GameScene.h"

namespace boardtest {

// A headless game scene with the board's scene references, playing the shipped levels.
class BoardScene : public ::testing::Test {
 protected:
  BoardScene() {
    engine::reset();
    engine::random::seed(5);
    GameScene scene = createGameScene();
    board = scene.board;
    layers = scene.layers;
    boardRoot = board->parentTran.get();
  }
  ~BoardScene() override { engine::reset(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine::stepFrame(1.0f / 60);
  }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

  // The first occupant of the element on the layer, in column order.
  gridControll* first(int id, int layer) const {
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (gridControll* g = board->getMapGridData({x, y}, layer); g && g->info().m_Id == id) return g;
    return nullptr;
  }

  // The first occupant of the element on any layer.
  gridControll* firstAnywhere(int id) const {
    for (int layer = 0; layer < kGridLayerCount; ++layer)
      if (gridControll* g = first(id, layer)) return g;
    return nullptr;
  }

  int census(int id) const {
    const auto& counts = board->model().registries.currentBoardCountDic;
    auto it = counts.find(id);
    return it == counts.end() ? 0 : it->second;
  }

  ScopedRealAssets assets;
  engine::SceneObject* boardRoot = nullptr;
  std::vector<engine::SceneObject*> layers;
  GameControll* board = nullptr;
};

}  // namespace boardtest
