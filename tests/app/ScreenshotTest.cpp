#include "platform/media/Image.h"
#include "platform/media/Sdl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("match3-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  int run(const std::string& args) {
    const std::string command = std::string(MATCH3_PROGRAM) + " --headless --frames 60 " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path folder;
  media::SdlVideo video{true};  // SDL_image reads the PNG back
};

TEST_F(Screenshot, HeadlessRunWritesTheBootScreenAndScriptedTapsChangeIt) {
  const auto plain = folder / "plain.png";
  ASSERT_EQ(run("--screenshot " + plain.string()), 0);
  const media::Image before = media::loadPng(plain.string());
  ASSERT_EQ(before.width, 720);
  ASSERT_EQ(before.height, 1280);
  // The red gem of the boot screen, at its place in a screenshot (origin top left).
  EXPECT_GT(before.at(110, 520).r, 180);
  EXPECT_LT(before.at(110, 520).g, 110);

  // A tap on the ticked consent box clears it: the green tick gives way to the white box.
  const auto script = folder / "tap.txt";
  std::ofstream(script) << "at 0.2 tap 103 1069\n";
  const auto tapped = folder / "tapped.png";
  ASSERT_EQ(run("--script " + script.string() + " --screenshot " + tapped.string()), 0);
  const media::Image after = media::loadPng(tapped.string());
  const media::Color tick = before.at(103, 1069), cleared = after.at(103, 1069);
  EXPECT_GT(tick.g, 150);
  EXPECT_LT(tick.r, 120);
  EXPECT_GT(cleared.r, 230);
  EXPECT_GT(cleared.g, 230);
}

TEST_F(Screenshot, BadScriptLinesDoNotStopTheRun) {
  const auto script = folder / "bad.txt";
  std::ofstream(script) << "at soon tap\n";
  EXPECT_EQ(run("--script " + script.string()), 0);  // the run goes on; the log names the line
}

}  // namespace
