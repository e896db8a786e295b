#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/time/SdkClock.h"

// Unix timestamps, the server's time, date conversions and countdown texts. Main thread only.
//
// ServerTime is the last server time set (a sync) plus the monotonic seconds since then, so it advances by
// itself and a device clock set back or forward does not move it; before any sync it is the device clock.
// With the configuration's debug switch on or the cash layer off (hooks().useDeviceClock) it is the device
// clock, as is every other reading of "now" below that is not said to be the server's.
class DataTimeHelper {
 public:
  using DateTime = sdk::clock::DateTime;

  DataTimeHelper() = delete;

  struct Hooks {
    // True when the configuration's "DebugSwitch" is on or red envelopes are off; empty: false.
    std::function<bool()> useDeviceClock;
  };
  static Hooks& hooks();

  // Device clock, whole Unix seconds.
  static std::int32_t getTimestamp();
  // Milliseconds of the local wall clock since 1970-01-01 08:00 local time.
  static std::int64_t getTimestampMs();

  static std::int32_t ServerTime();
  // A sync: the server's time in Unix seconds is now this.
  static void setServerTime(std::int32_t unixSeconds);
  // Whether a server time was ever set in this run.
  static bool hasServerTime();

  static DateTime ServerTimeDate();     // ServerTime in local time
  static DateTime ServerUTCTimeDate();  // ServerTime in UTC
  static DateTime GetTimeBySec(std::int64_t unixSeconds, bool utc = false);
  // The local date as "yyyy.MM.dd".
  static std::string DateBySec(std::int64_t unixSeconds);
  // The server's local date and time as yyyyMMddHHmmss, and its date as yyyymmdd (computed on every call).
  static std::int64_t CurrentTimeAccurateSec();
  static std::int32_t CurrentTime();
  static bool IsSameDay(const DateTime& a, const DateTime& b);

  // Countdown text of t seconds: "0" for a negative t; else days, hours, minutes and seconds with two digits
  // (days plain) and the marks ":" or 天/时/分/秒; leading zero parts are left out unless forced; without
  // days the days fold into the hours.
  static std::string conversionTime(float t, bool colonStyle, bool withDays, bool forceHours, bool forceMinutes);
};
