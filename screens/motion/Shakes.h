#pragma once

#include <functional>

#include "core/util/Vectors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

// A random point inside the unit sphere, from the engine's random source.
Vector3 randomInUnitSphere();
// Independent uniform offsets in [-rate, +rate] on each axis.
Vector3 randomOffset(Vector3 rate);

// The board's cell shake: for `ConfigSpeed.boardShakeTime` seconds the object's world position jumps to random
// offsets within ±shakeRate every shakeDertaTime seconds; then the recorded position is restored exactly, the
// callback runs and the component removes itself. Offsets are in scene units (reference pixels).
class shakeBoard : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> Tr;
  float shakeTime = 0.5f;
  float shakespeed = 2;
  Vector3 shakeRate{0.02f, 0.02f, 0.02f};
  float shakeDertaTime = 0.02f;

  void statShake(std::function<void()> callBack);
  // Eases Tr towards random points around its start for shakeTime seconds, then removes the component (Tr is not
  // put back).
  void CamShake();

 private:
  engine::Routine shake(std::function<void()> callBack);
  engine::Routine camShake();
};

// A short random shake of a UI object's local position: every shakeDertaTime seconds while the summed steps
// stay below boardShakeTime (11 displacements with the defaults), then the position is restored, the callback
// runs and the component destroys itself. Two shakes on one component run side by side; the first to end
// restores its own recorded position and removes the component, which ends the other.
class ShakeUI : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> Tr;
  float shakeTime = 0.5f;
  float shakespeed = 2;
  float boardShakeTime = 0.2f;
  Vector3 shakeRate{3, 3, 3};
  float shakeDertaTime = 0.02f;

  void statShake(std::function<void()> cb);
  void CamShake();

 private:
  engine::Routine shake(std::function<void()> cb);
  engine::Routine camShake();
};

// Eases the object's local position towards random points around home for `seconds`.
engine::Routine easeTowardsRandomPoints(engine::Handle<engine::SceneObject> target, float seconds, float speed);
