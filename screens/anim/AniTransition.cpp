/*
 * Plays a panel's opening on each enable: Open sets the start state and speeds, and update moves
 * scale and alpha each frame, first to a peak beyond the target, then back to it. The flags
 * isUpdate, inShowMid and isUp hold the phase.
 */
#include "screens/anim/AniTransition.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "screens/anim/AniTransitionClose.h"

void AniTransition::onEnable() {
  // The panel's current scale is not read, so what an earlier opening left behind does not add up.
  m_baseScale = {1, 1, 1};
  Open(0.7f, 1.0f, 0.13f);
}

void AniTransition::Open(float _CurrValue, float _TargetValue, float _dur) {
  ui::CanvasGroup& group = screens::canvasGroupOf(object());
  canvasGroup = &group;
  group.alpha = 0;
  m_CurrValue = _CurrValue;
  m_TargetValue = _TargetValue;
  // For 0.7 to 1 in 0.13 s the scale moves about 2.31 per second and alpha about 7.69. A duration
  // of 0 gives speed 0, which update treats as already finished.
  speed = _dur > 0 ? std::fabs(_TargetValue - _CurrValue) / _dur : 0;
  alphaSpeed = _dur > 0 ? 1 / _dur : 0;
  transform().setLocalScale(m_baseScale * _CurrValue);
  marked_.collect(object());
  isUpdate = true;
  inShowMid = false;
  isUp = _CurrValue < _TargetValue;
}

void AniTransition::update() {
  if (!isUpdate) return;
  const float dt = engine::time::unscaledDeltaTime();
  if (ui::CanvasGroup* group = canvasGroup.get()) group->alpha = std::min(1.0f, group->alpha + alphaSpeed * dt);
  m_CurrValue += isUp ? speed * dt : -speed * dt;
  if (speed <= 0) {
    // Nothing to travel: the opening ends at its target, shown.
    m_CurrValue = m_TargetValue;
    if (ui::CanvasGroup* group = canvasGroup.get()) group->alpha = 1;
    isUpdate = false;
  } else if (!inShowMid) {
    // With target 1 the peak is 1.05. Growing by 0.35 takes about 0.15 s, and the return of 0.05
    // at a quarter of the speed about 0.09 s.
    const float peak = kOvershoot * m_TargetValue;
    if (isUp ? m_CurrValue > peak : m_CurrValue <= peak) {
      m_CurrValue = peak;
      inShowMid = true;
      isUp = !isUp;
      speed /= 4;
    }
  } else if (isUp ? m_CurrValue > m_TargetValue : m_CurrValue <= m_TargetValue) {
    m_CurrValue = m_TargetValue;
    isUpdate = false;
  }
  // Also runs in the update that ends the opening, so the exact target is what remains applied.
  marked_.apply(object(), m_baseScale, m_CurrValue);
}
