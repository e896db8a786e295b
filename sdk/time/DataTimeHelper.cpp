#include "sdk/time/DataTimeHelper.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Reset.h"

namespace {

struct ServerClock {
  DataTimeHelper::Hooks hooks;
  bool synced = false;
  std::int32_t _serverTime = 0;  // as last set
  double monotonicAtSync = 0;
};

ServerClock& state() {
  static ServerClock s;
  return s;
}

const engine::ResetHook resetTime{"sdk.DataTimeHelper", engine::ResetLayer::Sdk, [] { state() = ServerClock{}; }};

std::string twoDigits(std::int64_t value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

DataTimeHelper::Hooks& DataTimeHelper::hooks() {
  return state().hooks;
}

std::int32_t DataTimeHelper::getTimestamp() {
  return static_cast<std::int32_t>(sdk::clock::unixSeconds());
}

std::int64_t DataTimeHelper::getTimestampMs() {
  const std::int64_t now = sdk::clock::unixMillis();
  return now + static_cast<std::int64_t>(sdk::clock::utcOffsetSeconds(now / 1000)) * 1000 - 8 * 3'600'000LL;
}

std::int32_t DataTimeHelper::ServerTime() {
  const ServerClock& s = state();
  if (!s.synced || (s.hooks.useDeviceClock && s.hooks.useDeviceClock())) return getTimestamp();
  const double since = sdk::clock::monotonicSeconds() - s.monotonicAtSync;
  return s._serverTime + static_cast<std::int32_t>(std::floor(since < 0 ? 0 : since));
}

void DataTimeHelper::setServerTime(std::int32_t unixSeconds) {
  ServerClock& s = state();
  s.synced = true;
  s._serverTime = unixSeconds;
  s.monotonicAtSync = sdk::clock::monotonicSeconds();
}

bool DataTimeHelper::hasServerTime() {
  return state().synced;
}

DataTimeHelper::DateTime DataTimeHelper::ServerTimeDate() {
  return GetTimeBySec(ServerTime(), false);
}

DataTimeHelper::DateTime DataTimeHelper::ServerUTCTimeDate() {
  return GetTimeBySec(ServerTime(), true);
}

DataTimeHelper::DateTime DataTimeHelper::GetTimeBySec(std::int64_t unixSeconds, bool utc) {
  return utc ? sdk::clock::utcTime(unixSeconds * 1000) : sdk::clock::localTime(unixSeconds * 1000);
}

std::string DataTimeHelper::DateBySec(std::int64_t unixSeconds) {
  const DateTime d = GetTimeBySec(unixSeconds, false);
  char text[32];
  std::snprintf(text, sizeof text, "%04d.%02d.%02d", d.year, d.month, d.day);
  return text;
}

std::int64_t DataTimeHelper::CurrentTimeAccurateSec() {
  const DateTime d = ServerTimeDate();
  return ((((d.year * 100LL + d.month) * 100 + d.day) * 100 + d.hour) * 100 + d.minute) * 100 + d.second;
}

std::int32_t DataTimeHelper::CurrentTime() {
  const DateTime d = ServerTimeDate();
  return (d.year * 100 + d.month) * 100 + d.day;
}

bool DataTimeHelper::IsSameDay(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string DataTimeHelper::conversionTime(float t, bool colonStyle, bool withDays, bool forceHours,
                                           bool forceMinutes) {
  if (t < 0) return "0";
  const double seconds = t;
  std::int64_t d = static_cast<std::int64_t>(std::floor(seconds / 86400));
  std::int64_t h = static_cast<std::int64_t>(std::floor(std::fmod(seconds, 86400) / 3600));
  const std::int64_t m = static_cast<std::int64_t>(std::floor(std::fmod(seconds, 3600) / 60));
  const std::int64_t s = static_cast<std::int64_t>(std::floor(std::fmod(seconds, 60)));
  if (!withDays) {
    h += 24 * d;
    d = 0;
  }
  const char* marks[4] = {":", ":", ":", ""};
  if (!colonStyle) {
    marks[0] = "天";
    marks[1] = "时";
    marks[2] = "分";
    marks[3] = "秒";
  }
  const std::string hh = twoDigits(h) + marks[1], mm = twoDigits(m) + marks[2], ss = twoDigits(s) + marks[3];
  if (d > 0) return std::to_string(d) + marks[0] + hh + mm + ss;
  if (h > 0 || forceHours) return hh + mm + ss;
  if (m > 0 || forceMinutes) return mm + ss;
  return ss;
}
