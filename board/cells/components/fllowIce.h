#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

// Ice that follows a piece: each frame the ice object takes the followed object's world position, and it
// goes when the followed object goes.
class fllowIce : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> fllowTranm;  // followed
  engine::Handle<engine::SceneObject> childTran;   // the ice
  bool starUp = false;

  void setTranform(engine::SceneObject& obj);
  void setGridDi(engine::SceneObject* pTran);
  void doRemoveFllownObj();

  void update() override;
  void onDestroy() override;
};
