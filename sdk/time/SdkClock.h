#pragma once

#include <cstdint>
#include <functional>

// The SDK's one clock: the wall clock of core's UtilityEnv (utilityEnv().wallClock), a monotonic clock and the
// time zone, the last two replaceable for tests. Every date rule of the SDK reads these (most of them through
// DataTimeHelper::ServerTime).
namespace sdk::clock {

// A calendar date and time of day; month 1..12, weekday 0 (Sunday) .. 6.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  int weekday = 4;
};

std::int64_t unixMillis();   // wall clock, Unix milliseconds
std::int64_t unixSeconds();  // wall clock, whole Unix seconds (rounded down)
double monotonicSeconds();   // seconds of a clock that never jumps; only differences mean something

// Offset of local time from UTC in seconds at that instant (the device's time zone unless replaced).
std::int32_t utcOffsetSeconds(std::int64_t unixSeconds);

DateTime utcTime(std::int64_t unixMillis);
DateTime localTime(std::int64_t unixMillis);  // utcTime shifted by the offset at that instant
// Unix milliseconds of a UTC date and time (fields out of range carry over, as in a normalising calendar).
std::int64_t unixMillisOfUtc(const DateTime& utc);

// Replacements for tests; an empty function restores the default. engine::reset() restores both.
void setMonotonicSource(std::function<double()> source);
void setTimeZone(std::function<std::int32_t(std::int64_t unixSeconds)> offsetAt);

}  // namespace sdk::clock
