#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace motion {
class Curve;
}

// Clock texts, dates in the fixed zone UTC+8, size texts and the waves and curve steps that the
// tweens read every frame. Shared by both utility libraries.
struct TimeFormatOps {
  static std::string IntChooseTime(int seconds);   // HH:MM:SS
  static std::string IntChooseTime2(int seconds);  // MM:SS below an hour, else HH:MM:SS
  static float DeltaGameTime(float target);
  static std::string DeltaGameTimeDes(float target);
  static std::string GetTime(int unixSeconds);  // "[b]MM-dd HH:mm"
  static int GetSystemTime();
  static int TimeToDay(int seconds);
  static std::string FormatSizeMB(std::int64_t bytes);
  static std::string Static_字段不长度(std::string_view text);
  static std::string Static_格式化长度为8的数字(std::string_view text);
  static std::string Pointing();
  static float GetProgressByTime(float cycle);
  static float GetProgressByUnscaledTime(float cycle);
  static float GetTimeProagressValue(float startTime, float amplitude);
  static float GetCurveTimeProagressValue(const motion::Curve* curve, float startTime, float amplitude);
  static float CurveValue(const motion::Curve* curve, float value);
  static float DurationToSpeed(float duration);

 protected:
  // The date of a Unix time in UTC+8, written with a pattern of yyyy, MM, dd, HH, mm and ss.
  static std::string formatUtc8(std::int64_t unixSeconds, std::string_view pattern);
  // The local wall-clock time now read as if it were UTC, rounded to the nearest second (ties to even).
  static int localWallClockSeconds();
};

// A float time cut toward zero into an int, saturating instead of overflowing.
int truncateToInt(float value);
