#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

// The feeding bottle's items, taken one by one from the first.
class feedingbottle : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> objList;
  int numId = 0;  // the next item

  // Hides every item from index blood on.
  void setShowNumsByBlood(int blood);
  // Destroys the next item; nothing when all are gone.
  void deleteListObjByIndex();
  // World position of the next item; the origin when all are gone.
  engine::Vec3 getObjListPosition() const;
};
