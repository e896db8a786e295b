/*
 * Joins a cell to its neighbours by switching connector pieces on and off. createConjoined asks
 * the board for the neighbours on one layer, and show and hide look the pieces up in listObj by
 * direction and kind. A shown piece moves under a board layer container, so it no longer hangs
 * below its own cell and clearnObj has to destroy it explicitly.
 */
#include "board/cells/components/conjoinedBody.h"

#include "board/GameControll.h"
#include "board/cells/gridControll.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace {

// The neighbour on the layer exists; it matches when it is the same element with the same hit points.
struct Neighbour {
  bool exists = false;
  bool matches = false;
};

Neighbour neighbourOf(board::Cell pos, int direction, int layer, int gridId, int blood) {
  GameControll* board = GameControll::instance();
  gridControll* other = board ? board->getArrountGrid(pos, direction, layer) : nullptr;
  if (!other) return {};
  // Both values must agree: the same element with 2 hit points does not match one with 1.
  return {true, other->info().m_Id == gridId && other->info().mBlood == blood};
}

}  // namespace

engine::SceneObject* conjoinedBody::getconjoinedObj(GRIDDIRECTION gridDection, objType objtype) const {
  for (const conjoinedbodyEnity& entity : listObj)
    if (entity.dection == gridDection && entity.objtype == objtype) return entity.showObj.get();
  return nullptr;
}

void conjoinedBody::updateParent(engine::SceneObject* tempObj, int layindex) {
  GameControll* board = GameControll::instance();
  if (!tempObj || !board) return;
  // A layindex of 0 wraps to a huge value here; the layindex < 1 test rejects it before it is used
  // as an index.
  std::size_t layer = static_cast<std::size_t>(layindex - 1);
  if (layindex < 1 || layer >= board->gridLayerControl.size()) return;
  if (engine::SceneObject* container = board->gridLayerControl[layer].get())
    tempObj->transform().setParent(&container->transform(), true);
}

void conjoinedBody::show(GRIDDIRECTION direction, objType kind, int layerIndex) {
  if (engine::SceneObject* piece = getconjoinedObj(direction, kind)) {
    piece->setActive(true);
    updateParent(piece, layerIndex);
  }
}

void conjoinedBody::hide(GRIDDIRECTION direction, objType kind) {
  if (engine::SceneObject* piece = getconjoinedObj(direction, kind)) piece->setActive(false);
}

void conjoinedBody::createConjoined(board::Cell pos, int layerIndex, int gridId, int blood, bool /*isShow*/) {
  // Neighbours are looked up with the reduced number, while show gets layerIndex unreduced because
  // updateParent subtracts 1 itself.
  const int layer = layerIndex - 1;
  auto side = [&](int direction) { return neighbourOf(pos, direction, layer, gridId, blood); };

  left = side(GRID_LEFT).matches;
  if (left)
    show(GRID_LEFT, LINE, layerIndex);
  else
    hide(GRID_LEFT, LINE);
  up = side(GRID_UP).matches;
  if (up)
    show(GRID_UP, LINE, layerIndex);
  else
    hide(GRID_UP, LINE);

  // With up and left matching, a matching diagonal completes a block of four and takes INNER; a
  // diagonal that differs or is absent takes OUT.
  if (side(GRID_LEFT_UP).matches) {
    if (up && left)
      show(GRID_LEFT_UP, INNER, layerIndex);
    else
      hide(GRID_LEFT_UP, INNER);
  } else {
    hide(GRID_LEFT_UP, INNER);
    if (up && left)
      show(GRID_LEFT_UP, OUT, layerIndex);
    else
      hide(GRID_LEFT_UP, OUT);
  }

  // These two show no LINE here: the joint on that side belongs to the right or lower neighbour,
  // as its own left or up LINE.
  right = side(GRID_RIGHT).matches;
  down = side(GRID_DOWN).matches;

  auto outerCorner = [&](bool both, GRIDDIRECTION corner) {
    if (!both) {
      hide(corner, OUT);
      return;
    }
    // The diagonal is only looked up once both sides match. For the right-up corner, OUT is shown
    // when up and right match and the diagonal holds another element or other hit points.
    Neighbour n = side(corner);
    if (n.exists && !n.matches) show(corner, OUT, layerIndex);
  };
  outerCorner(up && right, GRID_RIGHT_UP);
  outerCorner(right && down, GRID_RIGHT_DOWN);
  outerCorner(down && left, GRID_LEFT_DOWN);
}

void conjoinedBody::clearnObj() {
  for (conjoinedbodyEnity& entity : listObj)
    if (engine::SceneObject* piece = entity.showObj.get()) engine::destroy(*piece);
  // Emptying the list makes a second call, such as the one from onDestroy, do nothing.
  listObj.clear();
}
