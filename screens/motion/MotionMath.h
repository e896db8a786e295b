#pragma once

#include <cstdint>

#include "core/util/Vectors.h"
#include "platform/media/Color.h"

// Pure rules of the motion components, kept apart so that tables of cases can check them.
namespace motion_rules {

inline constexpr float kRadToDegree = 57.29578f;

// A colour channel of 0..1 (clamped) as the renderer's 8-bit channel.
std::uint8_t channel(float value);
// White with alpha v (0..1, clamped): the look of the alpha motions whatever the tint was.
media::Color whiteWithAlpha(float v);
media::Color toMedia(const Color& c);
Color fromMedia(media::Color c);
// Channel-wise interpolation at v clamped to 0..1.
Color lerpColor(const Color& a, const Color& b, float v);

// An angle in degrees folded into [0, 360), as the engine reports Euler angles.
float euler360(float degrees);

// The z rotation that points an object's up axis along the move from `from` to `to`: 0 facing +y, -90
// facing +x.
float faceAlong(Vector3 from, Vector3 to);

// One turning step of the homing flight towards the heading `target` from the current heading `current`.
struct HomingTurn {
  float rotation = 0;    // the new local z rotation
  bool snapped = false;  // the heading was reached (or the turning budget spent): the flight may speed up
};
// step is this frame's turn (degrees), totalRotate the turning done so far including this step. The turn
// sense is fixed by clockwise (positive angles) and not by the side the target is on.
HomingTurn homingTurn(float current, float target, float step, float totalRotate, bool clockwise);
// The distance below which the flight's growth factors stop growing: a flight sitting on its target
// divides by this instead of by zero.
inline constexpr float kHomingMinDistance = 1e-3f;

// The control points of the fire-special's cubic flight from start towards end, as offsets from the start,
// chosen by the direction code 10 * sign(dx) + sign(dy). Code 0 (no move) keeps the previous points.
struct CubicOffsets {
  Vector3 first;
  Vector3 second;
};
int directionCode(Vector3 start, Vector3 end);
// False for a code that is none of the eight directions.
bool cubicOffsets(int code, CubicOffsets& out);

// The fire-special's quadratic control point: mirrored across the board middle from the start's side.
Vector3 quadraticControl(Vector3 start, Vector3 middle);

// A straight move's share of this frame: the step while more than a step remains, else what remains (then 0
// remains). The shares of a whole move sum to exactly its distance.
float takeStep(float& remaining, float step);

// One step of a gravity fall limited on an axis: the step (dx, dy) from `position` towards `point` is cut
// so that it ends on the point's coordinate instead of crossing it.
enum class GravityLimit { Free = 0, LimitY = 1, LimitX = 2, LimitXY = 3 };
Vector3 limitGravityStep(Vector3 offsetToPoint, Vector3 step, GravityLimit limit);

}  // namespace motion_rules
