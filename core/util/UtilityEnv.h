#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/util/Vectors.h"

namespace engine {
class SceneObject;
}

enum class Reachability { NotReachable, LocalNetwork, CarrierData };

// The engine facilities that the utility libraries read: clocks, the random source, the two logs and
// the persistent data folder. Each entry is a plain function so that the engine layer can be wired in
// once at start and tests can replace any of them; engine::reset() puts every entry back to its default.
struct UtilityEnv {
  std::function<float()> time;                  // scaled game clock, seconds since start
  std::function<float()> realtimeSinceStartup;  // unscaled clock, seconds since start
  std::function<std::chrono::system_clock::time_point()> wallClock;

  // Random source (the engine's by default): the integer range excludes the top and gives the
  // bottom when top <= bottom; the float range includes both ends.
  std::function<int(int bottom, int top)> rangeInt;
  std::function<float(float bottom, float top)> rangeFloat;

  std::function<void(std::string_view)> logError;        // the engine's error log, which prints
  std::function<void(std::string_view)> debugLog;        // the game's debug log, silent in this build
  std::function<void(std::string_view)> standardOutput;  // one line to the process's standard output

  // Device state: reachability, battery level (0..1, -1 when unknown), camera or microphone granted.
  std::function<Reachability()> reachability;
  std::function<float()> batteryLevel;
  std::function<bool(bool camera)> userAuthorized;

  // The main camera and the screen: the screen size in pixels, a world point's screen position (z is its
  // depth in front of the camera, negative behind it), the ray (origin, direction) through a screen point,
  // and the pointer's screen position. The default camera looks along +z from z = -10 and shows world
  // units as pixels, which is how the 2D scenes are laid out.
  std::function<Vector2()> screenSize;
  std::function<Vector3(Vector3)> worldToScreenPoint;
  std::function<std::pair<Vector3, Vector3>(Vector2)> screenPointToRay;
  std::function<Vector2()> pointerPosition;

  // The resource loader: a new instance of a template by its catalogue id (nullptr when there is none or
  // no loader), the name of the sprite of a catalogue id ("" when there is none), and the file of the material
  // of a catalogue id ("" when there is none).
  std::function<engine::SceneObject*(std::string_view)> loadTemplate;
  std::function<std::string(std::string_view)> loadSpriteName;
  std::function<std::string(std::string_view)> loadMaterialFile;

  std::string persistentDataPath;  // the app's persistent data folder, without a trailing separator
};

UtilityEnv& utilityEnv();
