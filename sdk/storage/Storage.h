#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The SDK's typed values (integer, float, text, JSON object) in the shared preference store
// (core/data/SharedPrefStore.h), with a cache of the values written in this run in front. Every write goes
// through at once; a read that misses the cache reads the store and does not fill the cache. Objects are
// stored as their JSON text. Without an open store the values live in the cache only.
//
// The game's LocalData writes the same store: a set or delete by either drops that key from the other's
// cache, and removeAll clears both, so "S_USER_LV" set here is what the game reads and the reverse.
//
// syncRemote, the trailing flag of every writer, has no effect. Main thread only.
class Storage {
 public:
  using Object = nlohmann::ordered_json;

  Storage() = delete;

  // A cached integer other than -1 answers; no entry or a cached -1 reads the store (the default when the
  // store has none); a cached value of another type gives the default.
  static int getInt(std::string_view key, int defaultValue);
  static int setInt(std::string_view key, int value, bool syncRemote = false);
  // getInt(key, 0) + delta, written with setInt; the new value.
  static int addInt(std::string_view key, int delta, bool syncRemote = false);
  // As getInt, with -1.0 for -1.
  static float getFloat(std::string_view key, float defaultValue);
  static float setFloat(std::string_view key, float value, bool syncRemote = false);
  // getInt with the default -1: -1 gives the caller's default, 0 false, any other value true.
  static bool getBool(std::string_view key, bool defaultValue);
  static void setBool(std::string_view key, bool value, bool syncRemote = false);
  // A cached non-empty text answers; no entry or an empty text reads the store (or the default); a cached
  // value of another type gives the default.
  static std::string getString(std::string_view key, std::string_view defaultValue);
  static std::string setString(std::string_view key, std::string_view value, bool syncRemote = false);
  // A cached object answers; otherwise the store's text parsed: absent, empty, unparseable or not an
  // object gives none.
  static std::optional<Object> getObject(std::string_view key);
  // A null value is ignored; otherwise the value is cached and its JSON text stored.
  static void setObject(std::string_view key, const Object& value, bool syncRemote = false);
  // A text is cached as a text and stored as it is.
  static void setObject(std::string_view key, std::string_view text, bool syncRemote = false);
  static void removeStorage(std::string_view key, bool syncRemote = false);
  // Empties the cache and deletes every key of the store (the developer panel).
  static void removeAll();
  static void init() {}
  static void flush() {}
};
