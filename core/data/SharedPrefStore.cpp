#include "core/data/SharedPrefStore.h"

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PrefStore.h"

namespace core {
namespace {

struct Shared {
  std::unique_ptr<store::PrefStore> prefs;
  bool inMemory = false;  // prefs came from openSharedPrefStoreInMemory
  // An in-memory store given back and emptied: the next in-memory open takes it instead of building a
  // database and parsing its schema again. Empty, it holds nothing a run could see, so resets keep it.
  std::unique_ptr<store::PrefStore> spare;
};

Shared& shared() {
  static Shared s;
  return s;
}

std::unique_ptr<store::PrefStore>& current() {
  return shared().prefs;
}

// Drops the open store; an in-memory one is emptied and kept as the spare.
void release() {
  Shared& s = shared();
  if (s.prefs && s.inMemory && s.prefs->deleteAll()) s.spare = std::move(s.prefs);
  s.prefs.reset();
  s.inMemory = false;
}

store::PrefStore::Options storeOptions() {
  store::PrefStore::Options options;
  options.log = [](const std::string& line) { engine::logError(line); };
  return options;
}

std::map<std::string, SharedPrefListener, std::less<>>& listeners() {
  static std::map<std::string, SharedPrefListener, std::less<>> byWriter;
  return byWriter;
}

void announce(std::string_view writer, std::optional<std::string_view> key) {
  for (const auto& [name, listener] : listeners())
    if (name != writer && listener) listener(key);
}

void closeStore();
const engine::ResetHook resetStore{"core.SharedPrefStore", engine::ResetLayer::Core, [] { closeStore(); }};
void closeStore() {
  if (current()) current()->save();
  release();
}

}  // namespace

bool openSharedPrefStore(const std::filesystem::path& folder) {
  release();
  std::string error;
  bool made = store::ensurePrivateFolder(folder, &error);
  if (!made) engine::logError("preference folder " + folder.string() + " cannot be made: " + error);
  current() = store::PrefStore::open(folder / store::kPrefStoreFileName, storeOptions());
  return made && current() && current()->isPersistent();
}

void openSharedPrefStoreInMemory() {
  release();
  Shared& s = shared();
  s.prefs = s.spare ? std::move(s.spare) : store::PrefStore::open(":memory:", storeOptions());
  s.inMemory = true;
}

void closeSharedPrefStore() {
  closeStore();
}

store::PrefStore* sharedPrefStore() {
  return current().get();
}

void listenToSharedPrefChanges(const std::string& writer, SharedPrefListener listener) {
  listeners()[writer] = std::move(listener);
}

void announceSharedPrefChange(std::string_view writer, std::string_view key) {
  announce(writer, key);
}

void announceSharedPrefClear(std::string_view writer) {
  announce(writer, std::nullopt);
}

}  // namespace core
