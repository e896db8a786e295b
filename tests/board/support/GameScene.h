#pragma once

#include <vector>

#include "board/GameControll.h"
#include "platform/engine/SceneObject.h"

namespace boardtest {

// The game scene's board part, as the scene template lays it out: a root holding the board component, and
// under it the board object with its tiles and one container per layer.
struct GameScene {
  GameControll* board = nullptr;
  std::vector<engine::SceneObject*> layers;
};

GameScene createGameScene();

}  // namespace boardtest
