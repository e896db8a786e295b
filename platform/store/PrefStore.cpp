/*
 * Turns typed reads and writes into prepared SQL statements on one SQLite connection that lives as
 * long as the store. Opening checks the database, moves a damaged one aside and tries again, and
 * otherwise falls back to a database in memory. The typed reads go through lookup(), which filters
 * by the stored type; writes bind a statement and hand it to finishWrite(), which runs it. Calls
 * share these statements, so each call has to leave them reset for the next.
 */
#include "platform/store/PrefStore.h"

#include "platform/engine/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <system_error>

namespace store {
namespace {

// The value column has no declared type on purpose of the typed reads: SQLite then keeps the type
// that was bound, so a float 3.0 stays a float and is not turned into the integer 3.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// db is null after a failure; damaged and busy then tell open() whether to move the file aside or
// leave it alone.
struct OpenResult {
  sqlite3* db = nullptr;
  bool damaged = false;
  bool busy = false;  // another connection (another running copy of the program) holds the file
  std::string reason;
};

// An empty view may carry no pointer, which SQLite would store as NULL rather than as "".
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's view need not
  // outlive it.
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool isDamage(int code) {
  // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
  // 0xff is 11, SQLITE_CORRUPT.
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Runs one statement and gives the text of its first column of the first row ("" when none).
int firstText(sqlite3* db, const char* sql, std::string* text) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const unsigned char* value = sqlite3_column_text(statement, 0);
      if (text) *text = value ? reinterpret_cast<const char*>(value) : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  // Finalizing comes after the text was copied, since it frees the column's memory. It also
  // accepts the null statement that a failed prepare leaves.
  sqlite3_finalize(statement);
  return rc;
}

// The database and its log files are the player's alone: made 0600 before SQLite opens them, whatever the
// umask (SQLite gives its log files the database file's permissions when it creates them).
void makePrivate(const std::string& name) {
  if (name == ":memory:") return;
  // By path only, never by opening a file this process may hold: closing any descriptor of it would drop the
  // process's locks on the database.
  for (const char* suffix : {"", "-wal", "-shm"}) ::chmod((name + suffix).c_str(), S_IRUSR | S_IWUSR);
  // O_EXCL makes this fail when the file exists, so the descriptor closed below can only belong to
  // a file just made. SQLite takes the empty file as a new database.
  const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd >= 0) {
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
  }
}

// SQLite's check report spans lines; the log line holds its start on one line.
std::string oneLine(const std::string& text) {
  constexpr std::size_t kShown = 160;
  std::string line;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      // A run of line breaks gives one separator and leading ones give none: "a\n\nb" becomes "a /
      // b".
      if (!line.empty() && !line.ends_with(" / ")) line += " / ";
    } else {
      line += c;
    }
  }
  if (line.size() > kShown) line = line.substr(0, kShown) + "...";
  return line;
}

// Gives a connection that passed the check and has the table, or a null db with the reason. The
// steps run in order and the first failure closes the connection.
OpenResult openDatabase(const std::string& name, bool syncEveryWrite) {
  OpenResult result;
  makePrivate(name);
  int rc = sqlite3_open_v2(name.c_str(), &result.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The message is read before the close, because it belongs to the connection. A failed open can
  // still leave a handle that needs closing; closing a null one does nothing.
  auto failed = [&](int code, const std::string& what) {
    result.damaged = isDamage(code);
    result.busy = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
    result.reason = what + ": " + (result.db ? sqlite3_errmsg(result.db) : sqlite3_errstr(code));
    sqlite3_close(result.db);
    result.db = nullptr;
    return result;
  };
  if (rc != SQLITE_OK) return failed(rc, "open");

  // SQLite retries for up to 200 ms on a locked file before it reports busy, which rides out a
  // brief lock without stalling the start for long.
  sqlite3_busy_timeout(result.db, 200);
  // Set before write-ahead logging begins, so that the locks taken from then on are kept until the
  // connection closes; this is what shuts out a second copy of the program.
  if ((rc = firstText(result.db, "PRAGMA locking_mode=EXCLUSIVE", nullptr)) != SQLITE_OK) return failed(rc, "locking");
  std::string mode;
  if ((rc = firstText(result.db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return failed(rc, "journal");
  // In write-ahead mode FULL flushes the log at every commit, while NORMAL leaves flushing to
  // checkpoints: a power cut may then lose the latest commits but does not corrupt the database.
  const char* sync = syncEveryWrite ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  if ((rc = firstText(result.db, sync, nullptr)) != SQLITE_OK) return failed(rc, "synchronous");
  std::string check;
  if ((rc = firstText(result.db, "PRAGMA quick_check", &check)) != SQLITE_OK) return failed(rc, "check");
  if (check != "ok") {
    result.reason = "check: " + oneLine(check);
    result.damaged = true;
    sqlite3_close(result.db);
    result.db = nullptr;
    return result;
  }
  if ((rc = sqlite3_exec(result.db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc, "schema");
  return result;
}

// The format has no colons or spaces, which keeps the stamp usable inside a file name.
std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

// Renames the database and its log files out of the way; nothing is deleted.
std::filesystem::path setAside(const std::filesystem::path& file) {
  // Gives the new path, or an empty one when the database could not be renamed. A second damaged
  // file within the same second finds its name taken and gets "-2" after the stamp, the next one
  // "-3".
  std::string base = file.string() + ".corrupt-" + utcStamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  std::filesystem::rename(file, target, ec);
  if (ec) return {};
  // The log files keep their suffix after the new name, because SQLite finds them by the
  // database's name; the set can still be opened together.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file.string() + suffix;
    if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target + suffix, ec);
  }
  return target;
}

}  // namespace

// Owns the prepared statements. One that failed to prepare stays null, which finalize accepts and
// the store's methods test for.
struct PrefStore::Statements {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  ~Statements() {
    for (sqlite3_stmt* statement : {get, set, remove, removeAll}) sqlite3_finalize(statement);
  }
};

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& file) {
  return open(file, Options{});
}

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& file, Options options) {
  // Serves until the store exists; after that its own log() takes over, as the options have been
  // moved into it.
  auto logLine = [&](const std::string& line) {
    if (options.log) {
      options.log(line);
    } else {
      engine::logError(line);
    }
  };

  OpenResult opened = openDatabase(file.string(), options.syncEveryWrite);
  // Only damage moves the file. One that is busy or fails for another reason stays in place, so a
  // running copy does not lose its database.
  if (!opened.db && opened.damaged) {
    std::filesystem::path aside = setAside(file);
    if (aside.empty()) {
      logLine("Preference store " + file.string() + " is damaged (" + opened.reason + ") and cannot be moved aside");
    } else {
      logLine("Preference store " + file.string() + " is damaged (" + opened.reason + "); moved it to " +
              aside.string() + " and started a fresh store");
      opened = openDatabase(file.string(), options.syncEveryWrite);
    }
  }

  // Recorded before the fallback below replaces the null connection with one in memory.
  bool persistent = opened.db != nullptr;
  if (!persistent) {
    logLine("Preference store " + file.string() +
            (opened.busy ? std::string(" is held by another running copy of the game")
                         : " cannot be used (" + opened.reason + ")") +
            "; preferences of this run are kept in memory only");
    opened = openDatabase(":memory:", false);
  }
  std::unique_ptr<PrefStore> store(new PrefStore(opened.db, file, persistent, std::move(options)));
  // A failed prepare still gives a store: its reads return fallbacks and its writes return false
  // wherever a statement is null.
  if (!store->prepare())
    store->log("Preference store cannot prepare its statements: " + std::string(sqlite3_errmsg(opened.db)));
  return store;
}

PrefStore::PrefStore(sqlite3* db, std::filesystem::path file, bool persistent, Options options)
    : db_(db), file_(std::move(file)), persistent_(persistent), options_(std::move(options)) {}

PrefStore::~PrefStore() {
  // Members are destroyed only after this body, yet sqlite3_close refuses a connection with
  // unfinalized statements, so they are released here first.
  statements_.reset();
  sqlite3_close(db_);
}

bool PrefStore::prepare() {
  statements_ = std::make_unique<Statements>();
  auto make = [&](const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
  };
  // The chain stops at the first failure, which leaves the later statements null. The upsert
  // overwrites the value in place, and with it the type the key held.
  return make("SELECT value FROM prefs WHERE key = ?1", &statements_->get) &&
         make("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
              &statements_->set) &&
         make("DELETE FROM prefs WHERE key = ?1", &statements_->remove) &&
         make("DELETE FROM prefs", &statements_->removeAll);
}

void PrefStore::log(const std::string& line) const {
  if (options_.log) {
    options_.log(line);
  } else {
    engine::logError(line);
  }
}

// Leaves the statement on the key's row when it holds a value of that kind; nullptr otherwise.
// The caller resets the statement after reading the column.
sqlite3_stmt* PrefStore::lookup(std::string_view key, Kind kind) const {
  sqlite3_stmt* statement = statements_->get;
  if (!statement) return nullptr;
  // SQLite refuses to bind to a statement that is still on a row, so the reset comes before the
  // bind.
  sqlite3_reset(statement);
  bindText(statement, 1, key);
  if (sqlite3_step(statement) != SQLITE_ROW) {
    sqlite3_reset(statement);
    return nullptr;
  }
  int type = sqlite3_column_type(statement, 0);
  bool matches = (kind == Kind::Int && type == SQLITE_INTEGER) || (kind == Kind::Float && type == SQLITE_FLOAT) ||
                 (kind == Kind::Text && type == SQLITE_TEXT);
  if (!matches) {
    sqlite3_reset(statement);
    return nullptr;
  }
  return statement;
}

std::int64_t PrefStore::getInt(std::string_view key, std::int64_t fallback) const {
  sqlite3_stmt* row = lookup(key, Kind::Int);
  if (!row) return fallback;
  // The value is copied out before the reset, which ends the read and takes the row away. The
  // other typed reads keep the same order.
  std::int64_t value = sqlite3_column_int64(row, 0);
  sqlite3_reset(row);
  return value;
}

double PrefStore::getFloat(std::string_view key, double fallback) const {
  sqlite3_stmt* row = lookup(key, Kind::Float);
  if (!row) return fallback;
  double value = sqlite3_column_double(row, 0);
  sqlite3_reset(row);
  return value;
}

std::string PrefStore::getString(std::string_view key, std::string_view fallback) const {
  sqlite3_stmt* row = lookup(key, Kind::Text);
  if (!row) return std::string(fallback);
  // Pointer and byte count together keep any zero bytes inside the text. An empty value can come
  // back as a null pointer, hence the "" below.
  const char* text = static_cast<const char*>(sqlite3_column_blob(row, 0));
  std::string value(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  sqlite3_reset(row);
  return value;
}

// Looks at the row alone, whatever the type, so it can be true for a key whose getInt still gives
// the fallback.
bool PrefStore::hasKey(std::string_view key) const {
  sqlite3_stmt* statement = statements_->get;
  if (!statement) return false;
  sqlite3_reset(statement);
  bindText(statement, 1, key);
  bool found = sqlite3_step(statement) == SQLITE_ROW;
  sqlite3_reset(statement);
  return found;
}

// Expects the parameters to be bound already. No transaction is opened around the step, so SQLite
// commits each write by itself before this returns. Clearing the bindings lets go of the copied
// key and value.
bool PrefStore::finishWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  if (!statement) return false;
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  log("Preference store cannot " + std::string(what) + " \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
  return false;
}

bool PrefStore::setInt(std::string_view key, std::int64_t value) {
  sqlite3_stmt* statement = statements_->set;
  if (!statement) return false;
  bindText(statement, 1, key);
  sqlite3_bind_int64(statement, 2, value);
  return finishWrite(statement, "set", key);
}

bool PrefStore::setFloat(std::string_view key, double value) {
  sqlite3_stmt* statement = statements_->set;
  if (!statement) return false;
  bindText(statement, 1, key);
  // SQLite stores a NaN as NULL, so after setting one hasKey is true while getFloat gives its
  // fallback.
  sqlite3_bind_double(statement, 2, value);
  return finishWrite(statement, "set", key);
}

bool PrefStore::setString(std::string_view key, std::string_view value) {
  sqlite3_stmt* statement = statements_->set;
  if (!statement) return false;
  bindText(statement, 1, key);
  bindText(statement, 2, value);
  return finishWrite(statement, "set", key);
}

// Deleting a key that is not there also ends in SQLITE_DONE and counts as success.
bool PrefStore::deleteKey(std::string_view key) {
  sqlite3_stmt* statement = statements_->remove;
  if (!statement) return false;
  bindText(statement, 1, key);
  return finishWrite(statement, "delete", key);
}

bool PrefStore::deleteAll() {
  return finishWrite(statements_->removeAll, "delete", "every key");
}

void PrefStore::save() {
  // A store in memory has no log file to flush.
  if (!persistent_) return;
  // In write-ahead mode a checkpoint flushes the log to the disk before copying it into the database.
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
    log("Preference store cannot save: " + std::string(sqlite3_errmsg(db_)));
  }
}

}  // namespace store
