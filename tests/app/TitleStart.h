#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace apptest {

// The script line that presses the title's start button (the guest login takes its place when the
// configuration asks for a login), which starts the player's current level.
inline const char* const kPressStart = "at 0.2 tap 360 800\n";

// Writes an input script that presses start and then plays the given lines; returns its path.
inline std::filesystem::path startScript(const std::filesystem::path& folder, const std::string& then = {}) {
  const std::filesystem::path script = folder / "start.txt";
  std::ofstream(script) << kPressStart << then;
  return script;
}

}  // namespace apptest
