#pragma once

#include <array>

#include "core/util/Vectors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "screens/motion/WardType.h"

// Locks: once per frame, while the target is set (a destroyed target counts as unset). Transforms turn about z
// only, so rotation locks act on z.
class LockAN : public engine::Component {};

// Its local y follows the target's local y.
class LockPosition : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> m_target;
  void update() override;
};

// Its local scale is (1 / the target's local scale z, 2.2, 1).
class LockScale : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> m_target;
  void update() override;
};

// Its local rotation is the target's, negated.
class InverseRotate : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> m_target;
  void update() override;
};

// Would turn to face the main camera; the scene has no camera, so it does nothing.
class LookatCamera : public engine::Component {
 public:
  Vector3 Tmp{};
};

// Slides left by up to m_LoopDistan at m_Speed units per second from its start x and jumps back, endlessly.
class MoveLoop : public engine::Component {
 public:
  WardType m_Ward = WardType::Left;  // not used: the move is always towards -x
  float m_LoopDistan = 100;
  float m_Speed = 20;
  float m_TmpDistanc = 0;
  float m_baseX = 0;

  void start() override;
  void update() override;
};

// Eases its world position towards a point just above the target's.
class MoveTarget : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> m_target;

  void OnPlay(engine::SceneObject* _target) { m_target = _target; }
  void update() override;
};

// A straight move of m_distance along m_ward at m_speed, ending exactly after the distance; the component stays.
class MoveWard : public engine::Component {
 public:
  WardType m_ward = WardType::Up;
  float m_distance = 0;
  float m_speed = 0;
  bool isDong = false;
  float m_TmpDistanc = 0;
  std::array<Vector3, 4> tower = kWardVectors;

  void ReSet();
  void start() override { ReSet(); }
  void update() override;
};
