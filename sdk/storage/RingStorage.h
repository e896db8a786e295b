#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sdk/time/SdkClock.h"

// Values that belong to one calendar period and start again empty when the period changes: one record
// {"t": period stamp, "d": {key: value}} per store, kept through Storage under the store's key. The day store
// holds every daily counter and flag; hour, week and month stores follow their own period rules. "Now" is
// DataTimeHelper::ServerTime in local time, so every date rule reads one clock.
//
// Each read or write recomputes the stamp; a record of another period (also one from a later period, after
// the clock was set back), or an absent or unreadable one, is replaced at once by an empty record of the
// current period. The week record is stale only 8 days (691,200,000 ms) after its start. Main thread only.
class RingStorage {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* HOUR_KEY = "__RING_HOUR_KEY__";
  static constexpr const char* DAY_KEY = "__RING_DAY_KEY__";
  static constexpr const char* WEEK_KEY = "__RING_WEEK_KEY__";
  static constexpr const char* MONTH_KEY = "__RING_MONTH_KEY__";

  static RingStorage& day();
  static RingStorage& hour();
  static RingStorage& week();
  static RingStorage& month();
  // The store of that preference key, created on first use and kept for the run.
  static RingStorage& _g(const std::string& key);

  // The key's value in the current record, or the default when absent.
  Json getValue(std::string_view key, Json defaultValue) const;
  // The key's integer (a number is truncated), or the default when absent or not a number.
  int getInt(std::string_view key, int defaultValue = 0) const;
  int setInt(std::string_view key, int value, bool syncRemote = false);
  std::string setString(std::string_view key, std::string_view value, bool syncRemote = false);
  float setFloat(std::string_view key, float value, bool syncRemote = false);
  bool setBool(std::string_view key, bool value, bool syncRemote = false);
  // getValue with the default 0: 0 or absent gives the caller's default, 1 true, anything else false.
  bool getBool(std::string_view key, bool defaultValue) const;
  void addInt(std::string_view key, int delta, bool syncRemote = false);
  void deleteValue(std::string_view key);

  // (today's local midnight in ms - stampMs) / 86,400,000, rounded toward zero.
  std::int64_t diffDay(std::int64_t stampMs) const;
  // The current period's record.
  Json getStorageData() const;
  // The stamp of the current period for this store.
  std::int64_t createTimestamp() const;
  // Unix ms of the start of the local day of t, from _getNowTimeStamp.
  static std::int64_t getDayZeroByTime(const sdk::clock::DateTime& t);
  static std::int64_t _getNowTimeStamp();
  static sdk::clock::DateTime _getNowTime();

  const std::string& key() const { return __RING_KEY__; }

  explicit RingStorage(std::string key) : __RING_KEY__(std::move(key)) {}

 private:
  void write(const Json& record) const;

  std::string __RING_KEY__;
};
