#include "app/GameRun.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "ads/Ad.h"
#include "app/Boot.h"
#include "app/HotUpdateBoot.h"
#include "app/Presentation.h"
#include "app/SdkStart.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/InputScript.h"
#include "sdk/settings/SdkSettings.h"

namespace app {
namespace {

// Without a display there is no window to open, so the game runs headless.
bool displayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

int runGame(const Options& options, const std::function<void()>& beforeLoop) {
  // A script with a bad line would play something else than was written: it stops the run before it starts.
  std::vector<ui::ScriptEvent> script;
  if (!options.scriptFile.empty()) {
    ui::InputScript loaded = ui::InputScript::load(options.scriptFile);
    if (!loaded.errors.empty()) {
      std::cerr << "match3: input script " << options.scriptFile << ": " << loaded.errors.front() << '\n';
      return 2;
    }
    script = std::move(loaded.events);
  }
  const bool headless = options.headless || !displayAvailable();

  engine::random::seed(options.seed);
  engine::time::setTargetFrameRate(60);
  engine::setClockMode(headless ? engine::ClockMode::Headless : engine::ClockMode::RealTime);

  // With a content server in the settings, the hot updater runs first and brings up the game screen.
  const std::string gameScreen = "screens/vatrisloScene";
  const std::filesystem::path dataFolder = store::dataFolder(options.dataDir);
  // When the store cannot keep the preferences, it has said why in one line.
  bootGameServices(dataFolder);
  // The SDK's settings: shipped defaults, overridden by the settings file's "sdk" object (faults are logged).
  sdk::loadSdkSettings(options.settingsFile);
  // The ad manager over the simulated networks, behind the SDK's ad port; windowed, videos play on screen.
  ads::install(options.settingsFile, !headless);
  std::string settingsError;
  std::optional<HotUpdateSettings> hotUpdate =
      hotUpdateSettingsFrom(options.settingsFile, dataFolder, &settingsError);
  if (!settingsError.empty()) std::cerr << "match3: " << settingsError << "; no hot update\n";
  std::string caError;
  trustCaFile(trustedCaFileFrom(options.settingsFile, &caError));
  if (!caError.empty()) std::cerr << "match3: " << caError << "; only the system's authorities are trusted\n";

  // A script's "shot NAME.png" frames go beside the --screenshot file, else into the current folder.
  const std::string shotFolder = options.screenshotFile.empty()
                                     ? std::string(".")
                                     : std::filesystem::path(options.screenshotFile).parent_path().string();
  std::unique_ptr<Presentation> presentation =
      Presentation::start({headless, 720, 1280, options.screenshotFile, shotFolder.empty() ? "." : shotFolder,
                                std::move(script), hotUpdate ? "" : gameScreen});
  if (!presentation) {
    std::cerr << "match3: cannot open a window or an offscreen surface\n";
    return 1;
  }
  if (hotUpdate) startHotUpdate(std::move(*hotUpdate), dataFolder, gameScreen);
  // The SDK root and its services; the title screen starts the SDK (offline with the shipped settings) and,
  // from its start button, the player's current level.
  startSdk(dataFolder);
  if (beforeLoop) beforeLoop();
  engine::runLoop(options.frames);
  const bool finished = presentation->finish();
  shutdownGameServices();
  return finished ? 0 : 1;
}

}  // namespace app
