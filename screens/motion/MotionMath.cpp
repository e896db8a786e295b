/*
 * Turns plain numbers into colours, headings, curve control points and step lengths, keeping no
 * state between calls. The code from directionCode() is the key that cubicOffsets() looks up, and
 * homingTurn() folds its heading with euler360(). Progress stays with the caller: takeStep() and
 * cubicOffsets() write it back through reference parameters.
 */
#include "screens/motion/MotionMath.h"

#include <algorithm>
#include <cmath>

namespace motion_rules {

std::uint8_t channel(float value) {
  // Clamping first keeps the cast from wrapping, and lround picks the nearest step: 0.5 gives
  // 127.5 and so 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

media::Color whiteWithAlpha(float v) {
  return {255, 255, 255, channel(v)};
}

media::Color toMedia(const Color& c) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color fromMedia(media::Color c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Color lerpColor(const Color& a, const Color& b, float v) {
  const float t = std::clamp(v, 0.0f, 1.0f);
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

float euler360(float degrees) {
  float folded = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -90 is still -90 here and becomes 270.
  if (folded < 0) folded += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which the range excludes.
  return folded >= 360.0f ? 0.0f : folded;
}

float faceAlong(Vector3 from, Vector3 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * kRadToDegree - 90.0f;
}

HomingTurn homingTurn(float current, float target, float step, float totalRotate, bool clockwise) {
  const float a = euler360(current);
  float t = target;
  // Moves the target by one turn to the near side of the heading: from 350 towards 10, t becomes
  // 370 and the gap 20 instead of 340.
  if (a - t < -180.0f)
    t -= 360.0f;
  else if (a - t > 180.0f)
    t += 360.0f;
  const float gap = std::fabs(t - a);
  if (gap * 3.0f < step || totalRotate > 210.0f) return {t, true};
  const float turn = std::min(gap, step);
  return {current + (clockwise ? turn : -turn), false};
}

int directionCode(Vector3 start, Vector3 end) {
  auto sign = [](float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
  return 10 * sign(end.x - start.x) + sign(end.y - start.y);
}

bool cubicOffsets(int code, CubicOffsets& out) {
  struct Row {
    int code;
    CubicOffsets offsets;
  };
  static constexpr Row kRows[] = {
      {1, {{-342, -342, 0}, {570, -570, 0}}},  {11, {{-342, 0, 0}, {0, -570, 0}}},
      {10, {{-342, 342, 0}, {-570, -570, 0}}}, {9, {{0, 342, 0}, {-570, 0, 0}}},
      {-1, {{342, 342, 0}, {-570, 570, 0}}},   {-11, {{342, 0, 0}, {0, 570, 0}}},
      {-10, {{342, -342, 0}, {570, 570, 0}}},  {-9, {{0, -342, 0}, {570, 0, 0}}},
  };
  for (const Row& row : kRows)
    if (row.code == code) {
      out = row.offsets;
      return true;
    }
  return false;
}

Vector3 quadraticControl(Vector3 start, Vector3 middle) {
  // With middle (300, -400), a start at (100, -100) gives the control point (600, -800).
  return {start.x >= middle.x ? 0.0f : 2 * middle.x, start.y < middle.y ? 0.0f : 2 * middle.y, 0};
}

float takeStep(float& remaining, float step) {
  // A distance of 10 with a step of 4 is handed out as 4, 4 and 2; a remainder equal to the step
  // counts as the last share.
  if (remaining > step) {
    remaining -= step;
    return step;
  }
  const float last = remaining;
  remaining = 0;
  return last;
}

Vector3 limitGravityStep(Vector3 relative, Vector3 step, GravityLimit limit) {
  // The step crosses the point's coordinate when it reaches or passes zero from the object's side; an object
  // already level with the point stays level on that axis.
  auto cut = [](float at, float move) {
    // The coordinate is measured from the point, so 5 with a move of -8 would end at -3 and is cut
    // to -5.
    const float after = at + move;
    return (at >= 0 && after <= 0) || (at <= 0 && after >= 0) ? -at : move;
  };
  if (limit == GravityLimit::LimitY || limit == GravityLimit::LimitXY) step.y = cut(relative.y, step.y);
  if (limit == GravityLimit::LimitX || limit == GravityLimit::LimitXY) step.x = cut(relative.x, step.x);
  return step;
}

}  // namespace motion_rules
