/*
 * Builds the default table of engine functions that the utility code calls through, and holds the
 * one shared instance. Code reaches the table through utilityEnv(), which creates it on first use
 * and hands out a mutable reference, so a replaced entry takes effect for every later call through
 * it. The registered reset hook assigns a fresh set of defaults into that same object.
 */
#include "core/util/UtilityEnv.h"

#include <cstdio>
#include <cstdlib>

#include "core/resource/LoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reset.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace {

// An empty variable counts as unset; otherwise an empty XDG_DATA_HOME would give "/match3" at the
// file system root. With neither variable the folder is relative to the working directory.
std::string defaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::string(xdg) + "/match3";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::string(home) + "/.local/share/match3";
  }
  return "match3-data";
}

UtilityEnv makeDefaults() {
  UtilityEnv env;
  env.time = [] { return static_cast<float>(engine::time::time()); };
  env.realtimeSinceStartup = [] { return static_cast<float>(engine::time::unscaledTime()); };
  env.wallClock = [] { return std::chrono::system_clock::now(); };
  env.rangeInt = [](int bottom, int top) { return engine::random::range(bottom, top); };
  env.rangeFloat = [](float bottom, float top) { return engine::random::range(bottom, top); };
  env.logError = [](std::string_view text) { engine::logError(text); };
  env.debugLog = [](std::string_view) {};  // the game's debug log prints nothing in this build
  // A string_view need not end in a null character, so the length is passed to printf explicitly.
  env.standardOutput = [](std::string_view line) { std::printf("%.*s\n", static_cast<int>(line.size()), line.data()); };
  env.reachability = [] { return Reachability::LocalNetwork; };
  env.batteryLevel = [] { return -1.0f; };
  env.userAuthorized = [](bool) { return false; };
  env.screenSize = [] {
    const auto size = ui::screenSize();
    return Vector2{static_cast<float>(size.width), static_cast<float>(size.height)};
  };
  // Adding 10 turns world z into depth from a camera at z = -10, so z 0 has depth 10. The ray
  // below starts at the same -10, and the two must change together. That ray has no y component,
  // so GetPlaneInteractivePoint gives the zero vector under these defaults.
  env.worldToScreenPoint = [](Vector3 world) { return Vector3{world.x, world.y, world.z + 10}; };
  env.screenPointToRay = [](Vector2 screen) {
    return std::pair<Vector3, Vector3>{{screen.x, screen.y, -10}, {0, 0, 1}};
  };
  env.pointerPosition = [] { return ui::EventSystem::pointerPosition(); };
  env.loadTemplate = [](std::string_view id) -> engine::SceneObject* {
    // The loader is looked up on each call, not captured, so one that appears after the table was
    // built is still found.
    LoadManager* loader = LoadManager::existing();
    return loader ? loader->Load(id) : nullptr;
  };
  env.loadSpriteName = [](std::string_view id) -> std::string {
    LoadManager* loader = LoadManager::existing();
    const auto sprite = loader ? loader->LoadSprite(id) : std::nullopt;
    return sprite ? sprite->name : "";
  };
  env.loadMaterialFile = [](std::string_view id) -> std::string {
    LoadManager* loader = LoadManager::existing();
    const auto material = loader ? loader->LoadMaterial(id) : std::nullopt;
    return material ? material->path.string() : "";
  };
  env.persistentDataPath = defaultDataPath();
  return env;
}

}  // namespace

UtilityEnv& utilityEnv() {
  // A local static is built on the first call, so code running during static initialization can
  // already use it.
  static UtilityEnv env = makeDefaults();
  return env;
}

namespace {
// Assigning into the existing object keeps references to it valid. The data path is worked out
// anew from the environment as well.
const engine::ResetHook resetEnv{"core.UtilityEnv", engine::ResetLayer::Core, [] { utilityEnv() = makeDefaults(); }};
}  // namespace
