#pragma once

#include <filesystem>

namespace app {

// Starts the SDK for the game: the facade's component type, every core/sdk_api service (so the board and
// core reach the real SDK), the SDK root created from the template "sdk/QuorbisSDK" (kept across scene
// loads; its creation pre-initialises the SDK, its start registers the native hook), the log line "match3: the
// SDK is ready" at the first INIT_OVER, and the desktop's opener for the title's pages. The title screen calls
// SDKManager.init. Call once, after the first scene exists (the root scale reads its "Canvas").
// The SDK keeps its files (configuration cache, device id, analytics lines) in the player's data folder.
// Returns false when the template is missing.
bool startSdk(const std::filesystem::path& dataFolder);

}  // namespace app
