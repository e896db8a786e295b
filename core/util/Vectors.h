#pragma once

#include <cmath>

#include "platform/engine/Math.h"

// The utility libraries compute on the engine's vectors, plus a float colour (channels 0..1).
using Vector2 = engine::Vec2;
using Vector3 = engine::Vec3;

inline float dot(Vector3 a, Vector3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector3 cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float sqrMagnitude(Vector3 v) {
  return dot(v, v);
}
// The engine's vector equality: equal when closer than about 1e-5.
inline bool nearlyEqual(Vector3 a, Vector3 b) {
  return sqrMagnitude(a - b) < 9.99999944e-11f;
}

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color&, const Color&) = default;
};
