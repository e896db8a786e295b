/*
 * Moves single board objects by adding frame time to a counter and turning the result into a
 * position. Three of the movers do this in update() and wait for a flag or a target point, while
 * the rocket mover and the single-axis mover register a step with DelayFunction and must take it
 * out again, at the end of the move or in onDestroy. The rocket itself just computes a target and
 * hands the flight to its spineMove. A start method fills in the path first and switches the
 * motion on last.
 */
#include "screens/motion/BoardMovers.h"

#include <cmath>
#include <numbers>

#include "board/GameControll.h"
#include "board/cells/components/useItemSpine.h"
#include "board/data/ConfigTime.h"
#include "core/schedule/DelayFunction.h"
#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Screen.h"

namespace {

constexpr float kCellHeight = 70;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Drops z, so a curve built from flattened points stays in the plane z = 0.
Vector3 flat(Vector3 v) {
  return {v.x, v.y, 0};
}

}  // namespace

// --- doMoveBybesizer

void doMoveBybesizer::doMoveToBezier2ByPosition(std::function<void(engine::SceneObject&)> callback, Vector3 start,
                                                Vector3 control, Vector3 end, float seconds) {
  // Two end points and one control point make the quadratic curve, so _pos2 is left alone.
  // isLocalPosition makes place() write local coordinates, which the points must therefore be
  // given in.
  _action = std::move(callback);
  _posStart = flat(start);
  _pos1 = flat(control);
  _posEnd = flat(end);
  totalTime = seconds;
  useBezier2 = true;
  isLocalPosition = true;
  startMove = true;
}

// Cubic counterpart with two control points. It clears isLocalPosition, so these points are taken
// as world coordinates.
void doMoveBybesizer::doMoveToBezier3ByPosition(std::function<void(engine::SceneObject&)> callback, Vector3 start,
                                                Vector3 first, Vector3 second, Vector3 end, float seconds) {
  _action = std::move(callback);
  _posStart = flat(start);
  _pos1 = flat(first);
  _pos2 = flat(second);
  _posEnd = flat(end);
  totalTime = seconds;
  useBezier2 = false;
  isLocalPosition = false;
  startMove = true;
}

void doMoveBybesizer::place(Vector3 p) {
  if (isLocalPosition)
    transform().setLocalPosition(p);
  else
    transform().setPosition(p);
}

// Turns elapsed time into the curve parameter: with totalTime 0.5 and 0.25 seconds elapsed, t is
// 0.5. With a totalTime of 0, a positive frame time is already past the end, so the object goes
// straight to _posEnd.
void doMoveBybesizer::update() {
  if (!startMove) return;
  startTime += engine::time::deltaTime();
  if (startTime <= totalTime) {
    const float t = startTime / totalTime;
    place(useBezier2 ? Commonfun::Bezier_2(_posStart, _pos1, _posEnd, t)
                     : Commonfun::Bezier_3(_posStart, _pos1, _pos2, _posEnd, t));
    return;
  }
  // Cleared before the callback runs, so a flag the callback sets on this component is not
  // overwritten afterwards.
  startMove = false;
  // The frame that passes totalTime has no valid t, so the end point is written directly instead
  // of being read from the curve.
  place(_posEnd);
  if (_action) _action(object());
}

// --- tianxiaoMove

Vector3 tianxiaoMove::Bezier_2(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  return Commonfun::Bezier_2(p0, p1, p2, t);
}

Vector3 tianxiaoMove::Bezier_3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  return Commonfun::Bezier_3(p0, p1, p2, p3, t);
}

void tianxiaoMove::doMoveBezier2(Vector3 start, Vector3 end, std::function<void()> callback) {
  posStart = start;
  posEnd = end;
  const GameControll* board = GameControll::instance();
  // Without a board the middle is taken as the zero vector, so a control point is still computed.
  pos1 = motion_rules::quadraticControl(start, board ? board->getmiddlePos() : Vector3{});
  _action = std::move(callback);
  startMove = true;
}

void tianxiaoMove::doMoveBezier3(Vector3 start, Vector3 end, std::function<void()> callback) {
  posStart = start;
  posEnd = end;
  // The table gives offsets, not points, hence the additions of start below. The struct is seeded
  // with the current control points, so a member that cubicOffsets left untouched would keep that
  // value.
  motion_rules::CubicOffsets offsets{pos1, pos2};
  motion_rules::cubicOffsets(motion_rules::directionCode(start, end), offsets);
  pos1 = start + offsets.first;
  pos2 = start + offsets.second;
  _action = std::move(callback);
  startMove = true;
}

void tianxiaoMove::updateRotateToMovepoint(Vector3 from, Vector3 to) {
  transform().setLocalRotation(motion_rules::faceAlong(from, to));
}

void tianxiaoMove::end() {
  startMove = false;
  engine::destroy(object());
  if (_action) _action();
}

void tianxiaoMove::update() {
  if (!startMove) return;
  const Vector3 here = transform().localPosition();
  // Measured from the position before this frame's move. An object that starts 40 units from
  // posEnd ends on its first update without moving, and one that ends here is not placed on posEnd
  // first.
  if (std::sqrt(sqrMagnitude(here - posEnd)) < 50) return end();
  startTime += engine::time::deltaTime();
  if (startTime > time) return end();
  const Vector3 next = Commonfun::Bezier_3(posStart, pos1, pos2, posEnd, startTime / time);
  transform().setLocalPosition(next);
  // Needs the position read before the move and the one just written. The heading is the direction
  // of this frame's step, not the direction to posEnd.
  updateRotateToMovepoint(here, next);
}

// --- spineMove

void spineMove::playAni(const std::string& aniName, Vector3 target, std::function<void()> callback) {
  useItemSpine* spine = _useItemSpine.get();
  // The animation may finish after this component is gone, so the continuation holds a handle and
  // looks the mover up again. The callback runs in either case, after domove when the mover still
  // exists.
  engine::Handle<spineMove> self = this;
  auto then = [self, target, callback = std::move(callback)] {
    if (spineMove* mover = self.get()) mover->domove(target);
    if (callback) callback();
  };
  // With no skeletal player there is nothing to wait for, so the flight and the callback start at
  // once.
  if (!spine) return then();
  spine->playAniNoDestory(aniName, then);
}

// The path starts at the object's current local position, so the object must be placed before this
// call. Both points are appended to posMoveList, and the distance is measured over the whole list.
// For speed, an m_RocketMove of 0.1 gives 70 / 0.1 = 700 units per second.
void spineMove::domove(Vector3 target) {
  posMoveList.push_back(transform().localPosition());
  posMoveList.push_back(target);
  MoveDistance = CommonFunction::NavDistance(posMoveList);
  const ConfigTime* times = ConfigTime::i();
  const float rocketTime = times ? times->m_RocketMove : 0;
  // No rocket time in the settings: the rocket is at the end of its path on its first step.
  moveSpeed = rocketTime > 0 ? kCellHeight / rocketTime : std::numeric_limits<float>::infinity();
  moving_ = true;
  DelayFunction::Static_RunFunctionLoopUpdate2(engine::Callback<>::bind(*this, &spineMove::moveStep), &object(), -1);
}

// Advances by distance, not by time fraction: at 700 units per second a 0.02 second frame adds 14
// units, and GetVector3ByDis turns the total into a point on the path.
void spineMove::moveStep() {
  _moveDistance += moveSpeed * engine::time::deltaTime();
  if (_moveDistance < MoveDistance) {
    transform().setLocalPosition(CommonFunction::GetVector3ByDis(posMoveList, _moveDistance));
    return;
  }
  // The last step usually overshoots the path length, so the final point is set exactly.
  transform().setLocalPosition(posMoveList.back());
  GameControll::GameBoomCount(-1);
  _moveDistance = 0;
  // Cleared here so that onDestroy, after the destroy below, does not remove the step a second
  // time.
  moving_ = false;
  DelayFunction::Static_RemoveRunFunctionLoopUpdate(engine::Callback<>::bind(*this, &spineMove::moveStep));
  engine::destroy(object());
}

void spineMove::onDestroy() {
  // Covers an object destroyed in mid-flight, whose step would otherwise still be registered.
  if (moving_) DelayFunction::Static_RemoveRunFunctionLoopUpdate(engine::Callback<>::bind(*this, &spineMove::moveStep));
}

// --- huojian1

void huojian1::SetInit(int cellX, int cellY, WardType ward, std::function<void()> callback) {
  // Must come first, because both the target below and domove's path start are read from this
  // position.
  transform().setLocalPosition(GameControll::getPositionByPoint(cellX, cellY, 0));
  const ui::ScreenSize screen = ui::screenSize();
  const Vector3 start = transform().localPosition();
  const float height = static_cast<float>(screen.height), width = static_cast<float>(screen.width);
  // Starting from the object's own place keeps the other axis unchanged: from (35, 100) on a
  // screen 1280 high, Up gives (35, 1380). A direction outside the four cases leaves the target at
  // the start.
  Vector3 target = start;
  switch (ward) {
    case WardType::Up:
      target.y += height;
      break;
    case WardType::Down:
      target.y -= height;
      break;
    case WardType::Left:
      target.x -= width;
      break;
    case WardType::Right:
      target.x += width;
      break;
  }
  if (spineMove* mover = _spineMove.get()) mover->domove(target);
  if (callback) callback();
}

// --- curveMovePos

engine::Callback<> curveMovePos::stepDelegate() {
  // Registration and removal both build their callback here, so they name the same object and
  // method.
  return engine::Callback<>::bind(*this, &curveMovePos::step);
}

curveMovePos& curveMovePos::Play(engine::SceneObject& object, int axis, float from, float to,
                                 const std::optional<motion::Curve>& curve, float seconds,
                                 std::function<void()> callback) {
  // A new component per call keeps its own curve, range and progress, so an x move and a y move
  // can run on one object together.
  auto& move = object.addComponent<curveMovePos>();
  move.m_posType = axis;
  move.form = from;
  move.to = to;
  move.m_curve = curve;
  move.FinishCallBack = std::move(callback);
  move.m_curr = 0;
  move.m_speed = CommonFunction::DurationToSpeed(seconds);
  DelayFunction::Static_RunFunctionLoopUpdate2(move.stepDelegate(), &object, -1);
  return move;
}

void curveMovePos::step() {
  m_curr += m_speed * engine::time::deltaTime();
  m_curveValue = CommonFunction::CurveValue(m_curve ? &*m_curve : nullptr, m_curr);
  // The curve value is a fraction of the range: from 100 to 300, a value of 0.25 gives 150. It is
  // not clamped here, so a curve that goes above 1 overshoots `to`.
  const float value = form + (to - form) * m_curveValue;
  // The current position is read again in each step and one axis replaced, which keeps what other
  // movers did to the other axes.
  Vector3 p = transform().localPosition();
  switch (m_posType) {
    case 1:
      p.x = value;
      break;
    case 2:
      p.y = value;
      break;
    case 3:
      p.z = value;
      break;
    default:
      p = {};
      break;
  }
  transform().setLocalPosition(p);
  // Tested after the position is written, so the step that passes 1 is still applied. The resting
  // place is the curve's value there, which is `to` if that value is 1.
  if (m_curr <= 1) return;
  if (FinishCallBack) FinishCallBack();
  DelayFunction::Static_RemoveRunFunctionLoopUpdate(stepDelegate());
  // Read again because the callback may have moved the object; its x and y are kept.
  p = transform().localPosition();
  transform().setLocalPosition({p.x, p.y, 0});
  engine::destroy(*this);
}

void curveMovePos::onDestroy() {
  // Also needed when the component is destroyed before its curve has ended.
  DelayFunction::Static_RemoveRunFunctionLoopUpdate(stepDelegate());
}

// --- GravitySystem

void GravitySystem::update() {
  const float dt = engine::time::deltaTime();
  if (isSetSpeed) {
    isSetSpeed = false;
    // Angles run from the positive y axis, so sine gives x and cosine gives y. 180 degrees is
    // straight down, and 150 degrees with force 400 gives about (200, -346). The flag is cleared
    // first, so the push is drawn once per request, even while no point is set.
    const float angle = static_cast<float>(engine::random::range(150, 210)) * kDegToRad;
    const float force = static_cast<float>(engine::random::range(300, 500));
    m_speedX = std::sin(angle) * force;
    m_speedY = std::cos(angle) * force;
  }
  engine::SceneObject* point = m_gravityPoint.get();
  if (!point) return;
  const Vector3 towards = point->transform().position() - transform().position();
  const float a = CommonFunction::XYToAngle({towards.x, towards.y}) * kDegToRad;
  // The pull adds to the speed instead of replacing it, so the first push bends gradually towards
  // the point.
  m_speedX += dt * std::sin(a) * m_g;
  m_speedY += dt * std::cos(a) * m_g;
  const Vector3 relative = point->transform().inverseTransformPoint(transform().position());
  const Vector3 step = motion_rules::limitGravityStep(relative, {m_speedX * dt, m_speedY * dt, 0}, type);
  // Lands when the step would cover the remaining distance: 10 units left and a step of 12 snaps
  // to the point.
  if (std::sqrt(sqrMagnitude(relative)) > std::sqrt(sqrMagnitude(step))) {
    transform().setLocalPosition(transform().localPosition() + step);
    return;
  }
  transform().setPosition(point->transform().position());
  // Clearing the point stops further movement. The speeds stay, so a later point continues with
  // them unless isSetSpeed is set again.
  m_gravityPoint.reset();
}
