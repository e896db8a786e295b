/*
 * Small per-frame movers that write their own transform. The locks and MoveTarget look up their
 * target anew each frame and do nothing without one, while MoveLoop and MoveWard track a distance
 * that counts up in the first and down in the second.
 */
#include "screens/motion/LocksAndMovers.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "screens/motion/MotionMath.h"

void LockPosition::update() {
  engine::SceneObject* target = m_target.get();
  if (!target) return;
  Vector3 p = transform().localPosition();
  p.y = target->transform().localPosition().y;
  transform().setLocalPosition(p);
}

void LockScale::update() {
  if (engine::SceneObject* target = m_target.get())
    transform().setLocalScale({1 / target->transform().localScale().z, 2.2f, 1});
}

void InverseRotate::update() {
  if (engine::SceneObject* target = m_target.get()) transform().setLocalRotation(-target->transform().localRotation());
}

void MoveLoop::start() {
  m_TmpDistanc = 0;
  m_baseX = transform().localPosition().x;
}

void MoveLoop::update() {
  m_TmpDistanc += m_Speed * engine::time::deltaTime();
  // Subtracting the length keeps the overshoot: 100.2 of 100 goes on from 0.2, so the pace stays
  // even.
  if (m_TmpDistanc > m_LoopDistan) m_TmpDistanc -= m_LoopDistan;
  transform().setLocalPosition({m_baseX - m_TmpDistanc, transform().localPosition().y, 0});
}

void MoveTarget::update() {
  engine::SceneObject* target = m_target.get();
  if (!target) return;
  const Vector3 here = transform().position();
  const Vector3 goal = target->transform().position() + Vector3{0, 0.02f, 0};
  // A frame of 0.02 s covers a tenth of the gap; the clamp makes frames over 0.2 s land on the
  // goal, not beyond.
  transform().setPosition(here + (goal - here) * std::clamp(engine::time::deltaTime() * 5, 0.0f, 1.0f));
}

void MoveWard::ReSet() {
  m_TmpDistanc = m_distance;
  isDong = m_distance > 0;
}

void MoveWard::update() {
  if (!isDong) return;
  const float amount = motion_rules::takeStep(m_TmpDistanc, m_speed * engine::time::deltaTime());
  if (m_TmpDistanc <= 0) isDong = false;
  transform().setLocalPosition(transform().localPosition() + tower[static_cast<int>(m_ward) & 3] * amount);
}
