/*
 * Turns the argument list into Options, or into an exit code with a text that the caller prints.
 * CLI11 fills a local Options while it parses, and the result receives it only after the whole
 * line was accepted, so a refused line yields no partial options.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>

namespace app {
namespace {

namespace fs = std::filesystem;

// As CLI11 expects of a validator, an empty return accepts the value and any other text is the
// error. A path that does not exist yet is accepted.
std::string notAFile(const std::string& path) {
  std::error_code ec;
  if (fs::exists(path, ec) && !fs::is_directory(path, ec)) return "not a directory: " + path;
  return {};
}

std::string writableFilePath(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return "is a directory: " + path;
  fs::path parent = fs::path(path).parent_path();
  // A bare name such as "shot.png" has no parent path and means the current folder, so it passes.
  if (!parent.empty() && !fs::is_directory(parent, ec)) return "no such directory: " + parent.string();
  return {};
}

// CLI11 messages may span lines; the program promises exactly one.
std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
  Options opts;
  CLI::App cli{"A match-3 puzzle game with a cash-reward layer.", "match3"};
  cli.add_flag("--headless", opts.headless, "Run without a window, as fast as the machine allows");
  cli.add_option("--frames", opts.frames, "Stop after N frames")->check(CLI::Range(std::int64_t{1}, INT64_MAX));
  cli.add_option("--seed", opts.seed, "Seed of the random source")->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", opts.dataDir, "Folder of the player's saved data")
      ->check(CLI::Validator(notAFile, "DIR"));
  cli.add_option("--settings", opts.settingsFile, "Settings file read at start")->check(CLI::ExistingFile);
  cli.add_option("--screenshot", opts.screenshotFile, "Write a PNG of the last frame to FILE")
      ->check(CLI::Validator(writableFilePath, "FILE"));
  cli.add_option("--script", opts.scriptFile, "Timed taps and drags to play in a headless run")
      ->check(CLI::ExistingFile);

  // CLI11 wants the arguments last-first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  CommandLineResult result;
  // CallForHelp is itself a ParseError, so its handler must stay first, or --help would end with
  // code 2.
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.output = cli.help();
    // Help leaves options empty with exit code 0, so a caller must test options and not just
    // isError.
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.output = "match3: " + oneLine(e.what()) + " (see match3 --help)";
    return result;
  }
  result.options = opts;
  return result;
}

}  // namespace app
