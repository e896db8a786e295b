/*
 * Shows a score on a label: init restarts the fade-in and growth from nothing and schedules
 * fadeOut.
 */
#include "screens/motion/ItemScore.h"

#include <string>

#include "core/schedule/DelayFunction.h"
#include "platform/motion/EngineTweens.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kShownScale = 0.55f;
constexpr float kFadeOutAfter = 0.8f;

}  // namespace

void ItemScore::init(int score) {
  ui::Text* label = scoreText.get();
  if (!label) return;
  label->setText(std::to_string(score));
  // Tweens left from an earlier showing would fight the new ones over colour and scale.
  motion::killTweensOf(*label);
  motion::killTweensOf(label->object());
  label->setColor({255, 255, 255, 0});
  motion::play(motion::fade(*label, 1.0f, kFadeTime));
  label->transform().setLocalScale({0, 0, 0});
  motion::play(motion::scale(label->object(), kShownScale, kFadeTime));
  // The number stands at full strength from 0.3 s to 0.8 s and is gone at 1.1 s.
  DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::bind(*this, &ItemScore::fadeOut), &object(),
                                              kFadeOutAfter);
}

void ItemScore::fadeOut() {
  if (ui::Text* label = scoreText.get()) motion::play(motion::fade(*label, 0.0f, kFadeTime));
}
