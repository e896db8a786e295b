#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/ports/GameScreens.h"
#include "core/data/ProfileServices.h"
#include "platform/engine/Engine.h"
#include "tests/screens/support/ScreensFixture.h"

// Effect pools that keep objects by pool name, standing in for the screens' effect manager: the board's pool
// port and the profile's pool port both land here. A pool without an idle object instantiates the template of
// its name.
class RecordingPools final : public GameScreens, public ProfileEffectPools {
 public:
  void showMainPanel(bool) override {}
  void refreshMainPanelTexts() override {}
  void showGamePanel(bool) override {}
  void showEffectLayer(bool) override {}
  void showNeedPlane(std::function<void()>) override {}
  void showCanvasGuide(int) override {}
  void showCanvasDead() override {}
  bool showPanelWin() override { return false; }
  void playItemScore(int, engine::Vec3) override {}
  engine::SceneObject* getPoolObj(const std::string& name, engine::SceneObject* parent) override;
  void addGameObjPool(const std::string& name, engine::SceneObject& object) override;
  void addGameObjPool(std::string_view poolName, engine::SceneObject& object) override;

  // Live objects kept idle in the named pool.
  std::vector<engine::SceneObject*> idle(const std::string& name) const;

 private:
  std::map<std::string, std::vector<engine::Handle<engine::SceneObject>>> pools_;
};

// A clean engine with a scheduler, the motion and UI template types, and the recording pools installed.
class MotionTest : public ScreensTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames of dt until the condition holds or the time is up; true when it held.
  template <class Condition>
  static bool runUntil(Condition condition, float seconds, float dt = kFrame) {
    const double until = engine::time::unscaledTime() + seconds;
    while (!condition()) {
      if (engine::time::unscaledTime() >= until) return false;
      engine::stepFrame(dt);
    }
    return true;
  }

  RecordingPools pools;
};
