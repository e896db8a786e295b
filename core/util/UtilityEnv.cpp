#include "core/util/UtilityEnv.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

float secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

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
  static const auto start = std::chrono::steady_clock::now();
  static std::mt19937 generator{12345u};
  UtilityEnv env;
  env.time = [] { return secondsSince(start); };
  env.realtimeSinceStartup = [] { return secondsSince(start); };
  env.wallClock = [] { return std::chrono::system_clock::now(); };
  env.rangeInt = [](int bottom, int top) {
    if (top <= bottom) return bottom;
    return std::uniform_int_distribution<int>(bottom, top - 1)(generator);
  };
  env.rangeFloat = [](float bottom, float top) {
    if (top <= bottom) return bottom;
    // Closed range: draw on [0, 1] in steps fine enough that both ends can come out.
    constexpr unsigned kSteps = 1u << 24;
    const unsigned step = std::uniform_int_distribution<unsigned>(0, kSteps)(generator);
    return bottom + (top - bottom) * (static_cast<float>(step) / static_cast<float>(kSteps));
  };
  env.logError = [](std::string_view text) { std::fprintf(stderr, "%.*s\n", int(text.size()), text.data()); };
  env.debugLog = [](std::string_view) {};
  env.reachability = [] { return Reachability::LocalNetwork; };
  env.batteryLevel = [] { return -1.0f; };
  env.userAuthorized = [](bool) { return false; };
  env.persistentDataPath = defaultDataPath();
  env.assetsPath = MATCH3_ASSETS_DIR;
  return env;
}

}  // namespace

UtilityEnv& utilityEnv() {
  static UtilityEnv env = makeDefaults();
  return env;
}

void resetUtilityEnv() {
  utilityEnv() = makeDefaults();
}
