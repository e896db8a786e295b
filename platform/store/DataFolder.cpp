#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace store {

std::filesystem::path dataFolder(const std::string& dataDirFlag, const EnvLookup& env) {
  if (!dataDirFlag.empty()) return dataDirFlag;
  auto lookup = [&](const char* name) -> std::string {
    const char* value = env ? env(name) : std::getenv(name);
    return value ? value : "";
  };
  std::filesystem::path xdg = lookup("XDG_DATA_HOME");
  if (xdg.is_absolute()) return xdg / "match3";
  std::filesystem::path home = lookup("HOME");
  if (home.empty()) home = ".";
  return home / ".local" / "share" / "match3";
}

bool ensureFolder(const std::filesystem::path& folder, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec && std::filesystem::is_directory(folder, ec)) return true;
  if (error) *error = "cannot create " + folder.string() + ": " + (ec ? ec.message() : "not a directory");
  return false;
}

}  // namespace store
