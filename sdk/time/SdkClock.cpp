#include "sdk/time/SdkClock.h"

#include <chrono>
#include <ctime>

#include "core/util/UtilityEnv.h"
#include "platform/engine/Reset.h"

namespace sdk::clock {
namespace {

struct Sources {
  std::function<double()> monotonic;
  std::function<std::int32_t(std::int64_t)> offsetAt;
};

Sources& sources() {
  static Sources s;
  return s;
}

const engine::ResetHook resetClock{"sdk.clock", engine::ResetLayer::Sdk, [] { sources() = Sources{}; }};

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

std::int64_t unixMillis() {
  const auto now = utilityEnv().wallClock ? utilityEnv().wallClock() : std::chrono::system_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

std::int64_t unixSeconds() {
  return floorDiv(unixMillis(), 1000);
}

double monotonicSeconds() {
  if (sources().monotonic) return sources().monotonic();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int32_t utcOffsetSeconds(std::int64_t seconds) {
  if (sources().offsetAt) return sources().offsetAt(seconds);
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

DateTime utcTime(std::int64_t millis) {
  using namespace std::chrono;
  const std::int64_t days = floorDiv(millis, 86'400'000);
  const std::int64_t inDay = millis - days * 86'400'000;
  const sys_days date{std::chrono::days(days)};
  const year_month_day ymd{date};
  DateTime out;
  out.year = static_cast<int>(ymd.year());
  out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  out.hour = static_cast<int>(inDay / 3'600'000);
  out.minute = static_cast<int>(inDay / 60'000 % 60);
  out.second = static_cast<int>(inDay / 1000 % 60);
  out.millisecond = static_cast<int>(inDay % 1000);
  out.weekday = static_cast<int>(weekday{date}.c_encoding());
  return out;
}

DateTime localTime(std::int64_t millis) {
  return utcTime(millis + static_cast<std::int64_t>(utcOffsetSeconds(floorDiv(millis, 1000))) * 1000);
}

std::int64_t unixMillisOfUtc(const DateTime& utc) {
  using namespace std::chrono;
  // Months out of range carry into the year; the rest carries through plain arithmetic.
  const int monthIndex = utc.month - 1;
  const int yearCarry = static_cast<int>(floorDiv(monthIndex, 12));
  const year_month_day first{year{utc.year + yearCarry}, month{static_cast<unsigned>(monthIndex - yearCarry * 12 + 1)},
                             std::chrono::day{1}};
  const std::int64_t days = sys_days{first}.time_since_epoch().count() + (utc.day - 1);
  return ((days * 24 + utc.hour) * 60 + utc.minute) * 60'000LL + utc.second * 1000LL + utc.millisecond;
}

void setMonotonicSource(std::function<double()> source) {
  sources().monotonic = std::move(source);
}

void setTimeZone(std::function<std::int32_t(std::int64_t)> offsetAt) {
  sources().offsetAt = std::move(offsetAt);
}

}  // namespace sdk::clock
