#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the match3 program was asked to do.
struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;  // stop after this many frames
  std::uint64_t seed = 0;
  std::string dataDir;  // empty: the default data folder
  std::string settingsFile;
  std::string screenshotFile;
  std::string scriptFile;  // timed taps and drags for headless runs
};

// The outcome of reading the command line: options to run with, or an exit code and the text to print.
struct CommandLineResult {
  std::optional<Options> options;
  int exitCode = 0;
  std::string output;  // help text (stdout) or one error line (stderr)
  bool isError() const { return exitCode != 0; }
};

// args excludes the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

}  // namespace app
