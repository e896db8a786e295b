#include "board/cells/LegacyClip.h"

#include "board/cells/BoardVisualPool.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/MotionAssets.h"
#include "platform/motion/MotionComponents.h"

namespace board {

float playLegacyClip(engine::SceneObject& object, std::string_view clipName) {
  auto* clips = object.getComponent<motion::ClipComponent>();
  if (!clips) clips = &object.addComponent<motion::ClipComponent>();
  if (!clips->player().hasClip(clipName)) {
    ensureBoardVisualAssets();
    std::shared_ptr<const motion::ClipData> clip = motion::loadClip(clipName);
    if (!clip) return 0;
    clips->addClip(std::move(clip), clipName);
  }
  clips->play(clipName);
  return clips->length(clipName);
}

}  // namespace board
