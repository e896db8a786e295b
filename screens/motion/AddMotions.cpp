/*
 * Small motion components that change their object a little on each update and then remove
 * themselves, leaving the object in place. The rotation, scale and move components run while
 * isDong is true; once it is false, CanDestroy permits removal on the next update. Rotation and
 * scale start through afterDelay, whereas the moves start at once. AddTimeProgress moves nothing
 * itself and reports progress to a callback instead.
 */
#include "screens/motion/AddMotions.h"

#include <algorithm>
#include <cmath>

#include "core/schedule/DelayFunction.h"
#include "core/util/CommonFunction.h"
#include "platform/engine/Engine.h"
#include "screens/motion/MotionMath.h"

namespace {

// Runs fn on the component after delay seconds of scaled time, when the component still lives.
template <class C, class Fn>
void afterDelay(C& component, const char* key, float delay, Fn fn) {
  engine::Handle<C> self = &component;
  auto call = DelayFunction::VoidDelegate::keyed(&component, key, [self, fn] {
    if (C* c = self.get()) fn(*c);
  });
  // Without a scheduler the start is not lost: fn runs immediately and the delay is ignored.
  if (!DelayFunction::getInstance()) {
    fn(component);
    return;
  }
  DelayFunction::Static_RunFunctionForSeconds(call, &component.object(), delay);
}

}  // namespace

// --- AddLocalRotate

void AddLocalRotate::OnPlay(Vector3 from, Vector3 target, float time, float delay) {
  afterDelay(*this, "AddLocalRotate.begin", delay,
             [from, target, time](AddLocalRotate& self) { self.begin(from, target, time); });
}

void AddLocalRotate::begin(Vector3 from, Vector3 target, float time) {
  form = from;
  to = target;
  m_totlaTime = 0;
  isDong = true;
  CanDestroy = true;
  transform().setLocalRotation(form.z);
  // Progress per second, not degrees: a time of 0.5 gives 2, so a frame of 0.1 seconds adds 0.2 to
  // curr, or 18 degrees of a 90 degree turn.
  m_speed = 1 / time;
  if (time > 0) m_time = time;
}

void AddLocalRotate::update() {
  if (!isDong) {
    if (CanDestroy) engine::destroy(*this);
    return;
  }
  const float dt = engine::time::deltaTime();
  m_totlaTime += dt;
  isDong = m_time > m_totlaTime;
  // The last step sets progress to exactly 1, so a long frame cannot overshoot and rounding cannot
  // stop short of the target angle.
  curr = isDong ? curr + m_speed * dt : 1;
  const Vector3 angles = form + (to - form) * std::clamp(curr, 0.0f, 1.0f);
  transform().setLocalRotation(angles.z);
}

// --- AddLocalScale

AddLocalScale& AddLocalScale::Play(engine::SceneObject& object, float from, float target, float time, float delay) {
  auto& scale = object.addComponent<AddLocalScale>();
  scale.OnPlay(from, target, time, delay);
  return scale;
}

void AddLocalScale::OnPlay(float from, float target, float time, float delay) {
  afterDelay(*this, "AddLocalScale.begin", delay,
             [from, target, time](AddLocalScale& self) { self.begin(from, target, time); });
}

void AddLocalScale::begin(float from, float target, float time) {
  form = from;
  curr = from;
  to = target;
  m_totlaTime = 0;
  isDong = true;
  CanDestroy = true;
  m_base = transform().localScale();
  // A start scale of 0 would divide by zero, so ratio then keeps its old value.
  if (form != 0) ratio = to / form;
  // Returns before the division by time below.
  if (time <= 0) {
    isDong = false;
    engine::destroy(*this);
    return;
  }
  m_time = time;
  // Scale units per second, negative when shrinking: from 1 to 0.5 in 0.25 seconds gives -2.
  m_speed = (to - form) / time;
}

void AddLocalScale::update() {
  if (!isDong) {
    if (CanDestroy) engine::destroy(*this);
    return;
  }
  const float dt = engine::time::deltaTime();
  m_totlaTime += dt;
  isDong = m_time > m_totlaTime;
  // The final frame writes the target itself, which removes the accumulated rounding error of the
  // steps.
  curr = isDong ? curr + m_speed * dt : to;
  transform().setLocalScale({curr, curr, curr});
}

// --- AddMove

AddMove& AddMove::Play(engine::SceneObject& object, WardType _ward, float _distance, float time) {
  auto& move = object.addComponent<AddMove>();
  move.OnPlayByTime(_ward, _distance, time);
  return move;
}

void AddMove::OnPlayByTime(WardType _ward, float _distance, float time) {
  // A time of 0 starts nothing. A distance of -3 in 2 seconds passes a speed of -1.5; OnPlay
  // reverses the direction and drops both signs, giving 3 units at 1.5 per second.
  if (time != 0) OnPlay(_ward, _distance, _distance / time);
}

void AddMove::OnPlay(WardType _ward, float _distance, float _speed) {
  m_ward = _distance < 0 ? oppositeWard(_ward) : _ward;
  const float distance = std::fabs(_distance);
  m_transform = &transform();
  m_TmpDistanc = m_distance = distance;
  m_speed = std::fabs(_speed);
  isDong = distance > 0;
  CanDestroy = true;
}

bool AddMove::stepMove(float dt) {
  const float amount = motion_rules::takeStep(m_TmpDistanc, m_speed * dt);
  // m_TmpDistanc is the distance still to go; the move ends when it is used up, not after a set
  // time.
  if (m_TmpDistanc <= 0) isDong = false;
  // The mask keeps the index between 0 and 3 whatever value the direction holds.
  transform().setLocalPosition(transform().localPosition() + tower[static_cast<int>(m_ward) & 3] * amount);
  return isDong;
}

// The step that uses up the distance only clears isDong; the component is removed one update
// later.
void AddMove::update() {
  if (isDong)
    stepMove(engine::time::deltaTime());
  else if (CanDestroy)
    engine::destroy(*this);
}

// --- AddMove2

AddMove2& AddMove2::Play(engine::SceneObject& object, WardType _ward, const std::optional<motion::Curve>& curve,
                         float) {
  auto& move = object.addComponent<AddMove2>();
  move.m_ward = _ward;
  move.m_curve = curve;
  return move;
}

void AddMove2::update() {
  if (isDong) {
    const float dt = engine::time::deltaTime();
    m_curr += m_speed * dt;
    m_curveValue = CommonFunction::CurveValue(m_curve ? &*m_curve : nullptr, m_curr);
    stepMove(dt);
  } else if (CanDestroy) {
    engine::destroy(*this);
  }
}

// --- AddTimeProgress

void AddTimeProgress::OnPlay(float dur, std::function<void(float)> valueFunc, std::function<void()> finishFunc,
                             bool isReverse, bool isIngoreTime) {
  UpdateValueFunc = std::move(valueFunc);
  FinishFunc = std::move(finishFunc);
  m_isReverse = isReverse;
  m_isIngoreTime = isIngoreTime;
  // Depends on m_isIngoreTime, which must be set first so that start and progress are read from
  // the same clock.
  m_time = clock();
  // Keeps the divisor in update above zero; a duration of 0 or less becomes 1 second.
  m_duration = dur > 0 ? dur : 1;
}

double AddTimeProgress::clock() const {
  // Unscaled time keeps running while the game's time scale is 0, so such a progress continues
  // through a pause.
  return m_isIngoreTime ? engine::time::unscaledTime() : engine::time::time();
}

void AddTimeProgress::update() {
  // The callback doubles as the running flag: a component that has none removes itself on its
  // first update.
  if (!UpdateValueFunc) {
    engine::destroy(*this);
    return;
  }
  // Started at 10 with a duration of 4, the clock at 11 gives 0.25, or 0.75 when reversed.
  const float p = std::clamp(static_cast<float>((clock() - m_time) / m_duration), 0.0f, 1.0f);
  UpdateValueFunc(m_isReverse ? 1 - p : p);
  if (p < 1) return;
  // The end value, 1 or 0 when reversed, has already been reported when this runs.
  if (FinishFunc) FinishFunc();
  UpdateValueFunc = nullptr;
  engine::destroy(*this);
}
