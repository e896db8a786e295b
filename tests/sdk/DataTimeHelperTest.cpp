/*
 * Checks the clock helper with a fake device clock: when it follows the device, when it follows a
 * synchronised server time, and how it turns times into dates and countdown texts. One
 * setServerTime call is enough; after it the helper adds elapsed time itself, so changes to the
 * wall clock do not reach the game. The useDeviceClock hook can overrule this at any call.
 */
#include <gtest/gtest.h>

#include "sdk/time/DataTimeHelper.h"
#include "tests/sdk/support/FakeClock.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using sdktest::at;

class DataTimeHelperTest : public sdktest::SdkFixture {};

TEST_F(DataTimeHelperTest, ServerTimeIsTheDeviceClockBeforeASyncAndAdvancesByItselfAfterOne) {
  sdktest::FakeClock clock(at(2026, 12, 27, 10));
  // Server time is a 32-bit count of seconds, so the device time is cast to the same type for the
  // comparisons.
  const std::int32_t device = static_cast<std::int32_t>(clock.unixSeconds());
  EXPECT_FALSE(DataTimeHelper::hasServerTime());
  EXPECT_EQ(DataTimeHelper::ServerTime(), device);  // never 1970

  DataTimeHelper::setServerTime(device + 600);  // the server is ten minutes ahead
  EXPECT_EQ(DataTimeHelper::ServerTime(), device + 600);
  clock.advance(2.5);
  // 2.5 seconds after the sync only whole seconds are added: 600 + 2 = 602.
  EXPECT_EQ(DataTimeHelper::ServerTime(), device + 602);
  clock.setLocal(at(2020, 1, 1));  // the device clock is set back: the server time does not follow
  EXPECT_EQ(DataTimeHelper::ServerTime(), device + 602);

  bool deviceClock = true;  // debug switch on, or red envelopes off
  // The hook captures the flag by reference, so changing the flag switches the source at once. The
  // last check shows that the synchronised time was kept meanwhile.
  DataTimeHelper::hooks().useDeviceClock = [&deviceClock] { return deviceClock; };
  EXPECT_EQ(DataTimeHelper::ServerTime(), DataTimeHelper::getTimestamp());
  deviceClock = false;
  EXPECT_EQ(DataTimeHelper::ServerTime(), device + 602);
}

TEST_F(DataTimeHelperTest, DatesOfTheServerClockInLocalTimeAndUtc) {
  // One second before local midnight. At UTC+8 this is 15:59:59 UTC, hence hour 15 below.
  sdktest::FakeClock clock(at(2026, 12, 27, 23, 59, 59));
  EXPECT_EQ(DataTimeHelper::CurrentTime(), 20261227);
  EXPECT_EQ(DataTimeHelper::CurrentTimeAccurateSec(), 20261227235959LL);
  EXPECT_EQ(DataTimeHelper::ServerUTCTimeDate().hour, 15);
  EXPECT_EQ(DataTimeHelper::DateBySec(clock.unixSeconds()), "2026.12.27");
  clock.advance(1);  // computed on every call: the new day shows at once
  EXPECT_EQ(DataTimeHelper::CurrentTime(), 20261228);
  // Only the calendar date counts, so 17:00 on the 28th matches a time just after midnight. The
  // next check has the same day number in another month and must not match.
  EXPECT_TRUE(DataTimeHelper::IsSameDay(DataTimeHelper::ServerTimeDate(), at(2026, 12, 28, 17)));
  EXPECT_FALSE(DataTimeHelper::IsSameDay(DataTimeHelper::ServerTimeDate(), at(2026, 11, 28)));
  // Milliseconds since 1970-01-01 08:00 of the local wall clock: at UTC+8 the Unix milliseconds.
  EXPECT_EQ(DataTimeHelper::getTimestampMs(), clock.unixMillis());
}

// The flags choose colons or unit characters, a separate day part, and hours or minutes that show
// even when they are zero.
TEST_F(DataTimeHelperTest, CountdownTexts) {
  struct Case {
    float t;
    bool colon, days, forceHours, forceMinutes;
    const char* text;
  };
  // 3725 is 1 * 3600 + 2 * 60 + 5. 90061 is one day, one hour, one minute and one second; without
  // the day part the day goes into the hours and gives 25. Fractions are cut, so 59.9 shows 59. A
  // negative time gives a single "0", while zero still gives two digits. In the colon form the day
  // count is not padded.
  const Case cases[] = {
      {3725, true, false, false, false, "01:02:05"},  {90061, false, true, false, false, "1天01时01分01秒"},
      {90061, true, false, false, false, "25:01:01"}, {59, false, false, false, false, "59秒"},
      {-1, true, false, false, false, "0"},           {0, true, false, false, false, "00"},
      {0, false, false, false, false, "00秒"},        {65, true, false, true, false, "00:01:05"},
      {5, false, false, false, true, "00分05秒"},     {86400, true, true, false, false, "1:00:00:00"},
      {59.9f, true, false, false, false, "59"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DataTimeHelper::conversionTime(c.t, c.colon, c.days, c.forceHours, c.forceMinutes), c.text) << c.t;
}

}  // namespace
