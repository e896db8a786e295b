#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes. A write goes to a temporary file beside the target, is flushed to
// disk and then renamed over the target, so a reader sees the old or the new content, never a mix.
namespace store {

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);

// Writes as above unless the file already holds exactly this content, which it then leaves untouched (build
// steps that regenerate files keep the time stamps of what did not change). changed, when given, says whether
// the file was written. False on a failed write, with the reason in error.
bool writeFileIfChanged(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr,
                        bool* changed = nullptr);

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace store
