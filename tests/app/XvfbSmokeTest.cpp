// The real window under a virtual X display: it opens at the size the display allows, plays a scripted
// swap, exits 0 and leaves a screenshot of what it showed.
#include "platform/media/Image.h"
#include "platform/media/Sdl.h"
#include "tests/app/GameSceneShot.h"
#include "tests/app/TitleStart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

bool haveXvfbRun() {
  return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class XvfbSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    folder = std::filesystem::temp_directory_path() / ("match3-xvfb-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // A drag from one cell to its right neighbour on the board's third row.
    std::ofstream(folder / "swap.txt") << apptest::kPressStart << "at 1.0 drag 290 507 360 507 0.25\n";
  }
  void TearDown() override {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  // Runs the program in a window on a virtual screen of that size; the exit code, or -1. The X and D-Bus
  // client libraries a real window loads keep allocations until exit, which a sanitizer build's leak check
  // would count against the program: leaks are checked by the headless runs, not this one.
  int runOnScreen(const std::string& screen, const std::filesystem::path& shot) {
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" xvfb-run -a -s '-screen 0 " +
                                screen + "x24' " + std::string(MATCH3_PROGRAM) + " --frames 330 --data-dir " +
                                (folder / "data").string() + " --script " + (folder / "swap.txt").string() +
                                " --screenshot " + shot.string() + " >" + (folder / "log.txt").string() + " 2>&1";
    // Two `xvfb-run -a` starting at once can pick the same display number and one server fails to start:
    // that is the machine's contention, not the program's fault, so such a start is tried again.
    for (int attempt = 1;; ++attempt) {
      const int status = std::system(command.c_str());
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      if (code == 0 || attempt == 3 || fileText(folder / "log.txt").find("Xvfb failed to start") == std::string::npos)
        return code;
    }
  }

  std::filesystem::path folder;
  media::SdlVideo video{true};  // SDL_image reads the PNG back
};

TEST_F(XvfbSmoke, TheWindowOpensPlaysTheScriptAndLeavesAScreenshot) {
  struct Case {
    const char* screen;
    int width, height;
  };
  // A display that holds the whole screen, and one too small for it: 9:16 under the title bar.
  for (const Case& c : {Case{"1080x1920", 720, 1280}, Case{"800x600", 315, 560}}) {
    SCOPED_TRACE(c.screen);
    const auto shot = folder / (std::string(c.screen) + ".png");
    ASSERT_EQ(runOnScreen(c.screen, shot), 0) << fileText(folder / "log.txt");
    const std::string log = fileText(folder / "log.txt");
    EXPECT_NE(log.find("window: " + std::to_string(c.width) + " x " + std::to_string(c.height)), std::string::npos)
        << log;
    const media::Image picture = media::loadPng(shot.string());
    ASSERT_EQ(picture.width, c.width);
    ASSERT_EQ(picture.height, c.height);
    if (c.width == 720) {
      EXPECT_GE(apptest::gemCells(picture), 30) << "the board is not on the screenshot";
    }
    // Not blank: the background gradient and the pieces give many colours.
    EXPECT_GT(apptest::samplesUnlikeCorner(picture, 7), (picture.width / 7) * (picture.height / 7) / 2);
  }
}

}  // namespace
