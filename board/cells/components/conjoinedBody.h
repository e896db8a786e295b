#pragma once

#include <vector>

#include "board/model/BoardEnums.h"
#include "board/model/BoardGeometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

enum objType {
  LINE = 0,
  OUT = 1,
  INNER = 2,
};

struct conjoinedbodyEnity {
  GRIDDIRECTION dection = GRID_DEFAULE;
  engine::Handle<engine::SceneObject> showObj;
  objType objtype = LINE;
};

// The joining frame between neighbouring cells of one element with the same hit points.
class conjoinedBody : public engine::Component {
 public:
  std::vector<conjoinedbodyEnity> listObj;
  bool left = false, up = false, right = false, down = false;

  // Shows the connector pieces of the cell that its matching neighbours on layer layerIndex - 1 call for.
  void createConjoined(board::Cell pos, int layerIndex, int gridId, int blood, bool isShow);
  engine::SceneObject* getconjoinedObj(GRIDDIRECTION gridDection, objType objtype) const;
  // Re-parents the piece under the board's container of layer layindex - 1.
  void updateParent(engine::SceneObject* tempObj, int layindex);
  void clearnObj();
  void onDestroy() override { clearnObj(); }

 private:
  void show(GRIDDIRECTION direction, objType kind, int layerIndex);
  void hide(GRIDDIRECTION direction, objType kind);
};
