/*
 * Picks the folder for the player's data and creates folders with owner-only access.
 * ensurePrivateFolder builds on ensureFolder and then tightens the target folder itself; both
 * report failure by return value, with the reason in the optional error string.
 */
#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace store {

std::filesystem::path dataFolder(const std::string& dataDirFlag, const EnvLookup& env) {
  if (!dataDirFlag.empty()) return dataDirFlag;
  auto lookup = [&](const char* name) -> std::string {
    const char* value = env ? env(name) : std::getenv(name);
    return value ? value : "";
  };
  std::filesystem::path xdg = lookup("XDG_DATA_HOME");
  // An unset or empty variable gives an empty path, which is not absolute, so it falls through to
  // HOME just as a relative value does.
  if (xdg.is_absolute()) return xdg / "match3";
  std::filesystem::path home = lookup("HOME");
  if (home.empty()) home = ".";
  return home / ".local" / "share" / "match3";
}

bool ensureFolder(const std::filesystem::path& folder, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The missing folders, innermost first, so that only those this call makes are tightened.
  std::vector<fs::path> missing;
  // With only /a present, /a/b/c collects /a/b/c and then /a/b. A relative path ends at an empty
  // parent; a root is its own parent, which the break catches.
  for (fs::path at = folder; !at.empty() && !fs::exists(at, ec); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  fs::create_directories(folder, ec);
  // create_directories returns false without an error for a folder already there, so the outcome
  // is judged by the error code and is_directory instead.
  if (!ec && fs::is_directory(folder, ec)) {
    for (const fs::path& made : missing) fs::permissions(made, fs::perms::owner_all, fs::perm_options::replace, ec);
    return true;
  }
  if (error) *error = "cannot create " + folder.string() + ": " + (ec ? ec.message() : "not a directory");
  return false;
}

bool ensurePrivateFolder(const std::filesystem::path& folder, std::string* error) {
  if (!ensureFolder(folder, error)) return false;
  std::error_code ec;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  if (ec && error) *error = "cannot make " + folder.string() + " private: " + ec.message();
  return !ec;
}

}  // namespace store
