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

std::unique_ptr<store::PrefStore>& current() {
  static std::unique_ptr<store::PrefStore> prefs;
  return prefs;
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
  current().reset();
}

}  // namespace

bool openSharedPrefStore(const std::filesystem::path& folder) {
  current().reset();
  std::string error;
  bool made = store::ensurePrivateFolder(folder, &error);
  if (!made) engine::logError("preference folder " + folder.string() + " cannot be made: " + error);
  store::PrefStore::Options options;
  options.log = [](const std::string& line) { engine::logError(line); };
  current() = store::PrefStore::open(folder / store::kPrefStoreFileName, options);
  return made && current() && current()->isPersistent();
}

void openSharedPrefStoreInMemory() {
  current().reset();
  store::PrefStore::Options options;
  options.log = [](const std::string& line) { engine::logError(line); };
  current() = store::PrefStore::open(":memory:", options);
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
