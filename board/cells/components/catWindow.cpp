/*
 * Opens or shuts an image by tweening its x scale to 1 or 0, first ending the tweens still running
 * on it.
 */
#include "board/cells/components/catWindow.h"

#include "platform/motion/EngineTweens.h"

namespace {

void turnTo(engine::SceneObject* image, engine::Vec3 scale) {
  if (!image) return;
  motion::killTweensOf(*image);
  motion::play(motion::scaleVector(*image, scale, catWindow::kTurnSeconds));
}

}  // namespace

void catWindow::showCloseImg() {
  turnTo(showImg.get(), {0, 1, 1});
}

void catWindow::showImgOpen() {
  turnTo(showImg.get(), {1, 1, 1});
}
