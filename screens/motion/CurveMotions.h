#pragma once

#include <functional>
#include <optional>

#include "core/util/Vectors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/motion/Curve.h"
#include "screens/motion/WardType.h"

namespace ui {
class Image;
class CanvasGroup;
}  // namespace ui

// The curve motions: a progress from 0 past 1 at 1 / duration per second of scaled time (a negative
// duration counts as one second, zero ends on the first step), shaped by a keyframe curve (none: the
// clamped progress itself) and applied by the member. The step runs in the scheduler's per-frame pass,
// owned by the component's object; starting again while it runs continues in the running step with the new
// values. The step stops on the first frame the progress passes 1, after applying the curve's value at 1.
// Without a scheduler in the scene nothing moves.
class CurveMotion : public engine::Component {
 public:
  std::optional<motion::Curve> m_curve;
  float m_curr = 0;
  float m_curveValue = 0;
  float m_speed = 1;

  bool isRunning() const;
  void onDestroy() override;

 protected:
  // Stores the duration's speed, resets the progress unless told not to, and registers the step.
  void startCurve(float duration, bool resetProgress = true);
  // Advances the progress by this frame; the shaped value of the given curve (the member's own by default).
  float advance();
  float shaped(const std::optional<motion::Curve>& curve) const;
  bool passedEnd() const { return m_curr > 1; }
  void stopCurve();
  // One frame of the member.
  virtual void step() = 0;

 private:
  void runStep();
};

// Fades an image: colour (1, 1, 1, v).
class CurveAlpha : public CurveMotion {
 public:
  engine::Handle<ui::Image> m_image;

  void OnPlay(const std::optional<motion::Curve>& _curve, ui::Image* _image, float _duration);
  // The same on the image set on the template.
  void OnPlay1(const std::optional<motion::Curve>& _curve, float _duration);

 protected:
  void step() override;
};

// Fades the object's canvas group (one is added when the object has none). A second Play restarts the fade.
class CurveCabvasGroupAlpha : public CurveMotion {
 public:
  engine::Handle<ui::CanvasGroup> canvasGroup;

  void Play(const std::optional<motion::Curve>& _curve, float _dur);

 protected:
  void step() override;
};

// World position form + (to - form) * v (not clamped). The first step after the first OnPlay1 activates the
// object; a hide time above 0 deactivates it that many seconds after OnPlay1, whether or not it still moves.
class CurveMove : public CurveMotion {
 public:
  float m_duration = 2;
  Vector3 form{0, 0, 0};
  Vector3 to{1, 1, 1};
  bool isShow = true;

  void OnPlay1(Vector3 _form, Vector3 _to, const std::optional<motion::Curve>& _curve, float _duration,
               float _hideTime);
  // Does nothing.
  void OnPlay(Vector3 _form, Vector3 _to, float delay);

 protected:
  void step() override;
};

// Local scale (v, v, 1).
class CurveScale : public CurveMotion {
 public:
  void OnPlay(const std::optional<motion::Curve>& _curve, float _duration);

 protected:
  void step() override;
};

// Moves the local position by the change of the curves' values since the last step, so the curves give the
// displacement from where the object stood at the start and other motions add up with it.
class CurveTranslation : public CurveMotion {
 public:
  std::optional<motion::Curve> m_curveX;
  std::optional<motion::Curve> m_curveY;
  float m_curveValueX = 0;
  float m_curveValueY = 0;
  float offsetX = 0;
  float AccOffsetX = 0;
  float offsetY = 0;
  float AccOffsetY = 0;
  WardType m_ward = WardType::Up;
  std::function<void()> _callAction;

  CurveTranslation() { m_speed = 0.5f; }

  void OnPlay(const std::optional<motion::Curve>& curveX, const std::optional<motion::Curve>& curveY, float dur);
  void OnPlayX(const std::optional<motion::Curve>& curveX, float dur);
  void OnPlayY(const std::optional<motion::Curve>& curveY, float dur);
  // Along a direction; at the end the callback runs and the whole object is destroyed.
  void OnPlayWard(const std::optional<motion::Curve>& curve, WardType ward, float dur,
                  std::function<void()> callBackAction);

 protected:
  void step() override;

 private:
  enum class Mode { Both, X, Y, Ward };
  Mode mode_ = Mode::Both;
};

// A one-off move from form to to: in world space, or in local space facing the motion (z rotation 0 facing
// up). At the end the callback runs and the component removes itself (the object stays).
class AddCurveMove : public CurveMotion {
 public:
  std::function<void()> FinishCallBack;
  Vector3 form{0, 0, 0};
  Vector3 to{1, 1, 1};

  static AddCurveMove& Play(engine::SceneObject& object, Vector3 _form, Vector3 _to,
                            const std::optional<motion::Curve>& _curve, float _duration, std::function<void()> CallBack,
                            bool isWroldPos);
  void OnPlay(Vector3 _form, Vector3 _to, const std::optional<motion::Curve>& _curve, float _duration,
              std::function<void()> CallBack, bool isWroldPos);

 protected:
  void step() override;

 private:
  bool worldPosition_ = true;
};
