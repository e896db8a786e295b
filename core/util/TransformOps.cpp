/*
 * Computes angles, distances and projected points from the world positions of transforms, and in
 * two cases writes a rotation or position back. Null transforms are handled before any position is
 * read. The screen functions take their camera, screen size and pointer from utilityEnv(), so
 * their results follow whatever is installed there. Angles are in degrees, but their zero
 * direction and range differ from one function to the next.
 */
#include "core/util/TransformOps.h"

#include <cmath>
#include <numbers>

#include "core/util/UtilityEnv.h"
#include "platform/engine/Transform.h"

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// The arguments of atan2 are swapped, so the angle is measured from the second axis toward +x. The
// result lies above 0 and up to 360: straight along the second axis gives 360, not 0.
float positiveBearing(float dx, float dy) {
  const float angle = std::atan2(dx, dy) * kRadToDeg;
  return angle <= 0 ? angle + 360 : angle;
}

}  // namespace

float TransformOps::PostionToAngle(const engine::Transform* t1, const engine::Transform* t2) {
  if (!t1 || !t2) return 0;
  const Vector3 a = t1->position(), b = t2->position();
  // The negated differences point from t2 back to t1, so a t2 on the +x side of t1 gives 270.
  return positiveBearing(-(b.x - a.x), -(b.z - a.z));
}

float TransformOps::PostionToAngle2(const engine::Transform* t1, const engine::Transform* t2) {
  if (!t1 || !t2) return 0;
  const Vector3 a = t1->position(), b = t2->position();
  return positiveBearing(-(b.x - a.x), -(b.y - a.y));
}

float TransformOps::LookAtTarget(const engine::Transform* t, const engine::Transform* target) {
  if (!t || !target) return 0;
  const Vector3 a = t->position(), b = target->position();
  // Measured from +x and negated, without folding into 0..360: a target along +z gives -90.
  return -std::atan2(b.z - a.z, b.x - a.x) * kRadToDeg;
}

void TransformOps::UILookAtTarget(engine::Transform* item, const engine::Transform* target) {
  if (!item || !target) return;
  const Vector3 d = target->position() - item->position();
  // A target straight above gives 90 + 270 = 360, a full turn, so the item's upward side is the
  // one that faces the target.
  item->setRotation(std::atan2(d.y, d.x) * kRadToDeg + 270);
}

// Leaving out the root keeps the order of distances; offsets of 3 and 4 give 25, so limits must be
// squared too.
float TransformOps::Distance(const engine::Transform* t, const engine::Transform* target) {
  if (!t || !target) return 0;
  return sqrMagnitude(t->position() - target->position());
}

engine::Transform* TransformOps::NearestTransform(const std::vector<engine::Transform*>& list, engine::Transform* t) {
  if (!t) return t;
  // This limit is a squared distance, so entries about 1000 units away or farther are never chosen
  // and t itself is returned. On a tie the earlier entry wins, and t in its own list wins at
  // distance 0 unless another entry at the same place comes first.
  float best = 999999;
  engine::Transform* nearest = t;
  for (engine::Transform* entry : list) {
    if (!entry) continue;  // a missing entry is at no distance, but it is no answer
    const float d = Distance(entry, t);
    if (d < best) best = d, nearest = entry;
  }
  return nearest;
}

Vector3 TransformOps::InverseTransformPoint(const engine::Transform* parent, const engine::Transform* item) {
  if (!parent || !item) return {};
  return parent->inverseTransformPoint(item->position());
}

// Copies x and z only; the height of t1 becomes 0 whatever it was before.
void TransformOps::SetPosition(engine::Transform* t1, const engine::Transform* t2) {
  if (!t1 || !t2) return;
  const Vector3 p = t2->position();
  t1->setPosition({p.x, 0, p.z});
}

Vector3 TransformOps::Pos3DToScreenPosition(const engine::Transform* target) {
  if (!target) return {};
  const auto& env = utilityEnv();
  const Vector3 p = env.worldToScreenPoint(target->position());
  const Vector2 screen = env.screenSize();
  if (screen.x <= 0 || screen.y <= 0) return {};
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  float x = p.x / screen.x * 1080;
  // Both axes are scaled to a width of 1080. On a 720 by 1280 screen the scaled height is 1280 *
  // 1080 / 720 = 1920, so pixel (360, 640) becomes (540, 960). The product is taken in long long
  // so that it cannot overflow an int, and the division drops the fraction.
  const float y = p.y / screen.y * static_cast<float>(static_cast<long long>(height) * 1080 / width);
  if (p.z < 0) x = x > 360 ? -1000000.0f : 1000000.0f;  // behind the camera: off screen, away from it
  return {x, y, 0};
}

float TransformOps::ScreenHegiht() {
  const Vector2 screen = utilityEnv().screenSize();
  // Height over width relative to 16:9: 1080 by 1920 gives 1, and a taller screen gives more.
  return screen.x > 0 ? (screen.y / screen.x) / 1.7777778f : 0;
}

Vector3 TransformOps::GetPlaneInteractivePoint(float height) {
  const auto& env = utilityEnv();
  const auto [origin, direction] = env.screenPointToRay(env.pointerPosition());
  if (direction.y == 0) return {};
  // Solves origin.y + s * direction.y = height for s: from y 10 with direction.y -0.5 and height
  // 0, s is 20. A ray parallel to the plane has already returned the zero vector. A negative s is
  // accepted, giving a point behind the origin.
  return origin + direction * ((height - origin.y) / direction.y);
}

void TransformOps::RigidbodyAddFroce(engine::Component*, const engine::Transform*, float, float) {}
