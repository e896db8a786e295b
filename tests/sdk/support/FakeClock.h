#pragma once

#include <cstdint>

#include "sdk/time/SdkClock.h"

namespace sdktest {

// Replaces the SDK's clock for as long as it lives: the wall clock (core's UtilityEnv), the monotonic clock
// and the time zone (a fixed offset from UTC). Starts at the given local date and time.
class FakeClock {
 public:
  explicit FakeClock(sdk::clock::DateTime local, std::int32_t utcOffsetSeconds = 8 * 3600);
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  // Time passes: the wall clock and the monotonic clock both move.
  void advance(double seconds);
  // The device clock is set (forward or back) to this local time; the monotonic clock does not move.
  void setLocal(sdk::clock::DateTime local);

  std::int64_t unixMillis() const { return wallMillis_; }
  std::int64_t unixSeconds() const { return wallMillis_ / 1000; }
  double monotonic() const { return monotonic_; }

 private:
  std::int64_t wallMillis_ = 0;
  double monotonic_ = 1000.0;
  std::int32_t offset_;
};

// A local date and time, for short tables.
sdk::clock::DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace sdktest
