// The recorded tour of the screens, replayed by the program itself: from the title through a won level and a
// lost one, a screenshot of each screen a player meets. The script is tests/app/tour/tour.txt (written by
// tour_recorder); its header gives the seed and the number of frames it was recorded with.
#include "platform/engine/BuildKind.h"
#include "platform/media/Image.h"
#include "platform/media/Sdl.h"
#include "tests/app/GameSceneShot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::filesystem::path kTour = MATCH3_TOUR_DIR;

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The number after "# NAME: " in the script's header, or empty.
std::string headerValue(const std::string& script, const std::string& name) {
  const std::string key = "# " + name + ": ";
  const auto at = script.find(key);
  if (at == std::string::npos) return {};
  const auto end = script.find('\n', at);
  return script.substr(at + key.size(), end - at - key.size());
}

// Sampled pixels, one in every 8 by 8 block.
std::vector<media::Color> samples(const media::Image& picture) {
  std::vector<media::Color> out;
  for (int y = 0; y < picture.height; y += 8)
    for (int x = 0; x < picture.width; x += 8) out.push_back(picture.at(x, y));
  return out;
}

int differingSamples(const std::vector<media::Color>& a, const std::vector<media::Color>& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) differing += !(a[i] == b[i]);
  return differing;
}

class Tour : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("match3-tour-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  media::SdlVideo video{true};  // SDL_image reads the PNGs back
};

TEST_F(Tour, TheReplayedTourShowsEveryScreenOfTwoLevels) {
  // The tour's settings skip the reward videos, which only a developer build takes from a settings file.
  if (!engine::isDeveloperBuild()) GTEST_SKIP() << "the tour is recorded for a developer build";
  const std::string script = fileText(kTour / "tour.txt");
  const std::string seed = headerValue(script, "seed");
  const std::string frames = headerValue(script, "frames");
  ASSERT_FALSE(seed.empty() || frames.empty()) << "the tour's header names no seed or frames";

  const std::string command = std::string(MATCH3_PROGRAM) + " --headless --seed " + seed + " --frames " + frames +
                              " --data-dir " + (folder / "data").string() + " --settings " +
                              (kTour / "tour-settings.json").string() + " --script " + (kTour / "tour.txt").string() +
                              " --screenshot " + (folder / "last.png").string() + " >" +
                              (folder / "log.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fileText(folder / "log.txt");

  struct Shot {
    const char* name;
    bool boardShown;  // the board's gems show through (no dialog covers it)
  };
  const std::vector<Shot> shots = {{"title.png", false}, {"intro.png", false},  {"tutorial.png", false},
                                   {"hud.png", true},    {"win.png", false},    {"pause.png", false},
                                   {"buy.png", false},   {"revive.png", false}, {"fail.png", false}};
  std::vector<std::vector<media::Color>> seen;
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    const auto path = folder / shot.name;
    ASSERT_TRUE(std::filesystem::exists(path)) << "the tour never reached this screen\n"
                                               << fileText(folder / "log.txt");
    const media::Image picture = media::loadPng(path.string());
    ASSERT_EQ(picture.width, 720);
    ASSERT_EQ(picture.height, 1280);
    const std::vector<media::Color> pixels = samples(picture);
    EXPECT_GT(apptest::samplesUnlikeCorner(picture, 8), static_cast<int>(pixels.size()) / 2) << "nearly blank";
    if (shot.boardShown) {
      EXPECT_GE(apptest::gemCells(picture), 60);
    }
    // Every screen looks unlike the others: at least 3% of the picture differs from each earlier one.
    for (std::size_t i = 0; i < seen.size(); ++i)
      EXPECT_GT(differingSamples(pixels, seen[i]), static_cast<int>(pixels.size()) * 3 / 100)
          << "looks like " << shots[i].name;
    seen.push_back(pixels);
  }
}

}  // namespace
