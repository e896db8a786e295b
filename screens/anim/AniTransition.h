#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/anim/IgnoreTransition.h"

// The opening of a pop-up panel, on the panel's template: each time the panel is enabled it fades in from
// alpha 0 over 0.13 s while its scale grows from 0.7 past the target to exactly 1.05 × target, then settles
// back at a quarter of the speed to exactly the target. It runs on unscaled time, so panels open while the
// game is paused. A panel without a canvas group gets one. Finished, it idles on the panel.
class AniTransition : public engine::Component {
 public:
  static constexpr float kOvershoot = 1.05f;

  float m_CurrValue = 0.7f;
  float m_TargetValue = 1;
  float m_dur = 0.2f;  // not read: Open takes its own duration
  bool inShowMid = false;
  engine::Vec3 m_baseScale{1, 1, 1};
  float speed = 0;
  float alphaSpeed = 0;
  bool isEnable = false;
  engine::Handle<ui::CanvasGroup> canvasGroup;
  bool isUp = false;
  bool isUpdate = true;

  void onEnable() override;
  void update() override;

  // Starts the opening from _CurrValue to _TargetValue (factors of m_baseScale); the alpha takes _dur.
  void Open(float _CurrValue, float _TargetValue, float _dur);

  const screens::MarkedScales& marked() const { return marked_; }

 private:
  screens::MarkedScales marked_;
};
