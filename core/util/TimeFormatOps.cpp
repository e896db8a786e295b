/*
 * Formats durations, dates and sizes as text and turns clock readings into repeating progress
 * values. Clock readings come from utilityEnv() at the moment of each call, so nothing is stored
 * here and replacing a clock there changes these results. Float times pass through truncateToInt
 * before integer formatting. The progress functions reduce a clock to its fractional part, which
 * can then be shaped by a curve.
 */
#include "core/util/TimeFormatOps.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

#include "core/util/UtilityEnv.h"
#include "core/util/workbook/CellText.h"
#include "platform/motion/Curve.h"

namespace {

constexpr int kDay = 86400;

std::string twoDigits(long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02ld", value);
  return buffer;
}

// Exactly one day is left alone, so 86400 shows as "24:00:00" while 86401 wraps to "00:00:01".
int reducedToDay(int seconds) {
  return seconds > kDay ? seconds % kDay : seconds;
}

// Starts at 1, falls to 0 at half a period and climbs back to 1. The clock is multiplied by cycle,
// so cycle counts waves per second: with 0.5 a wave lasts two seconds and reaches 0 after one.
float triangleWave(float clock, float cycle) {
  const float phase = clock * cycle;
  return std::fabs(1.0f - 2.0f * (phase - std::trunc(phase)));
}

}  // namespace

int truncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // Converting an out-of-range float to int is undefined, so the limits are tested first. The
  // bound is 2^31 because the largest int has no exact float form.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string TimeFormatOps::IntChooseTime(int seconds) {
  if (seconds < 0) return "00:00:00";
  const int x = reducedToDay(seconds);
  return twoDigits(x / 3600) + ":" + twoDigits(x % 3600 / 60) + ":" + twoDigits(x % 60);
}

std::string TimeFormatOps::IntChooseTime2(int seconds) {
  if (seconds < 0) return "00:00";
  const int x = reducedToDay(seconds);
  // The hour form starts at 3600 exactly; 3599 still gives "59:59".
  if (x >= 3600) return IntChooseTime(x);
  return twoDigits(x / 60) + ":" + twoDigits(x % 60);
}

float TimeFormatOps::DeltaGameTime(float target) {
  return target - utilityEnv().realtimeSinceStartup();
}

// The remaining time is cut toward zero, so the last part-second already shows "00:00:00", and it
// stays there once the target has passed.
std::string TimeFormatOps::DeltaGameTimeDes(float target) {
  return IntChooseTime(truncateToInt(DeltaGameTime(target)));
}

std::string TimeFormatOps::formatUtc8(std::int64_t unixSeconds, std::string_view pattern) {
  using namespace std::chrono;
  const std::int64_t local = unixSeconds + 8 * 3600;
  // Rounds down for times before 1970 as well: local -1 gives day -1 and second 86399 of that day,
  // where plain division would give day 0 and a negative time.
  const std::int64_t days = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
  const std::int64_t ofDay = local - days * kDay;
  const year_month_day date{sys_days{std::chrono::days{days}}};
  std::string text;
  for (std::size_t i = 0; i < pattern.size();) {
    // Matching is case-sensitive, which keeps MM (month) apart from mm (minute). Near the end
    // substr returns a shorter piece that cannot match, and characters outside a field are copied
    // as they are.
    auto field = [&](std::string_view name) { return pattern.substr(i, name.size()) == name; };
    if (field("yyyy")) {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "%04d", static_cast<int>(date.year()));
      text += buffer;
      i += 4;
    } else if (field("MM")) {
      text += twoDigits(static_cast<long>(static_cast<unsigned>(date.month()))), i += 2;
    } else if (field("dd")) {
      text += twoDigits(static_cast<long>(static_cast<unsigned>(date.day()))), i += 2;
    } else if (field("HH")) {
      text += twoDigits(static_cast<long>(ofDay / 3600)), i += 2;
    } else if (field("mm")) {
      text += twoDigits(static_cast<long>(ofDay % 3600 / 60)), i += 2;
    } else if (field("ss")) {
      text += twoDigits(static_cast<long>(ofDay % 60)), i += 2;
    } else {
      text += pattern[i++];
    }
  }
  return text;
}

// The argument is widened to 64 bits before the eight hours are added, so late times do not
// overflow. Zero gives "[b]01-01 08:00".
std::string TimeFormatOps::GetTime(int unixSeconds) {
  return "[b]" + formatUtc8(unixSeconds, "MM-dd HH:mm");
}

int TimeFormatOps::localWallClockSeconds() {
  const auto now = utilityEnv().wallClock();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // tm_gmtoff is the local offset east of UTC in seconds, daylight saving included, so a zone one
  // hour ahead adds 3600.
  const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count() + double(local.tm_gmtoff);
  const double rounded = std::nearbyint(seconds);
  if (rounded >= 2147483647.0) return std::numeric_limits<int>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

int TimeFormatOps::GetSystemTime() {
  return localWallClockSeconds();
}

// Division cuts toward zero: 86399 gives day 0, and so does -1.
int TimeFormatOps::TimeToDay(int seconds) {
  return seconds / kDay;
}

// Rounding to whole hundredths comes before printing because printf would by default send an exact
// tie to the even digit. 131072 bytes are 0.125, which becomes 13 hundredths and "0.13MB".
std::string TimeFormatOps::FormatSizeMB(std::int64_t bytes) {
  const float megabytes = static_cast<float>(bytes) / 1024.0f / 1024.0f;
  // Halves round away from zero, as the "0.00" pattern does.
  const double hundredths = std::round(static_cast<double>(megabytes) * 100.0);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
  return std::string(buffer) + "MB";
}

std::string TimeFormatOps::Static_字段不长度(std::string_view text) {
  return cells::padTo8(text);
}

std::string TimeFormatOps::Static_格式化长度为8的数字(std::string_view text) {
  return cells::reversePairsOf8(text);
}

std::string TimeFormatOps::Pointing() {
  // Steps through 0 to 3 dots, one step per half second, and starts over every two seconds. A
  // negative clock has a negative remainder, which would be a huge string length, hence the 0.
  const int dots = truncateToInt(2.0f * utilityEnv().realtimeSinceStartup()) % 4;
  return std::string(static_cast<std::size_t>(dots < 0 ? 0 : dots), '.');
}

float TimeFormatOps::GetProgressByTime(float cycle) {
  return triangleWave(utilityEnv().time(), cycle);
}

float TimeFormatOps::GetProgressByUnscaledTime(float cycle) {
  return triangleWave(utilityEnv().realtimeSinceStartup(), cycle);
}

// Rises from 0 toward 1 and jumps back, amplitude times per second. floor keeps this true before
// startTime: f = -0.25 gives 0.75.
float TimeFormatOps::GetTimeProagressValue(float startTime, float amplitude) {
  const float f = (utilityEnv().time() - startTime) * amplitude;
  return f - std::floor(f);
}

float TimeFormatOps::GetCurveTimeProagressValue(const motion::Curve* curve, float startTime, float amplitude) {
  return CurveValue(curve, GetTimeProagressValue(startTime, amplitude));
}

// The input is clamped to 0..1 before the curve sees it; without a curve the clamped value itself
// is returned, a straight line.
float TimeFormatOps::CurveValue(const motion::Curve* curve, float value) {
  const float t = value < 0 ? 0 : value > 1 ? 1 : value;
  return curve ? curve->evaluate(t) : t;
}

float TimeFormatOps::DurationToSpeed(float duration) {
  if (duration < 0) return 1;
  return duration == 0 ? std::numeric_limits<float>::infinity() : 1.0f / duration;
}
