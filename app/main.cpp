#include <cstdlib>
#include <iostream>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "app/HotUpdateBoot.h"
#include "app/Presentation.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/store/DataFolder.h"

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

  // With a content server in the settings, the hot updater runs first and brings up the game screen.
  const std::string gameScreen = "ui/SampleScreen";
  const std::filesystem::path dataFolder = store::dataFolder(options.dataDir);
  if (!app::bootGameServices(dataFolder))
    std::cerr << "match3: cannot use the data folder " << dataFolder << "; nothing will be saved\n";
  std::string settingsError;
  std::optional<HotUpdateSettings> hotUpdate =
      app::hotUpdateSettingsFrom(options.settingsFile, dataFolder, &settingsError);
  if (!settingsError.empty()) std::cerr << "match3: " << settingsError << "; no hot update\n";

  std::unique_ptr<app::Presentation> presentation = app::Presentation::start(
      {headless, 720, 1280, options.screenshotFile, options.scriptFile, hotUpdate ? "" : gameScreen});
  if (!presentation) {
    std::cerr << "match3: cannot open a window or an offscreen surface\n";
    return 1;
  }
  if (hotUpdate) app::startHotUpdate(std::move(*hotUpdate), dataFolder, gameScreen);
  engine::runLoop(options.frames);
  const bool finished = presentation->finish();
  app::shutdownGameServices();
  return finished ? 0 : 1;
}
