#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

struct colorJuiceData {
  int key = 0;                              // colour id
  engine::Handle<engine::SceneObject> obj;  // its shown object
};

// The juice box's colour slots.
class colorJuiceBox : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> parentTran;  // the slots
  std::vector<colorJuiceData> colorData;

  // Slot i shows colour listInt[i] ("juice" + id); slots beyond the list stay empty.
  void showGridList(const std::vector<int>& listInt);
  // Takes the first shown colour equal to the id away.
  void hideColorGrid(int tempGridId);
  // One of the colours still shown, drawn uniformly; -1 when none is.
  int getRandomColorId() const;
  // World position of the first shown colour mid; the origin when none.
  engine::Vec3 getObjListPosition(int mid) const;
};
