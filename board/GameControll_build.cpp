// GameControll: building the board from a level map, and the scene objects of occupants and tiles.
#include "board/GameControll.h"
#include "board/cells/GridImage_Di.h"
#include "board/cells/gridControll.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace {

// An object from the template, or a bare object with the component when the template cannot be had.
template <class T>
T* instantiateWith(const char* templateName, engine::SceneObject* parent) {
  engine::SceneObject* object = engine::instantiate(templateName, parent);
  if (!object) object = &engine::createObject(std::string(templateName) + "(Clone)", parent);
  T* component = object->getComponent<T>();
  return component ? component : &object->addComponent<T>();
}

void destroyChildren(engine::SceneObject* parent) {
  if (!parent) return;
  for (engine::Transform* child : parent->transform().children()) engine::destroy(child->object());
}

}  // namespace

engine::SceneObject* GameControll::layerContainer(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= gridLayerControl.size()) return nullptr;
  return gridLayerControl[static_cast<std::size_t>(layer)].get();
}

board::BuildHooks GameControll::buildHooks() {
  board::BuildHooks hooks;
  hooks.placed = [this](const std::shared_ptr<OccupantState>& data) { occupantPlaced(data); };
  hooks.removed = [this](const std::shared_ptr<OccupantState>& data) { occupantRemoved(data); };
  hooks.rekeyed = [this](OccupantState& data) { occupantRekeyed(data); };
  hooks.tilesChanged = [this] { syncTiles(); };
  return hooks;
}

void GameControll::reSetMapGridData() {
  destroyChildren(bgParentTran.get());
  for (const auto& container : gridLayerControl) destroyChildren(container.get());
  for (auto& tile : tiles_) tile.reset();
  model_.reset();
}

board::BoardExtent GameControll::initBylevelId(const std::string& mapData) {
  reSetMapGridData();
  board::BoardBuilder builder(model_, dropList, boardRandom());
  builder.setHooks(buildHooks());
  board::BoardExtent extent = builder.initBylevelId(mapData);
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (gridControll* centre = getMapGridData({x, y}, GRID_CENTER)) centre->reSetGridIndex();
  middlePos = getPositionByPoint(extent.width() / 2, extent.height() / 2, 0);
  return extent;
}

void GameControll::occupantPlaced(const std::shared_ptr<OccupantState>& data) {
  engine::SceneObject* parent = parentTran.get();
  gridControll* view = instantiateWith<gridControll>("GridPrefab", parent);
  view->bind(data);
  engine::Vec3 position = getPositionByPoint(data->m_pos.x, data->m_pos.y, 0);
  if (engine::SceneObject* container = layerContainer(data->gridLayer))
    view->transform().setParent(&container->transform(), false);
  // A body of several cells sits on the middle of its block, whose top-left cell is its own.
  if (data->isMainDogg) position = {position.x + 35, position.y - 35, position.z};
  view->transform().setLocalPosition(position);
}

void GameControll::occupantRemoved(const std::shared_ptr<OccupantState>& data) {
  if (gridControll* view = data->view.cast<gridControll>().get()) engine::destroy(view->object());
}

void GameControll::occupantRekeyed(OccupantState& data) {
  if (gridControll* view = data.view.cast<gridControll>().get()) view->renameForCell();
}

void GameControll::syncTiles() {
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const board::FloorTile* tile = model_.getGridFrame({x, y});
      if (!tile) continue;
      engine::Handle<GridImage_Di>& handle = tiles_[static_cast<std::size_t>(x * 9 + y)];
      if (!handle) {
        GridImage_Di* made =
            instantiateWith<GridImage_Di>(tile->light ? "ligthButtomGrid" : "darkButtomGrid", bgParentTran.get());
        made->m_pos = {x, y};
        made->transform().setLocalPosition(getPositionByPoint(x, y, 0));
        handle = made;
      }
      handle->setFrames(tile->frames);
    }
  }
}

void GameControll::CreateTerrain(board::Cell cell) {
  std::shared_ptr<OccupantState> terrain = model_.entry(cell, GRID_ALTOP);
  board::BoardBuilder builder(model_, dropList, boardRandom());
  builder.setHooks(buildHooks());
  builder.CreateTerrain(cell);
  if (!terrain || model_.entry(terrain->m_pos, GRID_ALTOP) != terrain) return;
  if (gridControll* view = terrain->view.cast<gridControll>().get()) {
    view->renameForCell();
    view->transform().setLocalPosition(getPositionByPoint(terrain->m_pos.x, terrain->m_pos.y, 0));
  }
}
