#pragma once

#include <vector>

#include "core/util/Vectors.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

// Bearings, distances and screen positions of scene objects. A missing transform (nullptr) gives the
// neutral result named on each operation. Shared by both libraries.
struct TransformOps {
  static float PostionToAngle(const engine::Transform* t1, const engine::Transform* t2);   // ground plane (x, z)
  static float PostionToAngle2(const engine::Transform* t1, const engine::Transform* t2);  // screen plane (x, y)
  static float LookAtTarget(const engine::Transform* t, const engine::Transform* target);  // 0 when missing
  static void UILookAtTarget(engine::Transform* item, const engine::Transform* target);
  static float Distance(const engine::Transform* t, const engine::Transform* target);  // squared; 0 when missing
  static engine::Transform* NearestTransform(const std::vector<engine::Transform*>& list, engine::Transform* t);
  static Vector3 InverseTransformPoint(const engine::Transform* parent, const engine::Transform* item);
  static void SetPosition(engine::Transform* t1, const engine::Transform* t2);
  static Vector3 Pos3DToScreenPosition(const engine::Transform* target);
  static float ScreenHegiht();
  static Vector3 GetPlaneInteractivePoint(float height = 0);
  // Would push a physics body along the reference's forward and up axes; the engine has no physics, so there
  // is no body to push and nothing happens.
  static void RigidbodyAddFroce(engine::Component* body, const engine::Transform* reference, float forward, float up);
};
