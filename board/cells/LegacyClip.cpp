#include "board/cells/LegacyClip.h"

#include "board/cells/BoardVisualPool.h"
#include "platform/engine/SceneObject.h"
#include "platform/motion/MotionAssets.h"
#include "platform/motion/MotionComponents.h"

namespace board {

namespace {

motion::ClipComponent& clipsOf(engine::SceneObject& object) {
  auto* clips = object.getComponent<motion::ClipComponent>();
  return clips ? *clips : object.addComponent<motion::ClipComponent>();
}

float playOn(motion::ClipComponent& clips, std::string_view clipName) {
  if (std::optional<float> length = clips.player().playTimed(clipName)) return *length;
  ensureBoardVisualAssets();
  std::shared_ptr<const motion::ClipData> clip = motion::loadClip(clipName);
  if (!clip) return 0;
  clips.addClip(std::move(clip), clipName);
  return clips.player().playTimed(clipName).value_or(0.0f);
}

}  // namespace

float playLegacyClip(engine::SceneObject& object, std::string_view clipName) {
  return playOn(clipsOf(object), clipName);
}

float LegacyClipSlot::play(engine::SceneObject& object, std::string_view clipName) {
  motion::ClipComponent* clips = clips_.get();
  if (!clips || clips->isDestroyed() || &clips->object() != &object) {
    clips = &clipsOf(object);
    clips_ = clips;
  }
  return playOn(*clips, clipName);
}

}  // namespace board
