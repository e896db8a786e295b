#include "tests/sdk/support/FakeClock.h"

#include <chrono>
#include <cmath>

#include "core/util/UtilityEnv.h"

namespace sdktest {

FakeClock::FakeClock(sdk::clock::DateTime local, std::int32_t utcOffsetSeconds) : offset_(utcOffsetSeconds) {
  setLocal(local);
  utilityEnv().wallClock = [this] {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(wallMillis_));
  };
  sdk::clock::setMonotonicSource([this] { return monotonic_; });
  sdk::clock::setTimeZone([this](std::int64_t) { return offset_; });
}

FakeClock::~FakeClock() {
  utilityEnv().wallClock = [] { return std::chrono::system_clock::now(); };
  sdk::clock::setMonotonicSource({});
  sdk::clock::setTimeZone({});
}

void FakeClock::advance(double seconds) {
  wallMillis_ += static_cast<std::int64_t>(std::llround(seconds * 1000));
  monotonic_ += seconds;
}

void FakeClock::setLocal(sdk::clock::DateTime local) {
  wallMillis_ = sdk::clock::unixMillisOfUtc(local) - static_cast<std::int64_t>(offset_) * 1000;
}

sdk::clock::DateTime at(int year, int month, int day, int hour, int minute, int second) {
  sdk::clock::DateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

}  // namespace sdktest
