#pragma once

#include <filesystem>

namespace app {

// Wiring the game needs before its first scene: the shared preference store in the data folder and
// the component types that templates name. Returns false when the store had to fall back to memory.
bool bootGameServices(const std::filesystem::path& dataFolder);

// Until the game scene has a title screen, the app starts the player's current level itself, once, at the end
// of the first frame in which the board exists.
void startCurrentLevelAtBoot();

// Closes the store at exit; everything set is already on disk.
void shutdownGameServices();

}  // namespace app
