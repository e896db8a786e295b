#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/hotupdate/ContentServer.h"

namespace app {

// The updater's settings when the settings file names a content server:
//   {"contentServer": "https://cdn.example.com/game", "contentServerTimeoutSeconds": 15}
// Bundles are cached under <data folder>/AssetBundles. Nothing when the file is not given or names no
// server; nothing with the reason in error when the file cannot be read or holds a value of the wrong type.
std::optional<HotUpdateSettings> hotUpdateSettingsFrom(const std::string& settingsFile,
                                                       const std::filesystem::path& dataFolder, std::string* error);

// The settings file's "trustedCaFile": a PEM file of certificate authorities that the program trusts besides
// the system's (a private content server's; later the SDK's servers), a path relative to the settings file's
// folder unless absolute: {"trustedCaFile": "private-ca.pem"}. Empty when not set; empty with the reason in
// error when the value is no text or names no readable file.
std::string trustedCaFileFrom(const std::string& settingsFile, std::string* error);

// Makes the program's shared HTTP client trust that file too; nothing when it is empty.
void trustCaFile(const std::string& caFile);

// Puts the updater in front of the game: its panel shows now, and the game's first screen (gameTemplate) is
// the scene the updater loads when it is done. Opens the preference store in the data folder when none is.
void startHotUpdate(HotUpdateSettings settings, const std::filesystem::path& dataFolder,
                    const std::string& gameTemplate);

}  // namespace app
