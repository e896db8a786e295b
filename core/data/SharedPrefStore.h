#pragma once

#include <filesystem>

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
// Closes the shared store; everything set so far stays on disk.
void closeSharedPrefStore();
// The open store, or nullptr.
store::PrefStore* sharedPrefStore();

}  // namespace core
