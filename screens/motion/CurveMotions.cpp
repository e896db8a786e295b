/*
 * Plays curves over time on an object's alpha, scale or position. The play methods store their
 * curve and targets and call startCurve, which registers runStep with DelayFunction; runStep calls
 * the derived step(), which advances the progress, applies the curve value and stops once the end
 * is passed. Progress, speed and current value live in the shared base, so one component plays one
 * curve run at a time. Most motions leave the object as it stands at the end, but a Ward
 * translation destroys the object and AddCurveMove removes itself.
 */
#include "screens/motion/CurveMotions.h"

#include "core/schedule/DelayFunction.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "screens/motion/MotionMath.h"

namespace {

// Starting, querying and stopping must name the same object and method, so the delegate is built
// in one place.
DelayFunction::VoidDelegate stepOf(CurveMotion& motion, void (CurveMotion::*method)()) {
  return DelayFunction::VoidDelegate::bind(motion, method);
}

}  // namespace

bool CurveMotion::isRunning() const {
  // Binding needs a non-const object; the delegate is used here just to look up the registration.
  return DelayFunction::Static_IsRunFunctionLoopUpdate(stepOf(const_cast<CurveMotion&>(*this), &CurveMotion::runStep));
}

void CurveMotion::onDestroy() {
  // Takes the step out of the loop when the component goes away before its curve has ended.
  stopCurve();
}

void CurveMotion::startCurve(float duration, bool resetProgress) {
  // Without the reset, a new call continues from the progress reached so far, at the speed of the
  // new duration.
  if (resetProgress) m_curr = 0;
  m_speed = CommonFunction::DurationToSpeed(duration);
  DelayFunction::Static_RunFunctionLoopUpdate2(stepOf(*this, &CurveMotion::runStep), &object(), -1);
}

float CurveMotion::advance() {
  // Progress is a fraction of the run: a speed of 0.5 and a 0.1 second frame add 0.05. It is not
  // clamped, so the last step can evaluate the curve slightly past 1.
  m_curr += m_speed * engine::time::deltaTime();
  m_curveValue = shaped(m_curve);
  return m_curveValue;
}

// Evaluates at the current m_curr, so progress must be advanced first. An absent curve is passed
// on as a null pointer.
float CurveMotion::shaped(const std::optional<motion::Curve>& curve) const {
  return CommonFunction::CurveValue(curve ? &*curve : nullptr, m_curr);
}

void CurveMotion::stopCurve() {
  DelayFunction::Static_RemoveRunFunctionLoopUpdate(stepOf(*this, &CurveMotion::runStep));
}

void CurveMotion::runStep() {
  // A fixed method to bind, behind which the derived class's step() is chosen.
  step();
}

// --- CurveAlpha

void CurveAlpha::OnPlay(const std::optional<motion::Curve>& _curve, ui::Image* _image, float _duration) {
  m_image = _image;
  OnPlay1(_curve, _duration);
}

// Keeps the image that is already set, for callers that replace just the curve and the duration.
void CurveAlpha::OnPlay1(const std::optional<motion::Curve>& _curve, float _duration) {
  m_curve = _curve;
  startCurve(_duration);
}

void CurveAlpha::step() {
  const float v = advance();
  // The whole colour is built from the alpha value, so a tint on the image is not kept. If the
  // image is gone, progress still runs to its end and the step is removed.
  if (ui::Image* image = m_image.get()) image->setColor(motion_rules::whiteWithAlpha(v));
  if (passedEnd()) stopCurve();
}

// --- CurveCabvasGroupAlpha

void CurveCabvasGroupAlpha::Play(const std::optional<motion::Curve>& _curve, float _dur) {
  // Uses the object's existing group if it has one and adds one otherwise; later plays reuse the
  // handle.
  if (!canvasGroup) {
    ui::CanvasGroup* group = getComponent<ui::CanvasGroup>();
    canvasGroup = group ? group : &object().addComponent<ui::CanvasGroup>();
  }
  m_curve = _curve;
  startCurve(_dur);
}

void CurveCabvasGroupAlpha::step() {
  const float v = advance();
  if (ui::CanvasGroup* group = canvasGroup.get()) group->alpha = v;
  if (passedEnd()) stopCurve();
}

// --- CurveMove

void CurveMove::OnPlay1(Vector3 _form, Vector3 _to, const std::optional<motion::Curve>& _curve, float _duration,
                        float _hideTime) {
  form = _form;
  to = _to;
  m_curve = _curve;
  startCurve(_duration);
  // The hide timer runs beside the curve and does not wait for it: a duration of 2 with a hide
  // time of 1 hides the object halfway. Zero or less sets no timer.
  if (_hideTime > 0) {
    // The object may be destroyed before the timer fires, so the delegate holds a handle.
    engine::Handle<engine::SceneObject> self = &object();
    auto hide = DelayFunction::VoidDelegate::keyed(&object(), "CurveMove.hide", [self] {
      if (engine::SceneObject* o = self.get()) o->setActive(false);
    });
    DelayFunction::Static_RunFunctionForSeconds(hide, &object(), _hideTime);
  }
}

void CurveMove::OnPlay(Vector3, Vector3, float) {}

void CurveMove::step() {
  // A one-time request to show the object, used up by the first step after it is set.
  if (isShow) {
    isShow = false;
    object().setActive(true);
  }
  const float v = advance();
  // With x from 10 to 30, a curve value of 0.5 gives 20; values outside 0 to 1 go beyond the two
  // points.
  transform().setPosition(form + (to - form) * v);
  if (passedEnd()) stopCurve();
}

// --- CurveScale

void CurveScale::OnPlay(const std::optional<motion::Curve>& _curve, float _duration) {
  m_curve = _curve;
  startCurve(_duration);
}

void CurveScale::step() {
  const float v = advance();
  // The curve value is the scale itself, not a factor on the earlier scale.
  transform().setLocalScale({v, v, 1});
  if (passedEnd()) stopCurve();
}

// --- CurveTranslation

void CurveTranslation::OnPlay(const std::optional<motion::Curve>& curveX, const std::optional<motion::Curve>& curveY,
                              float dur) {
  m_curveX = curveX;
  m_curveY = curveY;
  // The offsets record how much of the curve has already been applied, so a new run must start
  // them at 0.
  offsetX = 0;
  offsetY = 0;
  mode_ = Mode::Both;
  startCurve(dur);
}

void CurveTranslation::OnPlayX(const std::optional<motion::Curve>& curveX, float dur) {
  m_curveX = curveX;
  offsetX = 0;
  mode_ = Mode::X;
  startCurve(dur);
}

void CurveTranslation::OnPlayY(const std::optional<motion::Curve>& curveY, float dur) {
  m_curveY = curveY;
  offsetY = 0;
  mode_ = Mode::Y;
  startCurve(dur);
}

void CurveTranslation::OnPlayWard(const std::optional<motion::Curve>& curve, WardType ward, float dur,
                                  std::function<void()> callBackAction) {
  m_curveX = curve;
  m_ward = ward;
  _callAction = std::move(callBackAction);
  offsetX = 0;
  mode_ = Mode::Ward;
  startCurve(dur);
}

void CurveTranslation::step() {
  // Advances by hand instead of through advance(), because the curves are in m_curveX and
  // m_curveY, not in m_curve.
  m_curr += m_speed * engine::time::deltaTime();
  Vector3 p = transform().localPosition();
  if (mode_ != Mode::Y) m_curveValueX = shaped(m_curveX);
  if (mode_ == Mode::Both || mode_ == Mode::Y) m_curveValueY = shaped(m_curveY);
  // Curve values are total displacements, so a step adds just the change: values 3 and then 5 move
  // the object by 3 and then 2. Movement from elsewhere between steps is therefore kept.
  const float dx = m_curveValueX - offsetX;
  const float dy = m_curveValueY - offsetY;
  switch (mode_) {
    case Mode::Both:
      p.x += dx;
      p.y += dy;
      // The running totals are kept in this mode alone, and OnPlay does not reset them.
      AccOffsetX += dx;
      AccOffsetY += dy;
      offsetX = m_curveValueX;
      offsetY = m_curveValueY;
      break;
    case Mode::X:
      p.x += dx;
      offsetX = m_curveValueX;
      break;
    case Mode::Y:
      p.y += dy;
      offsetY = m_curveValueY;
      break;
    case Mode::Ward:
      // One curve gives the distance and the ward gives the direction, so the X fields serve both
      // axes here.
      p = p + wardVector(m_ward) * dx;
      offsetX = m_curveValueX;
      break;
  }
  transform().setLocalPosition(p);
  if (!passedEnd()) return;
  stopCurve();
  // The last displacement has been applied and the step removed before the callback runs; then the
  // whole object goes, not just this component.
  if (mode_ == Mode::Ward) {
    if (_callAction) _callAction();
    engine::destroy(object());
  }
}

// --- AddCurveMove

AddCurveMove& AddCurveMove::Play(engine::SceneObject& object, Vector3 _form, Vector3 _to,
                                 const std::optional<motion::Curve>& _curve, float _duration,
                                 std::function<void()> CallBack, bool isWroldPos) {
  // Each call adds its own component, which step() removes again when the move is done.
  auto& move = object.addComponent<AddCurveMove>();
  move.OnPlay(_form, _to, _curve, _duration, std::move(CallBack), isWroldPos);
  return move;
}

void AddCurveMove::OnPlay(Vector3 _form, Vector3 _to, const std::optional<motion::Curve>& _curve, float _duration,
                          std::function<void()> CallBack, bool isWroldPos) {
  form = _form;
  to = _to;
  m_curve = _curve;
  FinishCallBack = std::move(CallBack);
  worldPosition_ = isWroldPos;
  startCurve(_duration);
}

void AddCurveMove::step() {
  const float v = advance();
  const Vector3 target = CommonFunction::Vector3Lerp(form, to, v);
  if (worldPosition_) {
    transform().setPosition(target);
  } else {
    // The turn is computed before the move, while the transform still holds the position from
    // before this step.
    transform().setRotation(motion_rules::faceAlong(transform().position(), target));
    // The path sets x and y; the object keeps its own local z.
    transform().setLocalPosition({target.x, target.y, transform().localPosition().z});
  }
  if (!passedEnd()) return;
  if (FinishCallBack) FinishCallBack();
  stopCurve();
  // Removes this component and leaves the object at its last position.
  engine::destroy(*this);
}
