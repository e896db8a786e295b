#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

class elimateGridInfo;

// A jelly with a piece inside: the inner piece's visual under imageObj.
class jellyControll : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> imageObj;
  const elimateGridInfo* elimateGridInfo_ = nullptr;  // the inner piece's row

  // Shows the piece of a plain id; keys with a parameter, unknown ids and "" show nothing.
  void createTempObj(const std::string& keyValue);
  // The visual name for a one-number parameter: by hit points for a row with typeExt 1, else objName.
  std::string reloveConfigData(int mId, const std::string& parmas);
  // The visual for blood hit points from a strMore text; the row's objName otherwise.
  std::string getobjName(const std::string& str, int blood) const;
};
