/*
 * Builds the object tree for a board and wires the tile parent and the layer containers into the
 * board component.
 */
#include "tests/board/support/GameScene.h"

#include <string>

#include "platform/engine/Engine.h"

namespace boardtest {

GameScene createGameScene() {
  GameScene scene;
  engine::SceneObject& root = engine::createObject("Game");
  engine::SceneObject& boardRoot = engine::createObject("Board", &root);
  engine::SceneObject& tiles = engine::createObject("Tiles", &boardRoot);
  // Containers are added in layer order, so a layer's number is its index here and in
  // gridLayerControl.
  for (int layer = 0; layer < kGridLayerCount; ++layer)
    scene.layers.push_back(&engine::createObject("Layer" + std::to_string(layer), &boardRoot));
  scene.board = &root.addComponent<GameControll>();
  scene.board->parentTran = &boardRoot;
  scene.board->bgParentTran = &tiles;
  for (engine::SceneObject* layer : scene.layers) scene.board->gridLayerControl.push_back(layer);
  return scene;
}

}  // namespace boardtest
