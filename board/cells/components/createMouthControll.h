#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

class elimateGridInfo;

// The spawner's preview: each slot shows what the next pieces will be.
class createMouthControll : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> parnetTran;
  std::vector<engine::Handle<engine::SceneObject>> tempGoList;  // the slots
  int indexId = 0;                                              // the next slot

  // Fills the next slot from a key: "a-b" shows two element keys, anything else one; each key is an id or
  // "id.param", and id 0 or 1000 stands for a random colour of the board. Nothing when every slot is used.
  void addName(const std::string& objId);
  std::string objName(const elimateGridInfo& eInfo, const std::string& str) const;

 private:
  void showKey(const std::string& key, engine::SceneObject& slot);
};
