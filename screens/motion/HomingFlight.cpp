/*
 * Steers an object to its target frame by frame and hands it to the effect pool on arrival. OnPlay
 * sets the target and the starting rates; update then turns, speeds up and steps until the rest of
 * the way fits into one step, and calls arrive. A cleared target handle is what makes the flight
 * idle. MoveImage builds the same command name that arrive dispatches, so the two must stay in
 * step.
 */
#include "screens/motion/HomingFlight.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/data/Tool.h"
#include "core/events/DispathMethod.h"
#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/motion/MotionMath.h"

namespace {

std::string withoutClone(std::string name) {
  static const std::string kClone = "(Clone)";
  // The search starts over after each cut, so "Star(Clone)(Clone)" becomes "Star".
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  return name;
}

}  // namespace

void LookAtMoveSystem::OnPlay(float angle, engine::Transform* target, float rotateSpeed, float speed, float acc) {
  transform().setLocalRotation(angle);
  m_gravityPoint = target ? &target->object() : nullptr;
  MoveSpeed = speed;
  RotateSpeed = rotateSpeed;
  Acc = acc;
  TotalRotate = 0;
  // The turning side comes from the start position, so the object must be in place before OnPlay.
  IsClockwise = transform().position().x < 0.1f;
}

void LookAtMoveSystem::setYuanPos(Vector3 stPos, Vector3 enPos) {
  startFirePos = stPos;
  endFriePos = enPos;
  _centerPos = (stPos + enPos) * 0.5f;
}

void LookAtMoveSystem::update() {
  engine::SceneObject* point = m_gravityPoint.get();
  if (!point) return;
  const float dt = engine::time::deltaTime();
  engine::Transform& target = point->transform();

  m_TargetValue = -CommonFunction::PostionToAngle2(&target, &transform());
  const float turnStep = dt * RotateSpeed;
  TotalRotate += turnStep;
  const motion_rules::HomingTurn turn =
      motion_rules::homingTurn(transform().localRotation(), m_TargetValue, turnStep, TotalRotate, IsClockwise);
  transform().setLocalRotation(turn.rotation);
  isNeedAcc = turn.snapped;

  const Vector3 p = CommonFunction::InverseTransformPoint(&target, &transform());
  // Sitting on the target makes b zero: the growth factors then use a small floor instead of dividing by 0.
  const float b = std::sqrt(p.x * p.x + p.y * p.y);
  const float divisor = std::max(b, motion_rules::kHomingMinDistance);
  // The factors apply once per frame and compound: at a distance of 100 the turn rate grows by 1.1
  // and, when facing the target, the acceleration by 1.5.
  RotateSpeed *= 1 + 10 / divisor;
  if (isNeedAcc && b < 500) Acc *= 1 + 50 / divisor;
  if (!isAngleToMove) MoveSpeed += Acc * dt;
  const float step = MoveSpeed * dt;

  // At speed 600 and a frame of 0.02 s the step is 12, so a distance of 12 or less arrives instead
  // of flying past.
  if (b > step) {
    const Vector3 move = transform().up() * step;
    if (isAngleToMove) {
      if (engine::Transform* child = transform().child(0); child && child->child(0)) {
        const Vector3 from = transform().localPosition();
        child->child(0)->setRotation(motion_rules::faceAlong(from, from + move));
      }
    }
    transform().setLocalPosition(transform().localPosition() + move);
    return;
  }
  arrive();
}

void LookAtMoveSystem::arrive() {
  engine::SceneObject& self = object();
  // The handlers and callbacks below may destroy the object, so the pool call goes through this
  // handle.
  engine::Handle<engine::SceneObject> alive = &self;
  DispathMethod::dispathEvent(std::string(EntryPool) + std::to_string(self.instanceId()), std::any(&self));
  if (isAngleToMove && _completeAction) {
    // The callback is moved out and its field emptied before the call, so one that it sets for a
    // later flight isn't wiped.
    auto action = std::move(_completeAction);
    _completeAction = nullptr;
    action();
  }
  if (m_funtionFinish) {
    auto action = std::move(m_funtionFinish);
    m_funtionFinish = nullptr;
    action(finish.get());
  }
  m_gravityPoint.reset();
  if (engine::SceneObject* still = alive.get()) Tool::Instance()->setObjToObjPool(withoutClone(still->name()), still);
}

std::string MoveImage::entryCommand() const {
  return std::string(LookAtMoveSystem::EntryPool) + std::to_string(object().instanceId());
}

void MoveImage::SetImage(const std::string& spriteId) {
  Commonfun::SetSprite(m_Image.get(), spriteId);
}

void MoveImage::awake() {
  if (ui::Image* image = m_Image.get()) m_imageRectTransform = image->getComponent<ui::RectTransform>();
}

void MoveImage::onDestroy() {
  DispathMethod::removeEvent(entryCommand());
}
