#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Texts kept encrypted at rest (AES-256-GCM), one file per name in a folder of their own. A file is
// bound to its name, so files swapped between names, changed, or read with another key give nothing.
// File names are digests of the names, so no name can reach outside the folder.
namespace store {

class ProtectedStore {
 public:
  // `key` is 32 bytes (crypto::deriveKey makes one from a secret of the settings).
  ProtectedStore(std::filesystem::path folder, std::string key);

  bool set(std::string_view name, std::string_view text);
  // Nothing when absent; nothing with a log line when the file cannot be opened with this key.
  std::optional<std::string> get(std::string_view name) const;
  bool remove(std::string_view name);

 private:
  std::filesystem::path fileFor(std::string_view name) const;

  std::filesystem::path folder_;
  std::string key_;
};

}  // namespace store
