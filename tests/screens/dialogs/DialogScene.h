#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "sdk/config/ConfigData.h"
#include "tests/board/support/AuthoredLevels.h"
#include "tests/board/support/BoardHarness.h"
#include "tests/screens/dialogs/ScriptedAdAndFlights.h"
#include "tests/sdk/support/FakeWallet.h"

namespace screens {
class AudioControl;
}

namespace dialogtest {

// A headless level with the real dialogs around it: the board harness (board, HUD double, preference store)
// with the screens' services and the SDK's game bridge installed over it, the pop-up and top layers, an SDK
// root with the flight and toast objects, the audio service, the fake wallet, the scripted ad layer and
// landing flights, a configuration the test fills, and the reports and toasts recorded. SDK timers run at
// each frame. Levels 9 and 10 have one goal (element 1), level 11 three goals (elements 1, 2, 3).
class DialogScene {
 public:
  explicit DialogScene(const nlohmann::ordered_json& config, std::uint64_t seed = 3);
  ~DialogScene();

  // Frames of 1/60 s until that much game time passed.
  void run(float seconds);
  void frames(int count) { game->step(count); }

  // The first live dialog component of type T, or nullptr.
  template <class T>
  T* dialog() const;

  int reports(const std::string& id) const;
  std::string toastTip() const;  // the SDK toast's label

  boardtest::AuthoredLevels levels;
  std::unique_ptr<boardtest::BoardHarness> game;
  ConfigData configuration;
  sdktest::FakeWallet wallet;
  ScriptedAd ad;
  LandingFlights flights;
  screens::AudioControl* audio = nullptr;
  engine::SceneObject* newUi = nullptr;
  engine::SceneObject* onlyUi = nullptr;
  engine::SceneObject* effectLayer = nullptr;
  std::vector<std::string> reported;
  std::vector<std::string> toasts;
};

template <class T>
T* DialogScene::dialog() const {
  std::vector<T*> found = engine::findObjectsOfType<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace dialogtest
