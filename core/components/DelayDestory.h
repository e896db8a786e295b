#pragma once

#include "platform/engine/Component.h"

// Destroys its own scene object delay seconds (scaled time) after its start.
class DelayDestory : public engine::Component {
 public:
  float delay = 1.0f;

  void start() override;
};
