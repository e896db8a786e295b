#pragma once

#include "platform/engine/Component.h"

// Reacts to the back key (Escape on the desktop): destroys its own object, with whatever that object carries.
class GameExitManager : public engine::Component {
 public:
  static bool isOpen;  // read by nobody

  void update() override;
};
