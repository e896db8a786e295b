#pragma once

#include <filesystem>

namespace app {

// Wiring the game needs before its first scene: the shared preference store in the data folder and
// the component types that templates name. Returns false when the store had to fall back to memory.
bool bootGameServices(const std::filesystem::path& dataFolder);

// Closes the store at exit; everything set is already on disk.
void shutdownGameServices();

}  // namespace app
