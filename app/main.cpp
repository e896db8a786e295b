#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Presentation.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace {

// Without a display there is no window to open, so the game runs headless.
bool displayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::CommandLineResult parsed = app::parseCommandLine(args);
  if (!parsed.options) {
    (parsed.isError() ? std::cerr : std::cout) << parsed.output << '\n';
    return parsed.exitCode;
  }
  const app::Options& options = *parsed.options;
  const bool headless = options.headless || !displayAvailable();

  engine::random::seed(options.seed);
  engine::time::setTargetFrameRate(60);
  engine::setClockMode(headless ? engine::ClockMode::Headless : engine::ClockMode::RealTime);

  std::unique_ptr<app::Presentation> presentation =
      app::Presentation::start({headless, 720, 1280, options.screenshotFile, options.scriptFile, "ui/SampleScreen"});
  if (!presentation) {
    std::cerr << "match3: cannot open a window or an offscreen surface\n";
    return 1;
  }
  engine::runLoop(options.frames);
  return presentation->finish() ? 0 : 1;
}
