#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/util/Vectors.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/motion/Curve.h"
#include "screens/motion/MotionMath.h"
#include "screens/motion/WardType.h"

class useItemSpine;

// Curved flights of the board's flying objects along a quadratic (local coordinates) or cubic (world
// coordinates) curve. When the elapsed time passes the flight time the object is put exactly on the end and
// the callback gets it. The elapsed time is not reset by a new start: one component serves one flight.
class doMoveBybesizer : public engine::Component {
 public:
  bool startMove = false;
  bool useBezier2 = true;
  Vector3 _posStart{};
  Vector3 _posEnd{};
  Vector3 _pos1{};
  Vector3 _pos2{};
  std::function<void(engine::SceneObject&)> _action;
  float startTime = 0;  // elapsed
  float totalTime = 0;
  bool isLocalPosition = false;

  // Points with z set to 0.
  void doMoveToBezier2ByPosition(std::function<void(engine::SceneObject&)> callback, Vector3 start, Vector3 control,
                                 Vector3 end, float seconds);
  void doMoveToBezier3ByPosition(std::function<void(engine::SceneObject&)> callback, Vector3 start, Vector3 first,
                                 Vector3 second, Vector3 end, float seconds);
  void update() override;

 private:
  void place(Vector3 p);
};

// The fire-special's mover: a cubic curve over `time` seconds in local coordinates, turned along its move;
// it ends (callback, object destroyed) within 50 units of the end or when the time is over.
class tianxiaoMove : public engine::Component {
 public:
  Vector3 posStart{};
  Vector3 posEnd{};
  Vector3 pos1{};
  Vector3 pos2{};
  std::function<void()> _action;
  float time = 1;
  float startTime = 0;  // elapsed
  bool startMove = false;

  static Vector3 Bezier_2(Vector3 p0, Vector3 p1, Vector3 p2, float t);
  static Vector3 Bezier_3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
  // The control point mirrored across the board's middle from the start's side.
  void doMoveBezier2(Vector3 start, Vector3 end, std::function<void()> callback);
  // Control points from the direction table (see motion_rules::cubicOffsets).
  void doMoveBezier3(Vector3 start, Vector3 end, std::function<void()> callback);
  // Turns the object about z along the move from `from` to `to` (0 facing up).
  void updateRotateToMovepoint(Vector3 from, Vector3 to);
  void update() override;

 private:
  void end();
};

// The rocket's mover: plays an animation on the piece's skeletal player, then runs along a straight path at
// one cell (70 units) per `ConfigTime.m_RocketMove` seconds; at the end of the path the board's blast counter
// goes down by one and the object is destroyed.
class spineMove : public engine::Component {
 public:
  engine::Handle<useItemSpine> _useItemSpine;
  float tatolTime = 2;  // not used
  float MoveDistance = 0;
  float _moveDistance = 0;
  float startTime = 0;  // not read
  float moveSpeed = 0;
  std::vector<Vector3> posMoveList;

  void playAni(const std::string& aniName, Vector3 target, std::function<void()> callback);
  void domove(Vector3 target);
  void onDestroy() override;

 private:
  void moveStep();
  bool moving_ = false;
};

// The rocket: a spineMove started from a board cell, one screen height or width away along a direction. The
// mover runs by itself, so SetInit's callback runs at once (nothing waits on the rocket's flight).
class huojian1 : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> m_rocket;       // not used
  engine::Handle<engine::SceneObject> m_translation;  // not used
  engine::Handle<spineMove> _spineMove;

  void SetInit(int cellX, int cellY, WardType ward, std::function<void()> callback);
  void Create(WardType) {}
};

// Moves one axis of the local position (1 x, 2 y, 3 z; any other code puts the whole position at 0) from
// `form` to `to` along a curve; at the end: the callback, local z 0, and the component removes itself.
class curveMovePos : public engine::Component {
 public:
  std::function<void()> FinishCallBack;
  std::optional<motion::Curve> m_curve;
  float form = 0;
  float to = 0;
  float m_curr = 0;
  float m_curveValue = 0;
  float m_speed = 1;
  int m_posType = 0;

  static curveMovePos& Play(engine::SceneObject& object, int axis, float from, float to,
                            const std::optional<motion::Curve>& curve, float seconds, std::function<void()> callback);
  void onDestroy() override;

 private:
  void step();
  engine::Callback<> stepDelegate();
};

using GravitySystemLimitType = motion_rules::GravityLimit;

// A fall towards a point: a random first push, then a pull towards the point, each step cut on the limited
// axes so that it never crosses the point; the object lands on the point and the point is cleared.
class GravitySystem : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> m_gravityPoint;
  GravitySystemLimitType type = GravitySystemLimitType::LimitY;
  float m_g = 1;
  float m_speedX = 0;
  float m_speedY = 0;
  float m_gX = 0;  // not used
  float m_gY = 0;  // not used
  bool isSetSpeed = false;

  void update() override;
};
