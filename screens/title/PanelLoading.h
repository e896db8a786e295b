#pragma once

#include "platform/engine/Component.h"

// The loading overlay: half a second after it starts (scaled time, owned by its object) it starts the
// player's current level and hides itself.
class PanelLoading : public engine::Component {
 public:
  void start() override;

  void startLevel();
};

// The network notice: it can only be closed (its object is destroyed).
class PanelNetworkTips : public engine::Component {
 public:
  void CloseBtnVoid();
  void showNoMove() {}
};
