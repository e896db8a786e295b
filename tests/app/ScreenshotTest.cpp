#include "platform/media/Image.h"
#include "platform/media/Sdl.h"
#include "tests/app/GameSceneShot.h"
#include "tests/app/TitleStart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

  // 240 frames: past the level intro, which covers the board for the configured 2 s and its 0.85 s exit.
  int run(const std::string& args) {
    const bool ownStderr = args.find(" 2>") != std::string::npos;
    const std::string command = std::string(MATCH3_PROGRAM) + " --headless --frames 240 " + args +
                                (ownStderr ? " >/dev/null" : " >/dev/null 2>&1");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path folder;
  media::SdlVideo video{true};  // SDL_image reads the PNG back
};

TEST_F(Screenshot, HeadlessRunWritesTheGameSceneWithTheBoard) {
  const auto plain = folder / "plain.png";
  ASSERT_EQ(run("--script " + apptest::startScript(folder).string() + " --screenshot " + plain.string()), 0);
  const media::Image shot = media::loadPng(plain.string());
  ASSERT_EQ(shot.width, 720);
  ASSERT_EQ(shot.height, 1280);
  // The first level's cells show their gems; a few may already be settling (without the in-level HUD the
  // level has no goals, so it is won as soon as the intro hands it over).
  EXPECT_GE(apptest::gemCells(shot), 72);
}

TEST_F(Screenshot, AScriptShotWritesThatFrameBesideTheFinalScreenshot) {
  const auto script = folder / "shots.txt";
  std::ofstream(script) << apptest::kPressStart << "at 0.5 shot early.png\n";
  ASSERT_EQ(run("--script " + script.string() + " --screenshot " + (folder / "last.png").string()), 0);
  const media::Image early = media::loadPng((folder / "early.png").string());
  ASSERT_EQ(early.width, 720);
  ASSERT_EQ(early.height, 1280);
  // Not blank: the scene under the intro gives many colours.
  EXPECT_GT(apptest::samplesUnlikeCorner(early, 8), (early.width / 8) * (early.height / 8) / 2);
  EXPECT_TRUE(std::filesystem::exists(folder / "last.png"));
}

TEST_F(Screenshot, ABadScriptLineStopsTheRunBeforeTheFirstFrame) {
  const auto script = folder / "bad.txt";
  const auto shot = folder / "never.png";
  const auto errors = folder / "stderr.txt";
  std::ofstream(script) << "at 0.5 tap 100 200\n# a comment\nat soon tap\nat 1 frobnicate\n";
  EXPECT_EQ(run("--script " + script.string() + " --screenshot " + shot.string() + " 2>" + errors.string()), 2);
  EXPECT_FALSE(std::filesystem::exists(shot)) << "a frame was drawn";
  std::ifstream in(errors);
  std::string line, message;
  int lines = 0;
  while (std::getline(in, line))
    if (!line.empty()) {
      message = line;
      ++lines;
    }
  EXPECT_EQ(lines, 1) << "one message, for the first bad line";
  EXPECT_NE(message.find(script.string()), std::string::npos) << message;
  EXPECT_NE(message.find("line 3"), std::string::npos) << message;
  EXPECT_EQ(message.find("line 4"), std::string::npos) << message;
}

TEST_F(Screenshot, AScriptThatCannotBeReadStopsTheRun) {
  EXPECT_EQ(run("--script " + (folder / "missing.txt").string()), 2);
}

}  // namespace
