// GameControll: building the board from a level map, and the scene objects of occupants and tiles.
#include <algorithm>
#include <cmath>

#include "board/GameControll.h"
#include "board/cells/GridImage_Di.h"
#include "board/cells/gridControll.h"
#include "board/data/gameConstData.h"
#include "board/model/BoardFit.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/motion/EngineTweens.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr double kSlideSeconds = 0.1;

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
  // A null parent is passed over, so reSetMapGridData can hand in a container handle that points
  // at nothing.
  for (engine::Transform* child : parent->transform().children()) engine::destroy(child->object());
}

}  // namespace

// Gives null for a negative layer, for one past the end of gridLayerControl and for a container
// that no longer exists; occupantPlaced then falls back to the board root.
engine::SceneObject* GameControll::layerContainer(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= gridLayerControl.size()) return nullptr;
  return gridLayerControl[static_cast<std::size_t>(layer)].get();
}

// The placed hook stands for all four: they are filled in together, so testing that one is enough.
// The hooks capture this object, and a builder that uses them must not outlive it.
const board::BuildHooks& GameControll::buildHooks() {
  // Made once: every new piece builds through a builder that hears of it here.
  if (!buildHooks_.placed) {
    buildHooks_.placed = [this](const std::shared_ptr<OccupantState>& data) { occupantPlaced(data); };
    buildHooks_.removed = [this](const std::shared_ptr<OccupantState>& data) { occupantRemoved(data); };
    buildHooks_.rekeyed = [this](OccupantState& data) { occupantRekeyed(data); };
    buildHooks_.tilesChanged = [this] { syncTiles(); };
  }
  return buildHooks_;
}

// A builder is made for each operation. What lasts between operations lives in model_ and
// dropList, and the scene objects follow through the hooks.
board::BoardBuilder GameControll::boardBuilder() {
  return board::BoardBuilder(model_, dropList, boardRandom(), buildHooks());
}

// Empties the board for a new level. The tile handles are reset as well as the objects destroyed,
// because syncTiles makes a tile object only where the handle is empty.
void GameControll::reSetMapGridData() {
  destroyChildren(bgParentTran.get());
  for (const auto& container : gridLayerControl) destroyChildren(container.get());
  for (auto& tile : tiles_) tile.reset();
  model_.reset();
}

// Clears the old board, then lets the builder fill the model from the map while the hooks create
// the scene objects. Indexing the centre pieces, finding the middle and fitting the board to the
// screen come last, as they need the finished board and its extent.
board::BoardExtent GameControll::initBylevelId(const std::string& mapData) {
  reSetMapGridData();
  board::BoardBuilder builder = boardBuilder();
  board::BoardExtent extent = builder.initBylevelId(mapData);
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (gridControll* centre = getMapGridData({x, y}, GRID_CENTER)) centre->reSetGridIndex();
  middlePos = getPositionByPoint(extent.width() / 2, extent.height() / 2, 0);
  resetGridParentPosition(extent.width(), extent.height());
  return extent;
}

void GameControll::occupantPlaced(const std::shared_ptr<OccupantState>& data) {
  // Made in its layer's container (the board root when the layer has none), where it stays. The object is
  // named once, after its cell, with the name an instance of the template takes; the template's own name is
  // kept until then, so that no name is made only to be written over.
  engine::SceneObject* container = layerContainer(data->gridLayer);
  engine::SceneObject* parent = container ? container : parentTran.get();
  engine::SceneObject* object = engine::instantiateKeepingName("GridPrefab", parent);
  if (!object) object = &engine::createObject("GridPrefab", parent);
  gridControll* view = object->getComponent<gridControll>();
  if (!view) view = &object->addComponent<gridControll>();
  view->bind(data, "GridPrefab(Clone)");
  engine::Vec3 position = getPositionByPoint(data->m_pos.x, data->m_pos.y, 0);
  // A body of several cells sits on the middle of its block, whose top-left cell is its own.
  if (data->isMainDogg) position = {position.x + 35, position.y - 35, position.z};
  // A body of several cells whose own cell lies at x 100, y 200 is put at x 135, y 165; an
  // ordinary piece stays exactly on its cell.
  view->transform().setLocalPosition(position);
  view->createObjByName(data->goal_objName, true);
}

// Destroys only the scene object, and does nothing if the view is already gone. The state itself
// is left to those who share it.
void GameControll::occupantRemoved(const std::shared_ptr<OccupantState>& data) {
  if (gridControll* view = data->view.cast<gridControll>().get()) engine::destroy(view->object());
}

// The view object is kept and only takes a new name and picture, so handles to this piece stay
// valid when its key changes.
void GameControll::occupantRekeyed(OccupantState& data) {
  if (gridControll* view = data.view.cast<gridControll>().get()) {
    view->renameForCell();
    view->createObjByName(data.goal_objName, true);
  }
}

// Can be called again after any change of the floor: missing tile objects are made, existing ones
// only get their current frames.
void GameControll::syncTiles() {
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const board::FloorTile* tile = model_.getGridFrame({x, y});
      if (!tile) continue;
      // Tiles are stored column by column: cell (2, 3) is entry 2 * 9 + 3 = 21 and cell (8, 8) is
      // entry 80, so tiles_ needs room for 81 handles.
      engine::Handle<GridImage_Di>& handle = tiles_[static_cast<std::size_t>(x * 9 + y)];
      if (!handle) {
        // The light or dark template is chosen here once, when the object is made; later calls
        // change nothing but the frames.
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

// The builder changes the model; this method then brings the view of the terrain after it. The
// occupant is fetched before the builder runs, since afterwards it may stand in another cell.
void GameControll::CreateTerrain(board::Cell cell) {
  std::shared_ptr<OccupantState> terrain = model_.entry(cell, GRID_ALTOP);
  board::BoardBuilder builder = boardBuilder();
  builder.CreateTerrain(cell);
  // The shared pointer keeps the state alive even if the builder dropped it from the board. Only
  // an occupant that the model still holds at its own recorded cell is renamed and moved.
  if (!terrain || model_.entry(terrain->m_pos, GRID_ALTOP) != terrain) return;
  if (gridControll* view = terrain->view.cast<gridControll>().get()) {
    view->renameForCell();
    view->transform().setLocalPosition(getPositionByPoint(terrain->m_pos.x, terrain->m_pos.y, 0));
  }
}

// The view is not touched here; redrawing it is left to the rekeyed hook that the builder carries.
void GameControll::rekeyOccupant(OccupantState& data, const std::string& key, SKILL_TYPE createType) {
  board::BoardBuilder builder = boardBuilder();
  builder.rekey(data, key, createType);
}

// Slides the view to the cell and leaves the model as it is: the occupant's recorded cell is not
// changed here. The moving count is raised for the time of the slide.
void GameControll::domoveOnGrid(gridControll* occupant, board::Cell cell) {
  if (!occupant || !occupant->data()) return;
  OccupantState& data = occupant->info();
  // The unit is the occupant's own when it holds none, so that its destruction mid-slide gives it back.
  const bool ownUnit = !data.moveingCount;
  if (ownUnit) data.moveingCount = true;
  BusyCounters::addMoving(1);
  // The piece stays marked for the whole slide and is released when the slide completes.
  data.willBeClearn = true;
  // The slide can finish after the piece has gone, so the callback holds a handle and a weak
  // pointer and looks both up again instead of keeping raw pointers.
  engine::Handle<gridControll> view = occupant;
  std::weak_ptr<OccupantState> state = occupant->data();
  auto slide = motion::moveLocal(occupant->object(), getPositionByPoint(cell.x, cell.y, 0), kSlideSeconds);
  slide->onComplete([view, state, ownUnit] {
    std::shared_ptr<OccupantState> s = state.lock();
    if (!s) return;
    s->willBeClearn = false;
    // The unit goes back the way it was taken: a unit added on top of one already held is
    // subtracted directly, while the occupant's own goes through checkMoveingCount.
    if (!ownUnit) {
      BusyCounters::addMoving(-1);
    } else if (gridControll* v = view.get()) {
      v->checkMoveingCount();
    }
  });
  motion::play(std::move(slide));
}

// Scales and places the board root so that a board of the given size in cells fits the frame.
// Without a root or a frame everything keeps its present place; a missing top or bottom marker
// counts as height 0.
void GameControll::resetGridParentPosition(int width, int height) {
  engine::SceneObject* root = scaleTran.get();
  engine::SceneObject* frame = MapFrame.get();
  if (!root || !frame) return;
  float topY = MapFrameTop ? MapFrameTop->transform().localPosition().y : 0;
  float bottomY = MapFrameBottom ? MapFrameBottom->transform().localPosition().y : 0;
  float frameWidth = 0, frameHeight = 0;
  if (auto* box = frame->getComponent<ui::RectTransform>()) {
    frameWidth = box->rect().width;
    frameHeight = box->rect().height;
  }
  // The larger of the two heights is used. With markers at 400 and -500 and a frame 800 high, the
  // markers win with 900.
  frameHeight = std::max(std::abs(topY - bottomY), frameHeight);
  float currentScale = gameConstData::i ? gameConstData::i->currentScale : 1;
  board::BoardFit fit = board::fitBoard(currentScale, frameWidth, frameHeight, topY, bottomY, width, height);
  root->transform().setLocalScale({fit.scale, fit.scale, fit.scale});
  root->transform().setLocalPosition(fit.localPosition);
  // The effect layer takes the same scale and position as the board, so that what is drawn in it
  // stays in line with the cells.
  if (engine::SceneObject* effects = LayerEffect.get()) {
    effects->transform().setLocalScale({fit.scale, fit.scale, fit.scale});
    effects->transform().setLocalPosition(fit.localPosition);
  }
}
