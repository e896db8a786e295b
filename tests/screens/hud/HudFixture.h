#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/AudioControl.h"
#include "platform/engine/Engine.h"
#include "screens/hud/PanelGame.h"
#include "tests/screens/support/ScriptedSdk.h"
#include "tests/fakes/TempFolder.h"

namespace hudtest {

// Every audio key played through the core's audio interface, in order.
class KeyRecorder final : public ::AudioControl {
 public:
  void PlayAudioDic(std::string_view key, bool) override { keys.emplace_back(key); }
  void SetBGM() override {}
  void SetSound() override {}
  void PlayAudio(int) override {}
  int count(std::string_view key) const;

  std::vector<std::string> keys;
};

// The shipped game scene with the scripted SDK, the UI's pointer dispatch, the real preference store in a folder of its
// own and the audio keys recorded. The scene loads in SetUp (its first frame is not stepped, so a test can set the
// configuration its HUD reads at start); showHud() shows the HUD as the board does and steps one frame.
class HudScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  void loadScene();
  // What a new run of the program sees: the engine and the SDK start again on the same stored data.
  void restart();
  void showHud();
  static void frames(int n);
  static void runFor(float seconds);

  screens::PanelGame& hud() const;
  engine::SceneObject& hudChild(std::string_view path) const;
  // What a button's click does, as a pointer click on it would.
  static void click(engine::SceneObject& button);

  fakes::TempFolder folder;
  std::unique_ptr<fakes::ScriptedSdk> sdk;
  KeyRecorder audio;
  engine::SceneObject* scene = nullptr;
};

}  // namespace hudtest
