/*
 * Builds tweens on the transforms of scene objects and owns the shared runner that plays them. The
 * builders go through transformTween(), which binds the tween to its object but does not start it;
 * play() hands it to the runner. The target key given at binding is the one killTweensOf() later
 * looks up, so both sides must get it from targetKey().
 */
#include "platform/motion/EngineTweens.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Reset.h"
#include "platform/motion/AnimatedComponent.h"

namespace motion {
namespace {

using engine::SceneObject;
using engine::Vec3;
using ObjectHandle = engine::Handle<SceneObject>;

// Builds a tween whose getter and setter reach the object's transform through its handle.
template <class T, class Get, class Set>
std::unique_ptr<ValueTween<T>> transformTween(SceneObject& object, T to, double seconds, Get get, Set set) {
  // The closures hold a handle, not a reference, because the tween can outlive the object. Once
  // the handle gives null, the getter returns a default value and the setter writes nothing.
  const ObjectHandle h = &object;
  auto tween = makeTween<T>(
      [h, get] {
        SceneObject* o = h.get();
        return o ? get(o->transform()) : T{};
      },
      [h, set](const T& v) {
        if (SceneObject* o = h.get()) set(o->transform(), v);
      },
      to, seconds);
  bindTo(*tween, object);
  return tween;
}

}  // namespace

TweenRunner& engineTweens() {
  static TweenRunner runner;
  // Asked for on each access, which is cheap to repeat because the call is idempotent. Any use of
  // the runner thus makes sure that the frame's animation phase has the motion hook.
  ensureMotionFrameHook();
  return runner;
}

Motion& play(std::unique_ptr<Motion> motion) {
  return engineTweens().play(std::move(motion));
}

namespace {
// The newest object (by instance id, which grows with each object made) that a target key was taken of. Every
// motion bound to an object got its key here, so an object made after it is the target of no motion: a new
// board piece's visual and first fall end the tweens of objects that have none.
int newestTargetId = std::numeric_limits<int>::min();
}  // namespace

TargetKey targetKey(const engine::EngineObject& object) {
  // Raised before the key is handed out, since killTweensOf() skips any object with a higher id. A
  // motion given a key made some other way could be missed by that shortcut.
  newestTargetId = std::max(newestTargetId, object.instanceId());
  const engine::Handle<engine::EngineObject> h = &object;
  // The generation fills the high 32 bits and the slot the low ones, so a later object in the same
  // slot gets another key. Generation 3 and slot 5 give 3 * 2^32 + 5. The widening must come
  // before the shift, or the generation's bits would be lost.
  return (TargetKey{h.generation()} << 32) | h.slot();
}

void bindTo(Motion& motion, const engine::EngineObject& object) {
  motion.setTarget(targetKey(object)).setAliveWhile(object);
}

int killTweensOf(const engine::EngineObject& object, bool complete) {
  // With the newest id at 7, object 9 returns here without a search. Object 5 is searched for even
  // if it has no tween, as the mark tells only that some key was taken at or after it.
  if (object.instanceId() > newestTargetId) return 0;
  return engineTweens().killByTarget(targetKey(object), complete);
}

int killTweens(std::string_view id, bool complete) {
  return engineTweens().killById(id, complete);
}

bool killPlayingTween(TweenHandle handle, bool complete) {
  return engineTweens().kill(handle, complete);
}

void resetEngineTweens() {
  engineTweens().killAll();
}

namespace {
const engine::ResetHook resetTweens{"motion.EngineTweens", engine::ResetLayer::Platform, [] { resetEngineTweens(); }};
}  // namespace

// Writes all three components at each step, so it overrides anything else that moves the object
// meanwhile. The single-axis versions can run side by side.
std::unique_ptr<ValueTween<Vec3>> moveLocal(SceneObject& object, Vec3 to, double seconds) {
  return transformTween<Vec3>(
      object, to, seconds, [](const engine::Transform& t) { return t.localPosition(); },
      [](engine::Transform& t, const Vec3& v) { t.setLocalPosition(v); });
}

std::unique_ptr<ValueTween<float>> moveLocalX(SceneObject& object, float to, double seconds) {
  return transformTween<float>(
      object, to, seconds, [](const engine::Transform& t) { return t.localPosition().x; },
      [](engine::Transform& t, const float& v) {
        // The position is read afresh at each step and only x is changed, so a moveLocalY() on the
        // same object keeps its own progress.
        Vec3 p = t.localPosition();
        p.x = v;
        t.setLocalPosition(p);
      });
}

std::unique_ptr<ValueTween<float>> moveLocalY(SceneObject& object, float to, double seconds) {
  return transformTween<float>(
      object, to, seconds, [](const engine::Transform& t) { return t.localPosition().y; },
      [](engine::Transform& t, const float& v) {
        Vec3 p = t.localPosition();
        p.y = v;
        t.setLocalPosition(p);
      });
}

// Reads and writes position() where moveLocal() uses localPosition(), so the target must be given
// in the same space as position().
std::unique_ptr<ValueTween<Vec3>> move(SceneObject& object, Vec3 to, double seconds) {
  return transformTween<Vec3>(
      object, to, seconds, [](const engine::Transform& t) { return t.position(); },
      [](engine::Transform& t, const Vec3& v) { t.setPosition(v); });
}

std::unique_ptr<ValueTween<float>> moveX(SceneObject& object, float to, double seconds) {
  return transformTween<float>(
      object, to, seconds, [](const engine::Transform& t) { return t.position().x; },
      [](engine::Transform& t, const float& v) {
        Vec3 p = t.position();
        p.x = v;
        t.setPosition(p);
      });
}

std::unique_ptr<ValueTween<float>> moveY(SceneObject& object, float to, double seconds) {
  return transformTween<float>(
      object, to, seconds, [](const engine::Transform& t) { return t.position().y; },
      [](engine::Transform& t, const float& v) {
        Vec3 p = t.position();
        p.y = v;
        t.setPosition(p);
      });
}

std::unique_ptr<ValueTween<float>> scale(SceneObject& object, float to, double seconds) {
  // Uniform scale starts from the x scale.
  return transformTween<float>(
      object, to, seconds, [](const engine::Transform& t) { return t.localScale().x; },
      [](engine::Transform& t, const float& v) {
        // Both axes get the same value and z is kept. An object scaled (2, 3, 1) therefore loses
        // its 2 to 3 proportion at the first write, as y takes the value that started from x.
        t.setLocalScale({v, v, t.localScale().z});
      });
}

std::unique_ptr<ValueTween<float>> scaleX(SceneObject& object, float to, double seconds) {
  return transformTween<float>(
      object, to, seconds, [](const engine::Transform& t) { return t.localScale().x; },
      [](engine::Transform& t, const float& v) {
        Vec3 s = t.localScale();
        s.x = v;
        t.setLocalScale(s);
      });
}

std::unique_ptr<ValueTween<float>> scaleY(SceneObject& object, float to, double seconds) {
  return transformTween<float>(
      object, to, seconds, [](const engine::Transform& t) { return t.localScale().y; },
      [](engine::Transform& t, const float& v) {
        Vec3 s = t.localScale();
        s.y = v;
        t.setLocalScale(s);
      });
}

// Moves each axis from its own current scale, z included, so unequal axes do not snap together as
// they do in scale().
std::unique_ptr<ValueTween<Vec3>> scaleVector(SceneObject& object, Vec3 to, double seconds) {
  return transformTween<Vec3>(
      object, to, seconds, [](const engine::Transform& t) { return t.localScale(); },
      [](engine::Transform& t, const Vec3& v) { t.setLocalScale(v); });
}

// The angle is handled as a plain number, with no wrapping here. If localRotation() reads 350, a
// target of 10 is 340 degrees back, while 370 is 20 degrees forward.
std::unique_ptr<ValueTween<float>> rotate(SceneObject& object, float toDegrees, double seconds) {
  return transformTween<float>(
      object, toDegrees, seconds, [](const engine::Transform& t) { return t.localRotation(); },
      [](engine::Transform& t, const float& v) { t.setLocalRotation(v); });
}

}  // namespace motion
