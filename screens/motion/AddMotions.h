#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/util/Vectors.h"
#include "platform/engine/Component.h"
#include "platform/motion/Curve.h"
#include "screens/motion/WardType.h"

// Additive motions: each runs in its own per-frame step on scaled time and removes its component on a frame
// after it finished. A fresh component does nothing until started (a template instance stays idle).

// Turns the local Euler angles from form to to over time seconds, after delay seconds. Transforms turn about
// z only: the z angle is applied, x and y stay in the fields.
class AddLocalRotate : public engine::Component {
 public:
  bool isDong = false;
  float m_totlaTime = 0;
  float m_time = 0;
  float m_speed = 0;
  bool CanDestroy = false;
  float curr = 0;  // not reset by OnPlay: a component serves one run
  Vector3 form{};
  Vector3 to{};

  void OnPlay(Vector3 form, Vector3 to, float time, float delay);
  void update() override;

 private:
  void begin(Vector3 from, Vector3 target, float time);
};

// Grows the uniform local scale from form to to at a constant rate over time seconds, after delay seconds,
// ending exactly on to. A time of 0 or below removes the component and leaves the scale.
class AddLocalScale : public engine::Component {
 public:
  float form = 1;
  float to = 2;
  bool isDong = false;
  float m_totlaTime = 0;
  float m_time = 0;
  float m_speed = 0;
  bool CanDestroy = false;
  float curr = 1;
  Vector3 m_base{};
  float ratio = 1;

  static AddLocalScale& Play(engine::SceneObject& object, float form, float to, float time, float delay);
  void OnPlay(float form, float to, float time, float delay);
  void update() override;

 private:
  void begin(float from, float target, float time);
};

// Moves the local position a distance along a direction at a speed, ending exactly after the distance. A
// negative distance moves the opposite way.
class AddMove : public engine::Component {
 public:
  WardType m_ward = WardType::Up;
  float m_distance = 100;
  float m_speed = 10;
  std::array<Vector3, 4> tower = kWardVectors;
  engine::Transform* m_transform = nullptr;  // the own transform, set by OnPlay
  bool isDong = false;
  float m_TmpDistanc = 0;
  bool CanDestroy = false;

  // Adds an AddMove and, unless time is 0 (then it stays idle), moves distance in time seconds.
  static AddMove& Play(engine::SceneObject& object, WardType _ward, float _distance, float time);
  virtual void OnPlayByTime(WardType _ward, float _distance, float time);
  void OnPlay(WardType _ward, float _distance, float _speed);
  void update() override;

 protected:
  // One frame of the move; false once it is over.
  bool stepMove(float dt);
};

// AddMove with a curve that is advanced each frame and not used by the move. Its Play only adds the
// component and its OnPlayByTime does nothing: only OnPlay starts it.
class AddMove2 : public AddMove {
 public:
  std::optional<motion::Curve> m_curve;
  float m_curr = 0;
  float m_curveValue = 0;

  static AddMove2& Play(engine::SceneObject& object, WardType _ward, const std::optional<motion::Curve>& curve,
                        float time);
  void OnPlayByTime(WardType, float, float) override {}
  void update() override;
};

// Hands a progress of 0 to 1 over a duration (0 or below: one second) to a callback each frame, reversed when
// asked, on the unscaled clock when asked (it then runs while the game is paused). At 1 the finish callback
// runs and the component removes itself; without a value callback it removes itself on its first frame.
class AddTimeProgress : public engine::Component {
 public:
  std::function<void(float)> UpdateValueFunc;
  std::function<void()> FinishFunc;
  float m_duration = 1;
  bool m_isReverse = false;
  bool m_isIngoreTime = false;
  double m_time = 0;

  void OnPlay(float dur, std::function<void(float)> valueFunc, std::function<void()> finishFunc, bool isReverse,
              bool isIngoreTime);
  void update() override;

 private:
  double clock() const;
};
