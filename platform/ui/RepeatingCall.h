#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Listeners.h"

namespace ui {

// Calls its listeners every interval seconds while it is enabled and active: the first call one interval after
// it was enabled, scaled time unless unscaledTime. Templates bind operations under "onTick" (see
// TemplateActions.h), with the fields "interval" (default 1) and "unscaledTime". An interval of 0 or less calls
// nothing.
class RepeatingCall : public engine::Component {
 public:
  float interval = 1;
  bool unscaledTime = false;
  Listeners<> onTick;

  void onEnable() override { elapsed_ = 0; }
  void update() override;

 private:
  double elapsed_ = 0;
};

}  // namespace ui
