/*
 * Builds one sequence of two half-second steps followed by the callback, and binds it to this
 * object before playing.
 */
#include "board/cells/components/ufo.h"

#include "platform/motion/EngineTweens.h"

void ufo::showAni(std::function<void()> callBack) {
  auto sequence = std::make_unique<motion::Sequence>();
  if (engine::SceneObject* light = lightImg.get()) {
    sequence->append(motion::scaleY(*light, 1, kStretchSeconds)).append(motion::scaleY(*light, 0, kStretchSeconds));
  } else {
    // Waits one second in place of the two stretches, so callers see the same timing.
    sequence->appendInterval(2 * kStretchSeconds);
  }
  sequence->appendCallback([callBack = std::move(callBack)] {
    if (callBack) callBack();
  });
  motion::bindTo(*sequence, object());
  motion::play(std::move(sequence));
}
