#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

// The cat window's image: squeezed shut sideways, or opened, over 0.2 s.
class catWindow : public engine::Component {
 public:
  static constexpr double kTurnSeconds = 0.2;

  engine::Handle<engine::SceneObject> showImg;

  void showCloseImg();
  void showImgOpen();
};
