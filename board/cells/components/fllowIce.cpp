/*
 * Copies the followed object's position to the ice on each update, from setTranform until the
 * followed object is gone or this component is destroyed. The ice is held as an object of its own,
 * so both endings destroy it explicitly.
 */
#include "board/cells/components/fllowIce.h"

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

void fllowIce::setTranform(engine::SceneObject& obj) {
  fllowTranm = &obj;
  starUp = true;
}

void fllowIce::setGridDi(engine::SceneObject* pTran) {
  if (engine::SceneObject* ice = childTran.get()) ice->transform().setParent(pTran ? &pTran->transform() : nullptr);
}

void fllowIce::doRemoveFllownObj() {
  starUp = false;
  if (engine::SceneObject* ice = childTran.get()) engine::destroy(*ice);
}

void fllowIce::update() {
  if (!starUp) return;
  engine::SceneObject* followed = fllowTranm.get();
  if (!followed) {
    // Also clears starUp, so later updates return at once.
    doRemoveFllownObj();
    return;
  }
  if (engine::SceneObject* ice = childTran.get()) ice->transform().setPosition(followed->transform().position());
}

void fllowIce::onDestroy() {
  if (engine::SceneObject* ice = childTran.get()) engine::destroy(*ice);
}
