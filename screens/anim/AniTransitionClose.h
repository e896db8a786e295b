#pragma once

#include "core/screens_api/AniTransitionClose.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/anim/IgnoreTransition.h"

namespace screens {

// The closing of a pop-up panel, added by code to the panel's object: Close(1, 0.7, 0.2) shrinks the panel
// from its current scale × 1 to × 0.7 while it fades out over 0.2 s of unscaled time; the frame after the
// value reached the target the panel's object is destroyed. Nothing stops a closing. A panel without a canvas
// group gets one.
class PanelClosing final : public AniTransitionClose {
 public:
  float m_CurrValue = 0.5f;
  float m_TargetValue = 1;
  float m_dur = 0.4f;  // not read
  engine::Vec3 m_baseScale{1, 1, 1};
  float speed = 0;
  float alphaSpeed = 0;
  engine::Handle<ui::CanvasGroup> canvasGroup;
  bool isUp = false;
  bool isUpdate = true;

  void Close(float _CurrValue, float _TargetValue, float _dur) override;
  void update() override;

  // Installs the factory through which core code adds this transition.
  static void installFactory();

 private:
  MarkedScales marked_;
};

// The panel's canvas group; one is added when it has none.
ui::CanvasGroup& canvasGroupOf(engine::SceneObject& panel);

}  // namespace screens
