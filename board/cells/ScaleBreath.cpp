#include "board/cells/ScaleBreath.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/motion/EngineTweens.h"
#include "platform/motion/Tween.h"

namespace board {

ScaleBreath::ScaleBreath(engine::SceneObject& visual, float low, double leg)
    : Motion(motion::Ease::Linear), visual_(&visual), legLength_(leg > 0.0 ? leg : 0.0) {
  setTarget(motion::targetKey(visual));
  // The timeline as a sequence lays it out: each leg appended at the end of the one before, then the rest, with
  // the same sums.
  legs_[0].start = 0.0;
  legs_[0].end = legs_[0].start + legLength_;
  legs_[0].to = low;
  legs_[1].start = legs_[0].end;
  legs_[1].end = legs_[1].start + legLength_;
  legs_[1].to = 1.0f;
  double length = legs_[1].end;
  if (leg > 0.0) length += leg;
  setPassDuration(length);
}

// Inline in the sweep: a breath reaches one leg or two each step of its legs.
[[gnu::always_inline]] inline void ScaleBreath::seek(Visual& visual, Leg& leg, double local) {
  if (local < 0.0) {
    if (leg.captured) apply(visual.get(), leg, 0.0f);
    return;
  }
  engine::SceneObject* shown = visual.get();
  if (!leg.captured) {
    leg.from = shown ? shown->transform().localScale().x : 0.0f;
    leg.captured = true;
  }
  double position = std::min(local, legLength_);
  if (legLength_ > 0.0) {
    position = legLength_ * motion::applyEase(motion::kDefaultEase, static_cast<float>(position / legLength_));
    apply(shown, leg, static_cast<float>(position / legLength_));
  } else {
    apply(shown, leg, 1.0f);
  }
}

void ScaleBreath::sweep(double from, double to, bool forward, bool) {
  // What a leg would capture from a gone visual is never applied.
  if (visualGone_) return;
  // The visual is looked up once a step, when a leg is reached: nothing a leg does can end it.
  Visual visual{*this};
  if (to > from || (to == from && forward)) {
    for (Leg& leg : legs_) {
      if (leg.start > to) break;
      if (leg.end >= from) seek(visual, leg, std::min(to - leg.start, legLength_));
    }
    return;
  }
  // Backward, the later leg first, so that the earlier one has the last word.
  for (int i = 1; i >= 0; --i) {
    Leg& leg = legs_[i];
    if (leg.start > from) continue;
    if (leg.end >= to) seek(visual, leg, std::max(to - leg.start, 0.0));
  }
}

void ScaleBreath::apply(engine::SceneObject* shown, const Leg& leg, float progress) {
  if (!shown) return;
  const float value =
      progress <= 0.0f ? leg.from : (progress == 1.0f ? leg.to : motion::lerpValue(leg.from, leg.to, progress));
  engine::Transform& transform = shown->transform();
  transform.setLocalScale({value, value, transform.localScale().z});
}

}  // namespace board
