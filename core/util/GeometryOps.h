#pragma once

#include <vector>

#include "core/util/Vectors.h"

// Polylines, segment tests, angles and constant-acceleration motion on plain vectors. A path is a list
// of points; segment j joins point j-1 and point j. Angles are in degrees. Shared by both libraries.
struct GeometryOps {
  static float NavDistance(const std::vector<Vector3>& path);
  static std::vector<float> GetPointPercent(const std::vector<Vector3>& path);
  static Vector3 GetVector3ByDis(const std::vector<Vector3>& path, float distance);
  static Vector3 GetVector3ByPercent(const std::vector<Vector3>& path, float fraction);
  static int GetPointByProgress(const std::vector<Vector3>& path, float fraction);
  static Vector3 GetNearestPoint(const std::vector<Vector3>& path, Vector3 point);
  static float GetProgressByPoint(const std::vector<Vector3>& path, Vector3 nearest, Vector3 current);
  static float GetProgress(const std::vector<Vector3>& path, Vector3 point);
  static std::vector<Vector3> GetRangeVector3(const std::vector<Vector3>& path, float p0, float p1);
  static std::vector<float> ReMoveListTips(const std::vector<float>& list0, const std::vector<float>& list1,
                                           float range);

  static double pointToLine(Vector2 point1, Vector2 point2, Vector2 position);
  static bool IsCrossingLine(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
  static bool IsCrossingLineV3(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
  static bool TryGetIntersectPoint(Vector3 a, Vector3 b, Vector3 c, Vector3 d);

  static float AngleDifference(float current, float target);
  static float DiffValue(float current, float target);
  static float XYToAngle(Vector2 v);
  static Vector2 AngleForceToXY(float angle, float force);

  static Vector3 Vector3Lerp(Vector3 from, Vector3 to, float value);
  static float getOnePoint(float from, float to, float value);
  static float GetTimeByDisSpeed(float distance, float speed, float acceleration);
  static float DistanceBySpeedAccTime(float time, float speed, float acceleration, float topSpeed);

 protected:
  // The bearing of `to` seen from `from` in a plane given by two coordinates, in (0, 360].
  static float bearing(float dx, float dy);
  // The point at a distance along a path of at least two points.
  static Vector3 pointAtDistance(const std::vector<Vector3>& path, float distance);
};
