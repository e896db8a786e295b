#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace store {
class PrefStore;
}

// The one preference store of the running program, shared by the game side (LocalData) and the
// SDK's storage. The program opens it once at start in its data folder; until then (and in tests
// that want no disk) nothing is open and readers see none.
namespace core {

// Opens (or replaces) the shared store with the file in the folder; false when the folder cannot
// be made, in which case the store still lives in memory for this run.
bool openSharedPrefStore(const std::filesystem::path& folder);
// Opens (or replaces) the shared store with a fresh one that lives in memory only: for runs that keep nothing
// once they end (headless plays, benchmarks). The in-memory store of an earlier run comes back emptied, which
// spares building a database for every run.
void openSharedPrefStoreInMemory();
// Closes the shared store; everything set so far stays on disk.
void closeSharedPrefStore();
// The open store, or nullptr.
store::PrefStore* sharedPrefStore();

// The writers that keep a cache in front of the shared store (the game's LocalData, the SDK's Storage) tell
// each other of their changes, so that none answers from a stale cache: a writer announces each set or
// delete of a key, and every other writer's listener drops that key from its cache (no key: everything).
// Listeners are wiring, registered once per writer name at start; registering a name again replaces it.
using SharedPrefListener = std::function<void(std::optional<std::string_view> key)>;
void listenToSharedPrefChanges(const std::string& writer, SharedPrefListener listener);
void announceSharedPrefChange(std::string_view writer, std::string_view key);
void announceSharedPrefClear(std::string_view writer);

}  // namespace core
