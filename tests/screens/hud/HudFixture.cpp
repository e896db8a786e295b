/*
 * Runs the game scene for the HUD tests on a preference store in a temporary folder, with a
 * scripted SDK and recorded audio. SetUp opens the store and installs the services before it loads
 * the scene, and TearDown closes the store last. In between, tests move time on by stepping frames
 * of a fixed length.
 */
#include "tests/screens/hud/HudFixture.h"

#include <algorithm>

#include "board/ports/GameScreens.h"
#include "core/data/SharedPrefStore.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayer.h"
#include "screens/ScreenServices.h"

namespace hudtest {

int KeyRecorder::count(std::string_view key) const {
  return static_cast<int>(std::count(keys.begin(), keys.end(), key));
}

void HudScene::SetUp() {
  // Clears what an earlier test may have left in the engine before anything is registered or
  // created.
  engine::reset();
  ASSERT_TRUE(core::openSharedPrefStore(folder.path() / "data"));
  screens::registerScreenComponentTypes();
  screens::installScreenServices();
  ui::installUi();
  ::AudioControl::install(&audio);
  sdk = std::make_unique<fakes::ScriptedSdk>(folder.path() / "sdk");
  loadScene();
}

void HudScene::restart() {
  // The SDK goes before the engine objects. The store is then closed and opened on the same
  // folder, so saved values survive while pointers into the old scene do not.
  sdk.reset();
  engine::reset();
  core::closeSharedPrefStore();
  ASSERT_TRUE(core::openSharedPrefStore(folder.path() / "data"));
  screens::installScreenServices();
  ::AudioControl::install(&audio);
  sdk = std::make_unique<fakes::ScriptedSdk>(folder.path() / "sdk");
  loadScene();
}

void HudScene::loadScene() {
  scene = engine::instantiate("screens/vatrisloScene");
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(screens::PanelGame::m_instance.alive());
}

void HudScene::TearDown() {
  sdk.reset();
  ::AudioControl::install(nullptr);
  ui::uninstallUi();
  engine::reset();
  core::closeSharedPrefStore();
}

void HudScene::showHud() {
  frames(1);
  // As a level start does: the title goes, the HUD comes.
  GameScreens::instance().showMainPanel(false);
  GameScreens::instance().showGamePanel(true);
  frames(1);
}

void HudScene::frames(int n) {
  for (int i = 0; i < n; ++i) engine::stepFrame(kFrame);
}

void HudScene::runFor(float seconds) {
  // The small margin keeps rounding from adding a frame: half a second is 30 frames, not 31.
  // Unscaled time goes on even when the game's time scale is zero.
  const double until = engine::time::unscaledTime() + seconds - 1e-6;
  while (engine::time::unscaledTime() < until) engine::stepFrame(kFrame);
}

screens::PanelGame& HudScene::hud() const {
  return *screens::PanelGame::m_instance;
}

engine::SceneObject& HudScene::hudChild(std::string_view path) const {
  engine::SceneObject* found = hud().object().find(path);
  EXPECT_NE(found, nullptr) << path;
  return *found;
}

void HudScene::click(engine::SceneObject& button) {
  ui::Button* b = button.getComponent<ui::Button>();
  ASSERT_NE(b, nullptr) << button.name();
  // Calls the button directly, so nothing lying over it can block the click.
  b->click();
}

}  // namespace hudtest
