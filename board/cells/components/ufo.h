#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

// The mouse hole's light: it stretches up and back down, then calls back.
class ufo : public engine::Component {
 public:
  static constexpr double kStretchSeconds = 0.5;

  engine::Handle<engine::SceneObject> lightImg;

  // Without a light the callback still runs, after the same time.
  void showAni(std::function<void()> callBack);
};
