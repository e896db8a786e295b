#include <gtest/gtest.h>

#include "core/data/SharedPrefStore.h"
#include "platform/store/PrefStore.h"
#include "sdk/storage/LOCALKEY.h"
#include "sdk/storage/RingStorage.h"
#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"
#include "tests/sdk/support/FakeClock.h"
#include "tests/sdk/support/SdkFixture.h"

namespace {

using sdktest::at;

class RingStorageTest : public sdktest::SdkFixture {};

TEST_F(RingStorageTest, PeriodStampsOfEachStore) {
  sdktest::FakeClock clock(at(2026, 12, 27, 8, 30, 15));
  EXPECT_EQ(RingStorage::day().createTimestamp(), 132778779);
  EXPECT_EQ(RingStorage::month().createTimestamp(), (2026 << 16) + (11 << 8));
  EXPECT_EQ(RingStorage::hour().createTimestamp(), -368370936);  // wraps in 32 bits
  // Unix ms of local midnight: 2026-12-27 00:00 at UTC+8.
  EXPECT_EQ(RingStorage::week().createTimestamp(), 1798329600000LL - 8 * 3600 * 1000LL);
  EXPECT_EQ(RingStorage::_g("other").createTimestamp(), 132778779);
}

TEST_F(RingStorageTest, TheDayStoreStartsEmptyAfterLocalMidnight) {
  sdktest::FakeClock clock(at(2026, 12, 27, 23, 59, 50));
  RingStorage& day = RingStorage::day();
  day.setInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT, 4);
  day.setBool(LOCALKEY::IS_TODAY_SIGN, true);
  EXPECT_EQ(day.getInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT), 4);
  clock.advance(9);  // 23:59:59
  EXPECT_TRUE(day.getBool(LOCALKEY::IS_TODAY_SIGN, false));
  clock.advance(1);  // midnight
  EXPECT_EQ(day.getInt(LOCALKEY::ZR_DAILY_SHOW_AD_CT), 0);
  EXPECT_FALSE(day.getBool(LOCALKEY::IS_TODAY_SIGN, false));
  EXPECT_TRUE(day.getBool(LOCALKEY::IS_TODAY_SIGN, true));  // absent: the caller's default
  const auto stored = Storage::getObject(RingStorage::DAY_KEY);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["t"], 132778780);
  EXPECT_TRUE((*stored)["d"].empty());
}

TEST_F(RingStorageTest, ADayRecordOfALaterDayIsAlsoReplaced) {
  // The record was started on the 28th; the server time before any sync is the device clock, set back.
  sdktest::FakeClock clock(at(2026, 12, 28, 10));
  RingStorage::day().setInt("n", 3);
  clock.setLocal(at(2026, 12, 27, 10));
  EXPECT_EQ(RingStorage::day().getInt("n"), 0);
  EXPECT_EQ((*Storage::getObject(RingStorage::DAY_KEY))["t"], 132778779);
}

TEST_F(RingStorageTest, TheDayStoreReadsTheServerClockNotTheDeviceClock) {
  sdktest::FakeClock clock(at(2026, 12, 27, 12));
  DataTimeHelper::setServerTime(static_cast<std::int32_t>(clock.unixSeconds()));
  RingStorage::day().setInt("n", 2);
  clock.setLocal(at(2026, 12, 29, 12));  // the player moves the device clock two days on
  EXPECT_EQ(RingStorage::day().getInt("n"), 2);
  clock.advance(12 * 3600);  // real time passes: past midnight of the server's day
  EXPECT_EQ(RingStorage::day().getInt("n"), 0);
}

TEST_F(RingStorageTest, FlagsAreOneOrZeroAndAnyOtherIntegerReadsFalse) {
  sdktest::FakeClock clock(at(2026, 3, 1, 9));
  RingStorage& day = RingStorage::day();
  day.setInt("two", 2);
  EXPECT_FALSE(day.getBool("two", true));
  day.setBool("one", true);
  EXPECT_TRUE(day.getBool("one", false));
  day.addInt("c", 2);
  day.addInt("c", 3);
  EXPECT_EQ(day.getInt("c"), 5);
  day.setString("s", "x");
  EXPECT_EQ(day.getValue("s", 0), "x");
  day.deleteValue("c");
  EXPECT_EQ(day.getInt("c", -1), -1);
}

TEST_F(RingStorageTest, AnUnreadableRecordIsReplacedByAFreshOneAtOnce) {
  sdktest::FakeClock clock(at(2026, 3, 1, 9));
  for (const char* bad : {"{broken", "[1]", R"({"t":"x","d":{}})", R"({"t":132778779})"}) {
    Storage::removeStorage(RingStorage::DAY_KEY);  // drops the cached record
    core::sharedPrefStore()->setString(RingStorage::DAY_KEY, bad);
    EXPECT_EQ(RingStorage::day().getInt("n", 7), 7) << bad;
    const auto record = Storage::getObject(RingStorage::DAY_KEY);
    ASSERT_TRUE(record.has_value()) << bad;
    EXPECT_EQ((*record)["t"], (2026 << 16) + (2 << 8) + 1);
  }
}

TEST_F(RingStorageTest, TheWeekRecordLastsEightDays) {
  sdktest::FakeClock clock(at(2026, 12, 7, 9));  // a Monday
  RingStorage::week().setInt("w", 1);
  clock.setLocal(at(2026, 12, 14, 23, 59));  // the next Monday
  EXPECT_EQ(RingStorage::week().getInt("w"), 1);
  clock.setLocal(at(2026, 12, 15, 0, 0, 1));  // Tuesday, eight days on
  EXPECT_EQ(RingStorage::week().getInt("w"), 0);
}

TEST_F(RingStorageTest, DayDifferenceAndRemoveAllOfThePeriodRecords) {
  sdktest::FakeClock clock(at(2026, 12, 27, 15));
  const std::int64_t midnight = RingStorage::getDayZeroByTime(RingStorage::_getNowTime());
  EXPECT_EQ(RingStorage::day().diffDay(midnight - 3 * 86'400'000LL), 3);
  EXPECT_EQ(RingStorage::day().diffDay(midnight - 86'400'000LL + 1), 0);
  RingStorage::day().setInt("n", 1);
  RingStorage::month().setInt("n", 1);
  Storage::removeAll();
  EXPECT_FALSE(core::sharedPrefStore()->hasKey(RingStorage::DAY_KEY));
  EXPECT_FALSE(core::sharedPrefStore()->hasKey(RingStorage::MONTH_KEY));
  EXPECT_EQ(RingStorage::day().getInt("n"), 0);
}

}  // namespace
