/*
 * Checks app::parseCommandLine on argument lists it must accept, refuse or answer with help, then
 * runs the built program to see the same outcomes as process exit codes. A result carries either
 * options with exit code 0, or no options and a text, with code 0 for help and 2 for a bad list.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Holds one settings file and one script on disk, because path arguments are checked against real
// files. The process id in the folder name keeps test processes that run at once apart.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("match3_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json") << "{}";
    std::ofstream(dir / "input.txt") << "";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string path(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

TEST_F(CommandLineTest, AcceptsGoodArgumentLists) {
  struct Case {
    std::vector<std::string> args;
    bool headless;
    std::optional<std::int64_t> frames;
    std::uint64_t seed;
  };
  // 18446744073709551615 is 2^64 - 1, so a seed must not pass through a signed type. The data
  // folder may be absent, and a screenshot file need not exist yet.
  const std::vector<Case> cases = {
      {{}, false, std::nullopt, 0},
      {{"--headless"}, true, std::nullopt, 0},
      {{"--headless", "--frames", "600"}, true, 600, 0},
      {{"--frames=1", "--seed", "42"}, false, 1, 42},
      {{"--seed", "18446744073709551615"}, false, std::nullopt, UINT64_MAX},
      {{"--data-dir", path("not-yet-made")}, false, std::nullopt, 0},
      {{"--settings", path("settings.json"), "--script", path("input.txt")}, false, std::nullopt, 0},
      {{"--screenshot", path("out.png")}, false, std::nullopt, 0},
      {{"--screenshot", "out.png"}, false, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    app::CommandLineResult r = app::parseCommandLine(c.args);
    ASSERT_TRUE(r.options.has_value()) << r.output;
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.options->headless, c.headless);
    EXPECT_EQ(r.options->frames, c.frames);
    EXPECT_EQ(r.options->seed, c.seed);
  }
}

TEST_F(CommandLineTest, RefusesBadArgumentListsWithOneLine) {
  // A screenshot's folder must exist already: out.png in the test folder passes above, while
  // no-such-dir/out.png is refused here.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"stray"},
      {"--frames"},
      {"--frames", "0"},
      {"--frames", "-5"},
      {"--frames", "ten"},
      {"--seed", "-1"},
      {"--seed", "x"},
      {"--settings", path("missing.json")},
      {"--script", path("missing.txt")},
      {"--script", dir.string()},
      {"--data-dir", path("settings.json")},
      {"--screenshot", dir.string()},
      {"--screenshot", path("no-such-dir/out.png")},
      {"--headless=maybe"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    app::CommandLineResult r = app::parseCommandLine(args);
    EXPECT_FALSE(r.options.has_value());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.output.find('\n'), std::string::npos) << r.output;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r.output.rfind("match3: ", 0), 0u) << r.output;
  }
}

TEST_F(CommandLineTest, HelpIsNotAnError) {
  app::CommandLineResult r = app::parseCommandLine({"--help"});
  EXPECT_FALSE(r.options.has_value());
  EXPECT_EQ(r.exitCode, 0);
  for (const char* flag : {"--headless", "--frames", "--seed", "--data-dir", "--settings", "--screenshot", "--script"})
    EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

// std::system gives a wait status, not an exit code, so it has to be unpacked; anything but a
// normal exit becomes -1, which no test expects.
int runProgram(const std::string& args) {
  std::string command = std::string(MATCH3_PROGRAM) + " " + args + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramTest, ExitCodes) {
  EXPECT_EQ(runProgram("--help"), 0);
  EXPECT_EQ(runProgram("--headless --frames 10"), 0);
  EXPECT_EQ(runProgram("--no-such-flag"), 2);
  EXPECT_EQ(runProgram("--frames 0"), 2);
}

}  // namespace
