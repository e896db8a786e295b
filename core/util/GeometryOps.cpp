/*
 * Calculates on paths, segments, angles and accelerated motion without keeping state.
 * GetPointPercent is the base of several path functions: it gives each point's share of the total
 * length, and they search these shares for a position or blend them into a progress value.
 * GetProgress joins two steps, finding the nearest path point and then weighing its neighbours.
 * The segment tests differ in whether a mere touch counts.
 */
#include "core/util/GeometryOps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float clamp01(float v) {
  return v < 0 ? 0 : v > 1 ? 1 : v;
}

Vector3 lerp(Vector3 a, Vector3 b, float t) {
  return a + (b - a) * t;
}

}  // namespace

float GeometryOps::NavDistance(const std::vector<Vector3>& path) {
  float total = 0;
  for (std::size_t j = 1; j < path.size(); ++j) total += distance(path[j - 1], path[j]);
  return total;
}

// The result has one entry per point, so its indices match the path's. Points at x = 0, 3 and 4
// give 0, 0.75 and 1.
std::vector<float> GeometryOps::GetPointPercent(const std::vector<Vector3>& path) {
  std::vector<float> fractions;
  if (path.empty()) return fractions;
  const float total = NavDistance(path);
  float sum = 0;
  fractions.push_back(0);
  for (std::size_t j = 1; j < path.size(); ++j) {
    sum += distance(path[j - 1], path[j]);
    fractions.push_back(total > 0 ? sum / total : 0);  // a path of one place has no length to share
  }
  return fractions;
}

// The path must not be empty, since back() is used when the distance reaches or passes the end;
// GetVector3ByDis checks this first.
Vector3 GeometryOps::pointAtDistance(const std::vector<Vector3>& path, float dis) {
  float sum = 0;
  for (std::size_t j = 1; j < path.size(); ++j) {
    const float length = distance(path[j - 1], path[j]);
    sum += length;
    // The weight counts back from the segment's end: from x = 0 to 10 with dis 4 it is (10 - 4) /
    // 10 = 0.6, giving x = 4. For a dis of 0 or more, a segment of no length cannot pass the
    // strict test, so it is never divided by.
    if (dis < sum) return path[j] + (path[j - 1] - path[j]) * clamp01((sum - dis) / length);
  }
  return path.back();
}

Vector3 GeometryOps::GetVector3ByDis(const std::vector<Vector3>& path, float dis) {
  return path.empty() ? Vector3{} : pointAtDistance(path, dis);
}

Vector3 GeometryOps::GetVector3ByPercent(const std::vector<Vector3>& path, float fraction) {
  if (path.size() < 2) return {};
  const auto fractions = GetPointPercent(path);
  for (std::size_t j = 1; j < path.size(); ++j) {
    // The first point at or past the fraction ends the wanted segment. With points at x = 0, 3 and
    // 4 and fraction 0.5, the share within the first segment is 0.5 / 0.75, which gives x = 2. A
    // fraction above the last share matches nothing and falls through to the default vector.
    if (fractions[j] >= fraction) {
      const float span = fractions[j] - fractions[j - 1];
      return lerp(path[j - 1], path[j], span > 0 ? clamp01((fraction - fractions[j - 1]) / span) : 0);
    }
  }
  return {};
}

// Gives the first point whose share reaches the fraction: shares 0, 0.75 and 1 with 0.5 give index
// 1. Index 0 is also the answer when no point reaches it or the path is empty.
int GeometryOps::GetPointByProgress(const std::vector<Vector3>& path, float fraction) {
  const auto fractions = GetPointPercent(path);
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    if (fractions[i] >= fraction) return static_cast<int>(i);
  }
  return 0;
}

Vector3 GeometryOps::GetNearestPoint(const std::vector<Vector3>& path, Vector3 point) {
  float best = 9999999;
  Vector3 nearest{};
  for (const auto& p : path) {
    const float d = distance(p, point);
    // The strict comparison keeps the earlier of two equally near points.
    if (d < best) best = d, nearest = p;
  }
  return nearest;
}

// Progress is blended between the neighbours of the nearest point by the distances to them. With
// points at x = 0, 3 and 4, nearest 3 and current 2, both distances are 2, so the result is
// halfway between shares 0 and 1, or 0.5.
float GeometryOps::GetProgressByPoint(const std::vector<Vector3>& path, Vector3 nearest, Vector3 current) {
  const auto at = std::find_if(path.begin(), path.end(), [&](Vector3 p) { return nearlyEqual(p, nearest); });
  if (at == path.end()) return 0;
  const auto fractions = GetPointPercent(path);
  const std::size_t k = static_cast<std::size_t>(at - path.begin());
  // At either end of the path the missing neighbour is replaced by the point itself, which keeps
  // both indices valid.
  const std::size_t a = k == 0 ? 0 : k - 1;
  const std::size_t b = std::min(k + 1, path.size() - 1);
  const float dA = distance(current, path[a]);
  const float dB = distance(current, path[b]);
  // Both distances are 0 for a path of one point with current on it, and the division below would
  // be 0 / 0.
  if (dA + dB <= 0) return fractions[a];
  return fractions[a] + (fractions[b] - fractions[a]) * dA / (dA + dB);
}

float GeometryOps::GetProgress(const std::vector<Vector3>& path, Vector3 point) {
  return GetProgressByPoint(path, GetNearestPoint(path, point), point);
}

std::vector<Vector3> GeometryOps::GetRangeVector3(const std::vector<Vector3>& path, float p0, float p1) {
  // The limits may come in either order and are clamped first, so 1.5 and 0.2 select shares from
  // 0.2 to 1.
  const float lo = std::min(clamp01(p0), clamp01(p1));
  const float hi = std::max(clamp01(p0), clamp01(p1));
  const auto fractions = GetPointPercent(path);
  std::vector<Vector3> range;
  for (std::size_t j = 1; j < path.size(); ++j) {
    if (fractions[j] < lo || fractions[j] > hi) continue;
    if (j == 1) range.push_back(path[0]);
    range.push_back(path[j]);
  }
  return range;
}

std::vector<float> GeometryOps::ReMoveListTips(const std::vector<float>& list0, const std::vector<float>& list1,
                                               float range) {
  std::vector<float> kept;
  for (float x : list0) {
    // Both bounds are exclusive: with range 2 and an entry 10 in list1, 8.5 is dropped while 8 and
    // 12 stay.
    const bool near = std::any_of(list1.begin(), list1.end(), [&](float y) { return x > y - range && x < y + range; });
    if (!near) kept.push_back(x);
  }
  return kept;
}

// Gives the distance from q to the segment, not to the endless line, working from the three side
// lengths of the triangle.
double GeometryOps::pointToLine(Vector2 p1, Vector2 p2, Vector2 q) {
  auto length = [](Vector2 u, Vector2 v) {
    const double dx = double(u.x) - v.x, dy = double(u.y) - v.y;
    return std::sqrt(dx * dx + dy * dy);
  };
  const double a = length(p1, p2), b = length(p1, q), c = length(p2, q);
  if (b <= 1e-6 || c <= 1e-6) return 0;
  // By Pythagoras, a right or obtuse angle at p1 puts the foot of the perpendicular at or beyond
  // p1, so p1 is the nearest place. A segment of no length ends here too, before the division by
  // a.
  if (a <= 1e-6 || c * c >= a * a + b * b) return b;
  if (b * b >= a * a + c * c) return c;
  const double s = (a + b + c) / 2;
  // Heron's formula gives the area, and twice the area over the base is the height: sides 5, 3 and
  // 4 give area 6 and height 2.4. The max keeps rounding in a nearly flat triangle from putting a
  // negative number under the root.
  return 2 * std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c))) / a;
}

bool GeometryOps::IsCrossingLine(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float u = b.y - a.y, w = b.x - a.x, e = c.x - d.x, g = c.y - d.y;
  const float denominator = u * e - w * g;
  float x = 0, y = 0;
  if (denominator != 0) {
    x = (a.x * u * e + (c.y - a.y) * w * e - c.x * w * g) / denominator;
    y = (a.y * w * g + (c.x - a.x) * u * g - c.y * u * e) / -denominator;
  }
  // Each product is at most 0 when the coordinate lies between the two ends, ends included, so
  // touching counts as crossing. For (0,0)-(2,2) and (0,2)-(2,0) the lines meet at (1,1), which
  // passes all four.
  return (x - a.x) * (x - b.x) <= 0 && (x - c.x) * (x - d.x) <= 0 && (y - a.y) * (y - b.y) <= 0 &&
         (y - c.y) * (y - d.y) <= 0;
}

bool GeometryOps::IsCrossingLineV3(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  // Height is left out: segments at different y still cross when their x and z do.
  return IsCrossingLine({a.x, a.z}, {b.x, b.z}, {c.x, c.z}, {d.x, d.z});
}

bool GeometryOps::TryGetIntersectPoint(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  const Vector3 ab = b - a, cd = d - c;
  if (std::fabs(dot(ab, cross(a - c, cd))) > 1e-6f) return false;  // not in one plane
  if (sqrMagnitude(cross(ab, cd)) <= 1e-6f) return false;          // parallel
  auto overlaps = [](float a1, float a2, float c1, float c2) {
    return std::min(a1, a2) <= std::max(c1, c2) && std::max(a1, a2) >= std::min(c1, c2);
  };
  if (!overlaps(a.x, b.x, c.x, d.x) || !overlaps(a.y, b.y, c.y, d.y) || !overlaps(a.z, b.z, c.z, d.z)) return false;
  // The two cross products point the same way only when c and d lie on opposite sides of ab. A
  // product of 0 means an end lies on the line, so a mere touch is no intersection here, unlike in
  // IsCrossingLine.
  if (dot(cross(c - a, ab), cross(ab, d - a)) <= 0) return false;
  return dot(cross(a - c, cd), cross(cd, b - c)) > 0;
}

// Takes the shorter way round for angles within one turn: 350 and 10 differ by 340, so the target
// becomes 370 and the result is 20.
float GeometryOps::AngleDifference(float current, float target) {
  if (current - target < -180)
    target -= 360;
  else if (current - target > 180)
    target += 360;
  return std::fabs(target - current);
}

// The signed form, current minus target: 10 and 350 give -340 + 360 = 20, and swapped they give
// -20.
float GeometryOps::DiffValue(float current, float target) {
  const float d = current - target;
  if (d < -180) return d + 360;
  if (d > 180) return d - 360;
  return d;
}

float GeometryOps::bearing(float dx, float dy) {
  // With dx as the first argument the angle starts at the y axis and grows towards x: (1, 0) gives
  // 90, (-1, 0) gives 270, and (0, 1) gives 360 rather than 0.
  const float angle = std::atan2(dx, dy) * kRadToDeg;
  return angle <= 0 ? angle + 360 : angle;
}

float GeometryOps::XYToAngle(Vector2 v) {
  return bearing(v.x, v.y);
}

// The angle starts at the x axis here, so this does not invert XYToAngle: angle 0 gives (force,
// 0).
Vector2 GeometryOps::AngleForceToXY(float angle, float force) {
  const double radians = double(angle) * std::numbers::pi / 180.0;
  return {static_cast<float>(std::cos(radians) * force), static_cast<float>(std::sin(radians) * force)};
}

Vector3 GeometryOps::Vector3Lerp(Vector3 from, Vector3 to, float value) {
  return lerp(from, to, value);
}

float GeometryOps::getOnePoint(float from, float to, float value) {
  return (to - from) * value + from;
}

float GeometryOps::GetTimeByDisSpeed(float dis, float speed, float acceleration) {
  if (acceleration == 0) return dis / speed;
  // Solves dis = speed * t + acceleration * t * t / 2 for t: 8 from rest at 4 takes 8 / 4 = 2.
  // When braking, the speed must suffice to cover dis, or the root is of a negative number.
  return (std::sqrt(speed * speed + 2 * acceleration * dis) - speed) / acceleration;
}

float GeometryOps::DistanceBySpeedAccTime(float t, float v, float a, float top) {
  if (a == 0) return (v < top ? v : top) * t;  // no acceleration: the start speed, held to the top speed
  if (v + a * t < top) return v * t + a * t * t / 2;
  // Splits the time at the moment the top speed is reached. From rest with a = 2, top = 6 and t =
  // 5, that is after 3, so the distance is 9 + 2 * 6 = 21.
  const float ta = (top - v) / a;
  return v * ta + a * ta * ta / 2 + (t - ta) * top;
}
