#include <cmath>

#include "core/util/Commonfun.h"

namespace {

Vector3 mix(Vector3 a, Vector3 b, float t) {
  return a * (1 - t) + b * t;
}

// Radius and angle of a random point round a centre: the fraction first, then the angle.
std::pair<float, float> randomPolar(float radius, float minFraction) {
  const float fraction = utilityEnv().rangeFloat(minFraction, 1);
  const float angle = static_cast<float>(6.283185307179586 * utilityEnv().rangeFloat(0, 1));
  return {radius * std::sqrt(fraction), angle};
}

}  // namespace

Vector2 Commonfun::Vector2Lerp(Vector2 from, Vector2 to, float value) {
  return from + (to - from) * value;
}

Vector3 Commonfun::Vector3MulVector3(Vector3 a, Vector3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vector3 Commonfun::CombineVector2(Vector2 v) {
  return {v.x, v.y, 0};
}

Vector3 Commonfun::Bezier_2(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  return mix(mix(p0, p1, t), mix(p1, p2, t), t);
}

Vector3 Commonfun::Bezier_3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const Vector3 a = mix(p0, p1, t), b = mix(p1, p2, t), c = mix(p2, p3, t);
  return mix(mix(a, b, t), mix(b, c, t), t);
}

Vector3 Commonfun::RandonCircularXZ(Vector3 origin, float radius, float minFraction) {
  const auto [r, angle] = randomPolar(radius, minFraction);
  return origin + Vector3{r * std::cos(angle), 0, r * std::sin(angle)};
}

Vector3 Commonfun::RandonCircularXY(Vector3 origin, float radius, float minFraction) {
  const auto [r, angle] = randomPolar(radius, minFraction);
  return origin + Vector3{r * std::cos(angle), r * std::sin(angle), 0};
}

std::vector<Vector3> Commonfun::RandonCircular(Vector3 origin, float radius, int count) {
  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) points.push_back(RandonCircularXY(origin, radius, 0));
  return points;
}

float Commonfun::GetTimeByDisSpeed2(float dis, float speed, float acceleration, float topSpeed) {
  const float toTop = (topSpeed - speed) / acceleration;
  const float accelerating = toTop * speed + 0.5f * acceleration * toTop * toTop;
  if (dis > accelerating) return toTop + (dis - accelerating) / topSpeed;
  return GetTimeByDisSpeed(dis, speed, acceleration);
}

Vector3 Commonfun::GetVector3ByDis(const std::vector<Vector3>& path, float dis) {
  return path.size() < 2 ? Vector3{} : pointAtDistance(path, dis);
}

float Commonfun::FindNearestValue(const std::vector<float>& list, float value) {
  if (list.empty()) return 0;
  float best = list.front();
  for (float item : list) {
    if (std::fabs(item - value) < std::fabs(best - value)) best = item;
  }
  return best;
}

float Commonfun::FindNearestValue2(const std::vector<float>& list, float value, float original, float minStep,
                                   bool leftward) {
  const float nearest = FindNearestValue(list, value);
  if (nearest != original || std::fabs(value - nearest) < minStep || list.size() < 2) return nearest;
  const bool isFirst = nearest == list.front(), isLast = nearest == list.back();
  const bool atEnd = leftward ? (value > nearest && isFirst) || (value < nearest && isLast)
                              : (value < nearest && isFirst) || (value > nearest && isLast);
  if (atEnd) return nearest;
  std::vector<float> others = list;
  others.erase(std::find(others.begin(), others.end(), nearest));
  return FindNearestValue(others, value);
}
