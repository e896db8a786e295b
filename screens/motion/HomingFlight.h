#pragma once

#include <functional>
#include <string>

#include "core/util/Vectors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace ui {
class Image;
class RectTransform;
class Sprite;
}  // namespace ui

class CurveMove;
class CurveScale;
class CurveAlpha;

// The homing flight: each frame it turns towards its target at a turn rate that grows as it closes in,
// speeds up, and moves along its up axis; when the remaining distance (in the target's plane) is no more
// than the frame's step it has arrived: it sends "EntryPool" + its object's id with the object, runs the
// completion callback (only with isAngleToMove) and the finish callback once each, stops, and goes back to
// the effect pool named after its object without "(Clone)". A flight whose target is gone stops where it is.
class LookAtMoveSystem : public engine::Component {
 public:
  static constexpr const char* EntryPool = "EntryPool";

  engine::Handle<engine::SceneObject> m_gravityPoint;  // the target; none means idle
  float MoveSpeed = 10;
  float RotateSpeed = 10;  // degrees per second
  float Acc = 10;
  float m_TargetValue = 60;  // the heading to reach, degrees
  bool IsClockwise = true;
  std::function<void(engine::SceneObject*)> m_funtionFinish;
  engine::Handle<engine::SceneObject> finish;  // passed to m_funtionFinish
  bool isAngleToMove = false;
  float TotalRotate = 0;
  Vector3 startFirePos{};
  Vector3 endFriePos{};
  float _radius_length = 0;
  float _angle_speed = 0;
  float temp_angle = 0;
  Vector3 _pos_new{};
  Vector3 _centerPos{};
  std::function<void()> _completeAction;
  bool isNeedAcc = false;  // facing the target

  // Starts a flight from the current position: heading angle, turn rate, speed and acceleration.
  void OnPlay(float angle, engine::Transform* target, float rotateSpeed, float speed, float acc);
  void setBoolFowarToTarget(bool flg) { isAngleToMove = flg; }
  void setCompleteAction(std::function<void()> action) { _completeAction = std::move(action); }
  void setYuanPos(Vector3 stPos, Vector3 enPos);

  void update() override;

 private:
  void arrive();
};

// The pooled flight object's holder of its image, its curve motions and its homing flight. Destroying it
// drops every handler of "EntryPool" + its object's id.
class MoveImage : public engine::Component {
 public:
  engine::Handle<ui::Image> m_Image;
  engine::Handle<CurveMove> m_curveMove;
  engine::Handle<CurveScale> m_curveScale;
  engine::Handle<CurveAlpha> m_curveAlpha;
  engine::Handle<LookAtMoveSystem> m_MoveSystem;
  engine::Handle<ui::RectTransform> m_imageRectTransform;

  // The command this flight's pool entry is registered under.
  std::string entryCommand() const;
  void SetImage(const std::string& spriteId);

  void awake() override;
  void onDestroy() override;
};
