/*
 * Shakes objects by random displacement in two ways, each run as a routine that ends by destroying
 * its component. statShake() jumps around a recorded position and returns to it, in world space
 * for shakeBoard and in local space for ShakeUI. CamShake() instead drifts the object in Tr
 * through the shared easing routine.
 */
#include "screens/motion/Shakes.h"

#include <algorithm>

#include "board/data/ConfigSpeed.h"
#include "platform/engine/Engine.h"

Vector3 randomInUnitSphere() {
  // Draws from the surrounding cube until a point falls inside the sphere, which keeps the spread
  // uniform; about half of the draws pass.
  for (;;) {
    const Vector3 p{engine::random::range(-1.0f, 1.0f), engine::random::range(-1.0f, 1.0f),
                    engine::random::range(-1.0f, 1.0f)};
    if (sqrMagnitude(p) <= 1) return p;
  }
}

Vector3 randomOffset(Vector3 rate) {
  return {engine::random::range(-rate.x, rate.x), engine::random::range(-rate.y, rate.y),
          engine::random::range(-rate.z, rate.z)};
}

engine::Routine easeTowardsRandomPoints(engine::Handle<engine::SceneObject> target, float seconds, float speed) {
  engine::SceneObject* object = target.get();
  if (!object) co_return;
  const Vector3 home = object->transform().localPosition();
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::time::deltaTime()) {
    // The handle is resolved again each frame because the object may be destroyed while the
    // routine is suspended.
    if (engine::SceneObject* o = target.get()) {
      const Vector3 here = o->transform().localPosition();
      const Vector3 goal = home + randomInUnitSphere() * 100;
      // At speed 2 a frame of 0.02 s covers 4% of the way; the clamp stops a frame longer than 0.5
      // s from overshooting the goal.
      const float fraction = std::clamp(engine::time::deltaTime() * speed, 0.0f, 1.0f);
      o->transform().setLocalPosition(here + (goal - here) * fraction);
    }
    co_await engine::nextFrame();
  }
}

// --- shakeBoard

void shakeBoard::statShake(std::function<void()> callBack) {
  startRoutine(shake(std::move(callBack)));
}

engine::Routine shakeBoard::shake(std::function<void()> callBack) {
  const Vector3 home = transform().position();
  const ConfigSpeed* speed = ConfigSpeed::i();
  // With no loaded configuration, the default of a fresh ConfigSpeed applies.
  const float duration = speed ? speed->boardShakeTime : ConfigSpeed{}.boardShakeTime;
  for (float i = 0; i < duration; i += shakeDertaTime) {
    // Offsets start from home and not from the current position, so they never add up.
    transform().setPosition(home + randomOffset(shakeRate));
    co_await engine::waitSeconds(shakeDertaTime);
  }
  // The position is restored before the callback, so the callback sees the object at rest.
  transform().setPosition(home);
  if (callBack) callBack();
  engine::destroy(*this);
}

void shakeBoard::CamShake() {
  startRoutine(camShake());
}

engine::Routine shakeBoard::camShake() {
  // Waiting here keeps the component alive until the easing ends; with an empty Tr that happens at
  // once.
  co_await engine::waitForRoutine(startRoutine(easeTowardsRandomPoints(Tr, shakeTime, shakespeed)));
  engine::destroy(*this);
}

// --- ShakeUI

void ShakeUI::statShake(std::function<void()> cb) {
  startRoutine(shake(std::move(cb)));
}

engine::Routine ShakeUI::shake(std::function<void()> cb) {
  const Vector3 home = transform().localPosition();
  for (float i = 0; i < boardShakeTime; i += shakeDertaTime) {
    transform().setLocalPosition(home + randomOffset(shakeRate));
    co_await engine::waitSeconds(shakeDertaTime);
  }
  // This also runs when boardShakeTime is zero, so the callback still comes.
  transform().setLocalPosition(home);
  if (cb) cb();
  engine::destroy(*this);
}

void ShakeUI::CamShake() {
  startRoutine(camShake());
}

engine::Routine ShakeUI::camShake() {
  co_await engine::waitForRoutine(startRoutine(easeTowardsRandomPoints(Tr, shakeTime, shakespeed)));
  engine::destroy(*this);
}
