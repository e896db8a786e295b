#include "platform/ui/RepeatingCall.h"

#include "platform/engine/Time.h"

namespace ui {

void RepeatingCall::update() {
  if (interval <= 0) return;
  elapsed_ += unscaledTime ? engine::time::unscaledDeltaTime() : engine::time::deltaTime();
  // One call per frame at most: a long frame does not fire a burst of ticks.
  if (elapsed_ < interval) return;
  elapsed_ -= interval;
  if (elapsed_ >= interval) elapsed_ = 0;
  onTick.invoke();
}

}  // namespace ui
