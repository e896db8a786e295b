#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The player's preferences: typed values (integer, float, text) under text keys, in one SQLite
// database. Every set is committed before it returns, so a crash of the program right after it
// loses nothing; save() additionally flushes the log to the disk. One store serves every part of
// the program. Main thread only.
//
// An open store holds the file exclusively: a second open of the same file (another copy of the
// program) cannot use it and keeps its preferences in memory, with a log line.
namespace store {

inline constexpr const char* kPrefStoreFileName = "preferences.sqlite";

class PrefStore {
 public:
  using LogFn = std::function<void(const std::string&)>;

  struct Options {
    // Flush to the disk on every set as well (survives a power cut, costs a disk flush per set).
    bool syncEveryWrite = false;
    // Receives the store's log lines; the engine's log (as errors) when empty.
    LogFn log;
  };

  // Opens the database file, creating it when missing. A file that is not a sound database is
  // renamed to "<name>.corrupt-<UTC time>" (with its log files) and a fresh store starts in its
  // place. When no file can be used at all the store lives in memory only; see isPersistent().
  static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, Options options);
  static std::unique_ptr<PrefStore> open(const std::filesystem::path& file);

  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A read of a missing key, or of a key holding another type, gives the fallback.
  std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const;
  double getFloat(std::string_view key, double fallback = 0.0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool hasKey(std::string_view key) const;

  // A set replaces whatever the key held, of any type. False (with a log line) when the write failed.
  bool setInt(std::string_view key, std::int64_t value);
  bool setFloat(std::string_view key, double value);
  bool setString(std::string_view key, std::string_view value);

  bool deleteKey(std::string_view key);
  bool deleteAll();

  // Makes everything set so far survive a power cut as well.
  void save();

  bool isPersistent() const { return persistent_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  enum class Kind { Int, Float, Text };
  struct Statements;

  PrefStore(sqlite3* db, std::filesystem::path file, bool persistent, Options options);
  bool prepare();
  sqlite3_stmt* lookup(std::string_view key, Kind kind) const;
  bool finishWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);
  void log(const std::string& line) const;

  sqlite3* db_;
  std::filesystem::path file_;
  bool persistent_;
  Options options_;
  std::unique_ptr<Statements> statements_;
};

}  // namespace store
