/*
 * Checks countdown texts, dates, clock-driven progress values and fixed-width texts with time
 * under the test's control. The fixture routes the utility environment's clocks to two plain
 * fields, so a test sets a field and the next call sees that time. The wall clock test replaces a
 * further hook and the process time zone, and has to restore the zone itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"
#include "platform/motion/Curve.h"
#include "tests/core/util/UtilityFixture.h"

namespace {

// The base class resets the environment in its TearDown, which removes these callbacks before the
// fixture they point to is destroyed.
class TimeFormats : public UtilityFixture {
 protected:
  void SetUp() override {
    // This has to come first: the base SetUp resets the environment and would wipe clocks
    // installed earlier.
    UtilityFixture::SetUp();
    // Capturing this makes each call read the field anew, so assigning to it moves the clock at
    // once.
    utilityEnv().time = [this] { return scaled; };
    utilityEnv().realtimeSinceStartup = [this] { return unscaled; };
  }
  float scaled = 0;
  float unscaled = 0;
};

TEST_F(TimeFormats, CountdownTexts) {
  struct Case {
    int seconds;
    std::string clock, shortClock, withDays;
  };
  // Days split off only above 86400 seconds: exactly one day still reads 24:00:00, and one second
  // more reads 00:00:01, with "1D" in the form that shows days. The short form leaves out the
  // hours while they are zero. Negative input counts as zero.
  const Case cases[] = {
      {0, "00:00:00", "00:00", "00:00:00"},           {59, "00:00:59", "00:59", "00:00:59"},
      {3599, "00:59:59", "59:59", "00:59:59"},        {3600, "01:00:00", "01:00:00", "01:00:00"},
      {36000, "10:00:00", "10:00:00", "10:00:00"},    {86399, "23:59:59", "23:59:59", "23:59:59"},
      {86400, "24:00:00", "24:00:00", "24:00:00"},    {86401, "00:00:01", "00:01", "1D 00:00:01"},
      {90061, "01:01:01", "01:01:01", "1D 01:01:01"}, {172800, "00:00:00", "00:00", "2D 00:00:00"},
      {-1, "00:00:00", "00:00", "00:00:00"},          {-5, "00:00:00", "00:00", "00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommonFunction::IntChooseTime(c.seconds), c.clock) << c.seconds;
    EXPECT_EQ(Commonfun::IntChooseTime2(c.seconds), c.shortClock) << c.seconds;
    EXPECT_EQ(Commonfun::IntChooseTime3(c.seconds), c.withDays) << c.seconds;
  }
  unscaled = 10;
  EXPECT_EQ(CommonFunction::DeltaGameTime(75.5f), 65.5f);
  // 75.9 minus 10 leaves 65.9, cut to 65 seconds, that is 1 minute and 5 seconds.
  EXPECT_EQ(CommonFunction::DeltaGameTimeDes(75.9f), "00:01:05");
  // 2147483647 seconds are 24855 days and 11647 seconds, and that rest reads 03:14:07.
  EXPECT_EQ(CommonFunction::DeltaGameTimeDes(1e30f), "03:14:07");  // beyond the int range: saturates
}

TEST_F(TimeFormats, DatesInUtcPlusEight) {
  EXPECT_EQ(CommonFunction::GetTime2(0), "01-01 08:00");
  EXPECT_EQ(Commonfun::GetTime2(0), "1970-01-01 08:00");
  EXPECT_EQ(CommonFunction::GetTime(0), "[b]01-01 08:00");
  const int march7 = 1709791500;  // 2024-03-07 06:05:00 UTC
  EXPECT_EQ(Commonfun::GetTime(march7), "[b]03-07 14:05");
  EXPECT_EQ(Commonfun::GetTime2(march7), "2024-03-07 14:05");
  EXPECT_EQ(Commonfun::GetTime3(march7 + 9), "2024-03-07 14:05:09");
  // Eight hours are 28800 seconds, so -28801 lands one second before local midnight of 1970-01-01.
  EXPECT_EQ(Commonfun::GetTime3(-28801), "1969-12-31 23:59:59");
  EXPECT_EQ(Commonfun::GetTime3(std::numeric_limits<int>::max()), "2038-01-19 11:14:07");

  // The day changes at midnight in UTC+8, which is 16:00 UTC or 57600 seconds. For the largest
  // int, adding the offset exceeds the 32-bit range, yet the day must come out right.
  EXPECT_EQ(Commonfun::TimestampToDay(57599), 0);
  EXPECT_EQ(Commonfun::TimestampToDay(57600), 1);
  EXPECT_EQ(Commonfun::TimestampToDay(std::numeric_limits<int>::max()), 24855);
  // No offset applies here: 172799 is one second short of two full days. With eight hours added it
  // would give 2.
  EXPECT_EQ(CommonFunction::TimeToDay(172799), 1);
}

TEST_F(TimeFormats, WallClockTimestampsAreLocalTimeReadAsUtc) {
  const char* oldZone = std::getenv("TZ");
  // The value is copied because setenv may invalidate the pointer from getenv; afterwards oldZone
  // serves only as a null test.
  const std::string saved = oldZone ? oldZone : "";
  setenv("TZ", "UTC-3", 1);  // three hours east of UTC
  tzset();
  utilityEnv().wallClock = [] { return std::chrono::system_clock::time_point{std::chrono::milliseconds{1000500}}; };
  EXPECT_EQ(Commonfun::GetTimeStamp(), 1000 + 3 * 3600);  // 1000.5 ties to the even second
  utilityEnv().wallClock = [] { return std::chrono::system_clock::time_point{std::chrono::milliseconds{1001500}}; };
  EXPECT_EQ(CommonFunction::GetSystemTime(), 1002 + 3 * 3600);
  // An unset TZ is not the same as an empty one, so it is removed again instead of being set to
  // "". The EXPECT checks above do not end the test, so a mismatch there still reaches this step.
  if (oldZone)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(TimeFormats, SizesAndFixedWidthTexts) {
  EXPECT_EQ(CommonFunction::FormatSizeMB(1048576), "1.00MB");
  EXPECT_EQ(CommonFunction::FormatSizeMB(1572864), "1.50MB");
  EXPECT_EQ(CommonFunction::FormatSizeMB(0), "0.00MB");
  EXPECT_EQ(CommonFunction::FormatSizeMB(131072), "0.13MB");  // 0.125 rounds away from zero
  // Five times 2^30 bytes does not fit in 32 bits, so the size has to be carried in a wider type.
  EXPECT_EQ(CommonFunction::FormatSizeMB(5368709120LL), "5120.00MB");

  // The character pairs are reversed, not the single characters: 1a 2b 3c 4d becomes 4d 3c 2b 1a.
  // Any other length than eight comes back unchanged.
  EXPECT_EQ(CommonFunction::Static_格式化长度为8的数字("1a2b3c4d"), "4d3c2b1a");
  EXPECT_EQ(CommonFunction::Static_格式化长度为8的数字("1a2b3c4"), "1a2b3c4");
  EXPECT_EQ(CommonFunction::Static_字段不长度("1a"), "0000001a");
  EXPECT_EQ(CommonFunction::Static_字段不长度("123456789"), "123456789");
}

TEST_F(TimeFormats, ClockWavesAndDots) {
  struct Case {
    float clock, cycle, wave;
  };
  // The cycle multiplies the clock: 0.25 at cycle 2 is phase 0.5, the low point. The wave is 1 at
  // whole phases and falls in a straight line to 0 halfway.
  const Case cases[] = {{1.0f, 1, 1}, {1.5f, 1, 0}, {1.25f, 1, 0.5f}, {0.25f, 2, 0}, {2.0f, 0.5f, 1}};
  for (const auto& c : cases) {
    scaled = c.clock;
    unscaled = c.clock;
    EXPECT_FLOAT_EQ(Commonfun::GetProgressByTime(c.cycle), c.wave) << c.clock;
    EXPECT_FLOAT_EQ(CommonFunction::GetProgressByUnscaledTime(c.cycle), c.wave) << c.clock;
  }
  scaled = 3.25f;
  // 3.25 minus the start 1 is 2.25, of which the fraction remains. With start 4 the difference is
  // -0.75, which wraps up to 0.25.
  EXPECT_FLOAT_EQ(CommonFunction::GetTimeProagressValue(1, 1), 0.25f);
  EXPECT_FLOAT_EQ(CommonFunction::GetTimeProagressValue(4, 1), 0.25f);  // before the start: still 0..1
  const std::string dots[] = {"", ".", "..", "...", ""};
  for (int i = 0; i < 5; ++i) {
    // A dot is added every half second and the pattern repeats after two. The extra 0.1 keeps the
    // samples away from the step edges.
    unscaled = 0.5f * static_cast<float>(i) + 0.1f;
    EXPECT_EQ(CommonFunction::Pointing(), dots[i]) << i;
  }
}

TEST_F(TimeFormats, CurveStepsClampAndSpeedsComeFromDurations) {
  // Without a curve the step itself, clamped to 0..1, is the value.
  EXPECT_EQ(CommonFunction::CurveValue(nullptr, -0.5f), 0);
  EXPECT_EQ(CommonFunction::CurveValue(nullptr, 0.25f), 0.25f);
  EXPECT_EQ(CommonFunction::CurveValue(nullptr, 3), 1);
  const auto curve = motion::Curve::linear(2, 4);
  EXPECT_FLOAT_EQ(Commonfun::CurveValue(&curve, 0.5f), 3);
  EXPECT_FLOAT_EQ(Commonfun::CurveValue(&curve, 7), 4);
  scaled = 2.5f;
  // Half of the one-second span that starts at 2 has passed, so the curve is read at 0.5.
  EXPECT_FLOAT_EQ(Commonfun::GetCurveTimeProagressValue(&curve, 2, 1), 3);

  // Speed is one divided by the duration. A negative duration gives 1, while zero is divided
  // through to infinity.
  EXPECT_EQ(CommonFunction::DurationToSpeed(0.5f), 2);
  EXPECT_EQ(CommonFunction::DurationToSpeed(-1), 1);
  EXPECT_TRUE(std::isinf(CommonFunction::DurationToSpeed(0)));
}

}  // namespace
