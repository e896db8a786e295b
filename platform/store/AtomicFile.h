#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes. A write goes to a temporary file beside the target, is flushed to
// disk and then renamed over the target, so a reader sees the old or the new content, never a mix.
namespace store {

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace store
