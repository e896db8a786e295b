#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The app's packed assets: files looked up by a relative path, first under the assets folder, then
// under the placeholder art and sounds that the build generates. Paths are app data, but they are
// still checked: an absolute path or one that climbs out with ".." finds nothing.
namespace core {

// The file of a packed asset, or nothing when no root holds it.
std::optional<std::filesystem::path> findPackedAsset(std::string_view relativePath);
// Its whole content, or nothing.
std::optional<std::string> readPackedAsset(std::string_view relativePath);

// Replaces the two roots (tests); empty paths restore the defaults.
void setPackedAssetRoots(std::filesystem::path assets, std::filesystem::path generated);

}  // namespace core
