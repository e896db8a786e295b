#include "board/cells/LegacyClip.h"

#include <memory>
#include <string>
#include <vector>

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

// The legacy clips loaded so far, kept while the motion assets give the same answers: every new piece's fall and
// bounce players are set up with the same few clips, which are then found here by a short walk instead of a
// hashed look-up in the asset cache.
class KeptClips {
 public:
  std::shared_ptr<const motion::ClipData> load(std::string_view name) {
    forgetIfStale();
    for (const Kept& k : kept_)
      if (k.name == name) return k.clip;
    std::shared_ptr<const motion::ClipData> clip = motion::loadClip(name);
    // The asset loads may have changed the version (a first read of the board's timings registers its clips).
    forgetIfStale();
    if (clip && kept_.size() < kMaxKept) kept_.push_back({std::string(name), clip});
    return clip;
  }

 private:
  void forgetIfStale() {
    if (version_ == motion::clipAssetsVersion()) return;
    kept_.clear();
    version_ = motion::clipAssetsVersion();
  }

  static constexpr std::size_t kMaxKept = 16;
  struct Kept {
    std::string name;
    std::shared_ptr<const motion::ClipData> clip;
  };
  std::vector<Kept> kept_;
  unsigned version_ = 0;
};

std::shared_ptr<const motion::ClipData> loadLegacyClip(std::string_view name) {
  static KeptClips kept;
  return kept.load(name);
}

float playOn(motion::ClipComponent& clips, std::string_view clipName) {
  if (std::optional<float> length = clips.player().playTimed(clipName)) return *length;
  ensureBoardVisualAssets();
  std::shared_ptr<const motion::ClipData> clip = loadLegacyClip(clipName);
  if (!clip) return 0;
  return clips.player().addAndPlay(std::move(clip), clipName).value_or(0.0f);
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
