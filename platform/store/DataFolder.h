#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Where the player's data lives: the --data-dir folder when given, else $XDG_DATA_HOME/match3,
// else ~/.local/share/match3.
namespace store {

using EnvLookup = std::function<const char*(const char*)>;

// Relative XDG_DATA_HOME values are ignored, as the XDG rules ask. `env` defaults to std::getenv.
std::filesystem::path dataFolder(const std::string& dataDirFlag, const EnvLookup& env = {});

// Creates the folder and its parents when missing, each folder it makes 0700 (the owner's alone, whatever the
// umask); false with a reason when that fails. Folders that were there keep their permissions.
bool ensureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// ensureFolder, then the folder itself made 0700 also when it was there: the player's data folder, which holds
// the preferences and the wallet.
bool ensurePrivateFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace store
