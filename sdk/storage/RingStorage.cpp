/*
 * Keeps small key-value records that empty themselves when their hour, day, week or month is over.
 * Each record is stored as {"t": stamp, "d": values}. Every read and write first goes through
 * getStorageData, which compares the stamp with the server's time and starts a fresh record when
 * it is out of date. Writers then change their copy and store the whole record again, so there is
 * no timer and no cached state.
 */
#include "sdk/storage/RingStorage.h"

#include <map>
#include <memory>

#include "sdk/storage/Storage.h"
#include "sdk/time/DataTimeHelper.h"

namespace {

using Json = RingStorage::Json;

// The instances hold nothing but their key (the records live in Storage), so they need no reset and stay
// valid for the whole process.
std::map<std::string, std::unique_ptr<RingStorage>, std::less<>>& _rs() {
  static std::map<std::string, std::unique_ptr<RingStorage>, std::less<>> stores;
  return stores;
}

// 8 days of 86,400,000 ms.
constexpr std::int64_t kWeekStaleMs = 691'200'000;

Json emptyRecord(std::int64_t stamp) {
  return Json{{"t", stamp}, {"d", Json::object()}};
}

// find gives end() on a value that is no object, so a stored list or text is rejected here too
// instead of failing later on record["t"].
bool wellFormed(const Json& record) {
  auto t = record.find("t");
  auto d = record.find("d");
  return t != record.end() && t->is_number_integer() && d != record.end() && d->is_object();
}

}  // namespace

// Creates the instance at the first request for a key. The map does not move its entries, so a
// returned reference stays valid when more keys are added.
RingStorage& RingStorage::_g(const std::string& key) {
  auto it = _rs().find(key);
  if (it == _rs().end()) it = _rs().emplace(key, std::make_unique<RingStorage>(key)).first;
  return *it->second;
}

RingStorage& RingStorage::day() {
  return _g(DAY_KEY);
}
RingStorage& RingStorage::hour() {
  return _g(HOUR_KEY);
}
RingStorage& RingStorage::week() {
  return _g(WEEK_KEY);
}
RingStorage& RingStorage::month() {
  return _g(MONTH_KEY);
}

std::int64_t RingStorage::_getNowTimeStamp() {
  return static_cast<std::int64_t>(DataTimeHelper::ServerTime()) * 1000;
}

sdk::clock::DateTime RingStorage::_getNowTime() {
  return sdk::clock::localTime(_getNowTimeStamp());
}

// t has to be the present local time, because its time of day is taken off the current stamp. At
// 13:05:07 that is 47,107,000 ms, which leaves today's local midnight.
std::int64_t RingStorage::getDayZeroByTime(const sdk::clock::DateTime& t) {
  return _getNowTimeStamp() - (t.hour * 3'600'000LL + t.minute * 60'000LL + t.second * 1'000LL);
}

// Packs the calendar fields into one number, with months counted from 0. For 5 March 2024 the day
// stamp is (2024 << 16) + (2 << 8) + 5 = 132645381. The week stamp is a real time in ms instead,
// since its age is measured and not just compared. A key that is none of the month, week or hour
// keys gets the day stamp.
std::int64_t RingStorage::createTimestamp() const {
  const sdk::clock::DateTime now = _getNowTime();
  const auto y = static_cast<std::uint32_t>(now.year), m = static_cast<std::uint32_t>(now.month - 1);
  const auto d = static_cast<std::uint32_t>(now.day), h = static_cast<std::uint32_t>(now.hour);
  // 32-bit arithmetic as stored since the first release: the hour stamp keeps only the year's low 8 bits.
  if (__RING_KEY__ == MONTH_KEY) return static_cast<std::int32_t>((y << 16) + (m << 8));
  if (__RING_KEY__ == WEEK_KEY) return getDayZeroByTime(now);
  if (__RING_KEY__ == HOUR_KEY) return static_cast<std::int32_t>((y << 24) + (m << 16) + (d << 8) + h);
  return static_cast<std::int32_t>((y << 16) + (m << 8) + d);
}

// Even a plain read may write: an outdated record is replaced in Storage at once. A missing or
// malformed one gets stamp 0, which a present-day clock finds stale, so it takes the same path.
Json RingStorage::getStorageData() const {
  const std::int64_t stamp = createTimestamp();
  std::optional<Json> stored = Storage::getObject(__RING_KEY__);
  Json record = stored && wellFormed(*stored) ? std::move(*stored) : emptyRecord(0);
  const std::int64_t t = record["t"].get<std::int64_t>();
  // A week runs from the day its record was started, not from a fixed weekday. Started on a
  // Monday, it still holds the next Monday (7 days) and is cleared on the Tuesday (8 days). The
  // other records are cleared by any difference, so also when the clock goes back.
  const bool stale = __RING_KEY__ == WEEK_KEY ? getDayZeroByTime(_getNowTime()) - t >= kWeekStaleMs : t != stamp;
  if (stale) {
    record = emptyRecord(stamp);
    write(record);
  }
  return record;
}

void RingStorage::write(const Json& record) const {
  Storage::setObject(__RING_KEY__, record);
}

Json RingStorage::getValue(std::string_view key, Json defaultValue) const {
  const Json record = getStorageData();
  const Json& d = record["d"];
  auto it = d.find(key);
  return it == d.end() ? defaultValue : *it;
}

// A stored value that is no number counts as missing and gives the default.
int RingStorage::getInt(std::string_view key, int defaultValue) const {
  const Json value = getValue(key, defaultValue);
  return value.is_number() ? value.get<int>() : defaultValue;
}

int RingStorage::setInt(std::string_view key, int value, bool) {
  // Reading through getStorageData first clears an outdated record, so the new value does not land
  // among those of the last period.
  Json record = getStorageData();
  record["d"][std::string(key)] = value;
  write(record);
  return value;
}

std::string RingStorage::setString(std::string_view key, std::string_view value, bool) {
  Json record = getStorageData();
  record["d"][std::string(key)] = std::string(value);
  write(record);
  return std::string(value);
}

float RingStorage::setFloat(std::string_view key, float value, bool) {
  Json record = getStorageData();
  record["d"][std::string(key)] = value;
  write(record);
  return value;
}

bool RingStorage::setBool(std::string_view key, bool value, bool syncRemote) {
  // Stored as 1 or 0 because getBool reads integers and does not accept a JSON boolean.
  setInt(key, value ? 1 : 0, syncRemote);
  return value;
}

bool RingStorage::getBool(std::string_view key, bool defaultValue) const {
  const Json value = getValue(key, 0);
  if (!value.is_number_integer()) return false;
  const std::int64_t v = value.get<std::int64_t>();
  return v == 0 ? defaultValue : v == 1;
}

void RingStorage::addInt(std::string_view key, int delta, bool syncRemote) {
  // getInt has already renewed an outdated record, so the first addition in a new period starts
  // from 0.
  setInt(key, getInt(key, 0) + delta, syncRemote);
}

void RingStorage::deleteValue(std::string_view key) {
  Json record = getStorageData();
  auto& d = record["d"];
  if (auto it = d.find(key); it != d.end()) d.erase(it);
  write(record);
}

// Whole days from stampMs to today's midnight, with the rest cut off. Yesterday's midnight gives
// 1, but yesterday at 18:00 is only 6 hours before it and gives 0.
std::int64_t RingStorage::diffDay(std::int64_t stampMs) const {
  return (getDayZeroByTime(_getNowTime()) - stampMs) / 86'400'000;
}
