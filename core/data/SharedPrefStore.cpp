#include "core/data/SharedPrefStore.h"

#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PrefStore.h"

namespace core {
namespace {

std::unique_ptr<store::PrefStore>& current() {
  static std::unique_ptr<store::PrefStore> prefs;
  return prefs;
}

}  // namespace

bool openSharedPrefStore(const std::filesystem::path& folder) {
  current().reset();
  std::string error;
  bool made = store::ensureFolder(folder, &error);
  if (!made) engine::logError("preference folder " + folder.string() + " cannot be made: " + error);
  store::PrefStore::Options options;
  options.log = [](const std::string& line) { engine::logError(line); };
  current() = store::PrefStore::open(folder / store::kPrefStoreFileName, options);
  return made && current() && current()->isPersistent();
}

void closeSharedPrefStore() {
  if (current()) current()->save();
  current().reset();
}

store::PrefStore* sharedPrefStore() {
  return current().get();
}

}  // namespace core
