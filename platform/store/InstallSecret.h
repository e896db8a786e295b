#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A random secret made once per install and kept in a file only its owner may read, for keys of data kept at
// rest when the settings give no secret of their own.
namespace store {

// The secret in the file, or, when the file is missing, a new one (32 random bytes as 64 hex digits) written to
// a file created 0600 (its folder made 0700 when missing). A file that holds no such secret (damaged, emptied)
// is replaced by a new secret, with a log line: whatever was sealed with the old one cannot be opened any more.
// Nothing, with a log line, when the file can be neither read nor written.
std::optional<std::string> installSecret(const std::filesystem::path& file);

}  // namespace store
