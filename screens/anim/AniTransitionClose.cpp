/*
 * Shrinks and fades a panel, then destroys it. Close records the start state and speeds, update
 * advances them each frame, and installFactory lets core code add the component through its base
 * type.
 */
#include "screens/anim/AniTransitionClose.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace screens {

ui::CanvasGroup& canvasGroupOf(engine::SceneObject& panel) {
  if (ui::CanvasGroup* group = panel.getComponent<ui::CanvasGroup>()) return *group;
  return panel.addComponent<ui::CanvasGroup>();
}

void PanelClosing::Close(float _CurrValue, float _TargetValue, float _dur) {
  ui::CanvasGroup& group = canvasGroupOf(object());
  canvasGroup = &group;
  group.alpha = 1;
  m_CurrValue = _CurrValue;
  m_TargetValue = _TargetValue;
  // Close(1, 0.7, 0.2) gives a scale speed of 1.5 and an alpha speed of 5 per second, so both
  // finish together.
  speed = _dur > 0 ? std::fabs(_TargetValue - _CurrValue) / _dur : 0;
  alphaSpeed = _dur > 0 ? 1 / _dur : 0;
  // Starting from the current scale avoids a jump when an opening is still running: a panel at
  // 1.05 shrinks to 0.735.
  m_baseScale = transform().localScale();
  marked_.collect(object());
  isUp = _TargetValue > _CurrValue;
}

void PanelClosing::update() {
  // Destruction waits for the update after the final value was applied. It takes the whole panel
  // object, not just this component.
  if (!isUpdate) {
    engine::destroy(object());
    return;
  }
  const float dt = engine::time::unscaledDeltaTime();
  if (ui::CanvasGroup* group = canvasGroup.get()) group->alpha = std::max(0.0f, group->alpha - alphaSpeed * dt);
  m_CurrValue += isUp ? speed * dt : -speed * dt;
  // Speed is 0 for a zero duration, for equal values, or if Close was never called; the first
  // update then finishes and the next one destroys the panel.
  if (speed <= 0 || (isUp ? m_CurrValue > m_TargetValue : m_CurrValue <= m_TargetValue)) {
    m_CurrValue = m_TargetValue;
    isUpdate = false;
  }
  marked_.apply(object(), m_baseScale, m_CurrValue);
}

void PanelClosing::installFactory() {
  AniTransitionClose::SetFactory(
      [](engine::SceneObject& panel) -> AniTransitionClose& { return panel.addComponent<PanelClosing>(); });
}

}  // namespace screens
